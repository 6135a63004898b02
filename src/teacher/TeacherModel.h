#pragma once

#include <algorithm>
#include <string>

namespace pelto::teacher {

// What a teacher who knows the game expects: the average effect of each
// activity it uses on one student, and a student's chance to pass a school's
// exam. These are expectations over the activities' draws, taken from the
// rules as a player learns them; the teacher steers by them and corrects
// them by what it then sees on the panels.

struct Values {
    double I = 0;  // intelligence
    double A = 0;  // attitude
    double M = 0;  // motivation
};

// The activities the teacher uses. Interviews are chosen per student.
enum class Activity { MovingBook, FutureTalk, ShortBreak, LongBreak, Handout, Interview };
enum class Interview { ScoldGrades, PraiseAttitude, PraiseGrades, Listen };

// The minutes an activity takes, and the command word and menu answers
// that run it (an interview also needs its student and its kind).
int minutesOf(Activity a);
std::string commandOf(Activity a);

// The average change an activity brings one student with these values.
Values expectedGain(Activity a, const Values& v);
Values expectedGain(Interview kind, const Values& v);
std::string answerOf(Interview kind);

// Keeps values inside the bounds the classroom clamps them to.
// (Inline: the teacher weighs every activity for every student at each
// question.)
inline Values clamped(Values v) {
    return {std::max(0.0, v.I), std::clamp(v.A, 0.0, 200.0), std::clamp(v.M, 0.0, 150.0)};
}

// A term of an expectation that counts only where its condition holds.
inline double when(bool condition, double value) { return condition ? value : 0.0; }

// What a school asks, as the reference page shows it, with the exam's
// intelligence requirement as it will have grown by exam day.
struct Requirement {
    double IQ = 0;
    double A = 0;
    double M = 0;
};

// The chance that a student with these values passes school k's exam when
// it asks r: the exam's own reckoning (rules::PassChance).
double passChance(const Values& v, int k, const Requirement& r);

}  // namespace pelto::teacher
