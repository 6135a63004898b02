#include "teacher/TeacherModel.h"

#include "base/Fixed.h"
#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "lessons/Minutes.h"
#include "lessons/Reactions.h"
#include "rules/ExamDay.h"
#include "state/HighSchool.h"
#include "state/Student.h"

#include <algorithm>
#include <cmath>

namespace pelto::teacher {
namespace {

// An expectation as the game's fixed-point value, to the nearest
// ten-thousandth: the game's tables take it without the exact decimal route
// of Fixed::fromDouble, which would cost more than the teacher's thinking.
base::Fixed fixed(double value) { return base::Fixed::fromUnits(std::llround(value * base::Fixed::kScale)); }

// The learning-gain curve of 応用 averaged over its draw: chance × amount.
double appliedGain(double iq) {
    const double p = lessons::LearningGainPercent(fixed(iq), lessons::Ouyou);
    return p / 100.0 * (p + 100.0) / 100.0;
}

}  // namespace

int minutesOf(Activity a) {
    switch (a) {
    case Activity::MovingBook: return lessons::kReadBookMinutes;
    case Activity::FutureTalk: return lessons::kKataruMinutes;
    case Activity::ShortBreak: return lessons::kBreakStepMinutes;
    case Activity::LongBreak: return lessons::kMostBreakMinutes;
    case Activity::Handout: return lessons::kMostSheetMinutes;
    case Activity::Interview: return lessons::kMensetsuMinutes;
    }
    return 0;
}

std::string commandOf(Activity a) {
    namespace bar = lessons::bar;
    auto word = [](lessons::bar::Button b) { return std::string(lessons::kActivityWords[b]); };
    switch (a) {
    case Activity::MovingBook: return word(bar::ReadBook);
    case Activity::FutureTalk: return word(bar::Kataru);
    case Activity::ShortBreak:
    case Activity::LongBreak: return word(bar::RestTime);
    case Activity::Handout: return word(bar::Print);
    case Activity::Interview: return word(bar::Mensetsu);
    }
    return "";
}

Values expectedGain(Activity a, const Values& v) {
    Values g;
    switch (a) {
    case Activity::MovingBook:
        // The teacher reads a moving book: lifts everybody, rarely annoys.
        g.A = 3.45 - when(v.A < 40, 0.075);
        g.M = 2.875 - when(v.A < 40, 0.075);
        g.I = 1.425;
        break;
    case Activity::FutureTalk:
        // A light talk about the future: mostly motivation.
        g.A = 1 + when(v.M < 50, 0.4) + when(v.M > 49, 1.0 / 3) - when(v.I < 30, 0.3) + when(v.I > 49, 0.5);
        g.M = 1 + when(v.M > 49, 1.5) + when(v.I > 49, 2.5 / 3);
        break;
    case Activity::ShortBreak:
    case Activity::LongBreak: {
        // A break of 5n minutes: refreshes the idle, cools whoever runs too
        // high, and makes the attentive cleverer (more the higher the
        // attitude).
        double n = a == Activity::ShortBreak ? 1 : 4;
        double lift = when(v.A < 30 && v.I < 30, 0.2 * 2.5 * n) - when(v.A < 20 && v.I < 20, 0.25) +
                      when(v.A > 80 && v.M > 80 && v.I > 80, 0.45 * n / 2) + when(v.M < 40, 0.45 * n / 2) +
                      when(v.A < 60, 0.2 * n / 2) + 0.4;
        g.A = lift - when(v.A > 100, n / 2) - when(v.A > 150, n);
        g.M = lift - when(v.M > 100, n / 2);
        g.I = when(v.A > 100, n / 2) + when(v.A > 120, n / 2) + when(v.A > 160, n / 2) + 0.4;
        break;
    }
    case Activity::Handout: {
        // Three dense sheets of applied work: rewards the able and keen.
        bool easy = v.I > 79 && v.I < 130;
        double fit = 0.5 * (easy ? 2.0 / 3 : 1.0);
        int f = (v.I > 49 ? 1 : 0) + (v.M > 80 ? 2 : 0);
        g.I = 0.5 * 3 * appliedGain(v.I) + when(easy, 1) + when(f > 0, fit * 0.75 * 3);
        double mood = f == 0 ? -fit / 3 * 3 : fit * 0.75 * (f == 3 ? 3 : 2);
        g.A = mood;
        g.M = mood;
        break;
    }
    case Activity::Interview: break;
    }
    return g;
}

Values expectedGain(Interview kind, const Values& v) {
    Values g;
    switch (kind) {
    case Interview::ScoldGrades: {
        // Taken well by a student whose attitude is above his grades; it
        // angers one whose attitude and motivation are both low.
        double angry = std::clamp((70 - v.A) / 21, 0.0, 1.0) * std::clamp((70 - v.M) / 21, 0.0, 1.0);
        g.A = (1 - angry) * (3 + 0.5) - angry * 1.5;
        g.M = (1 - angry) * (3 + 1.1);
        g.I = 1 - angry;
        break;
    }
    case Interview::PraiseAttitude: g = {0, 3.65, 3.65}; break;
    case Interview::PraiseGrades: g = {0, 3.0, 3.6}; break;
    case Interview::Listen: g = {1, 1.8, 1}; break;
    }
    return g;
}

std::string answerOf(Interview kind) {
    switch (kind) {
    case Interview::ScoldGrades: return std::string(lessons::kTalkMenu[lessons::ScoldGrades]);
    case Interview::PraiseAttitude: return std::string(lessons::kTalkMenu[lessons::PraiseAttitude]);
    case Interview::PraiseGrades: return std::string(lessons::kTalkMenu[lessons::PraiseGrades]);
    case Interview::Listen: return std::string(lessons::kTalkMenu[lessons::Listen]);
    }
    return "";
}

double passChance(const Values& v, int k, const Requirement& r) {
    state::Student student;
    student.IQ = fixed(v.I);
    student.Attitude = fixed(v.A);
    student.Motivation = fixed(v.M);
    state::HighSchool school;
    school.ReqIQ = fixed(r.IQ);
    school.ReqAttitude = fixed(r.A);
    school.ReqMotivation = fixed(r.M);
    return rules::PassChance(k, student, school);
}

}  // namespace pelto::teacher
