#pragma once

#include "teacher/TeacherModel.h"
#include "teacher/VisibleClassroom.h"

#include <array>
#include <string>
#include <vector>

namespace pelto::teacher {

// The next thing the teacher does: an activity's command word, the answers
// to its menus in order, and for an interview the student.
struct TeacherMove {
    std::string command;
    std::vector<std::string> answers;
    int student = -1;
};

// A sensible teacher who sees only what a player sees: the panels (numbers
// at 初級, status words and colours at 中級, only the names' colours at 上級
// until the last day shows everything), the balloons, the day status and
// the schools' requirements on the reference page. It never reads the
// game's hidden values; a caller fills a VisibleClassroom and asks.
//
// What it knows is how the game works: what each activity does on average
// (TeacherModel.h). From that and what it sees it keeps a belief of every
// student's intelligence, attitude and motivation: it adds the average
// effect of every activity it runs, and pulls the belief back inside the
// values the panel's word and colour allow.
//
// How it teaches, and why:
// - The exam's bonuses dwarf the day scores, and the perfect bonus needs
//   every student to pass, so everything serves the exam. A student passes
//   almost surely when his attitude and motivation are above what his
//   school asks and his intelligence makes the exam score above 97.
// - Each student has targets: until the career choice those of the top
//   schools, after it those of his school. Every activity is weighed by the
//   progress it brings towards the targets of all six per minute it costs
//   (a little extra for the day score), and the best one is done. In
//   practice it reads the moving book while attitude and motivation are
//   low, talks to one student in private when only a few lag behind, and
//   otherwise gives short breaks: with high attitude a break makes the
//   whole class cleverer at little cost.
// - The last activity of a day may run past its end at no cost but the
//   grumbling of students with low motivation, so near the end it prefers
//   the longest useful activity.
// - At the career choice it projects every student's values to exam day by
//   rehearsing its own teaching on its beliefs, and picks the schools that
//   give the most points expected, counting the perfect bonus's need for
//   all six to pass.
//
// One instance plays one game at a time and holds no state outside itself,
// so several can run on different threads. pelto-sim --strategy teacher and
// the class editor's estimate (which runs pelto-sim) play with it.
class Teacher {
public:
    explicit Teacher(int difficulty) : difficulty_(difficulty) {}

    int difficulty() const { return difficulty_; }
    void newGame();
    // The activity to do now.
    TeacherMove nextActivity(const VisibleClassroom& seen);
    // The school for student i at the career choice (asked in order 0..5).
    int school(const VisibleClassroom& seen, int i);

private:
    struct Belief {
        Values v;
        double spreadI = 0;  // how far the belief of intelligence may be off
        bool known = false;
    };
    struct Targets {
        double I = 0;
        double A = 0;
        double M = 0;
    };
    struct Choice {
        Activity activity;
        Interview kind = Interview::Listen;
        int student = -1;
        double value = 0;
    };

    void observe(const VisibleClassroom& seen);
    ValueRange readRange(const std::string& word, StatusColour colour, bool iqGradient);
    Choice bestActivity(const std::array<Values, 6>& v, const std::array<Targets, 6>& t, int minutesLeft,
                        const std::array<bool, 6>& present) const;
    void apply(const Choice& c, std::array<Values, 6>& v) const;
    Targets targetsFor(int k, const Values& v, int daysLeft) const;
    Requirement requirement(int k, int daysLeft) const;
    void chooseSchools(const VisibleClassroom& seen);

    int difficulty_;
    int days_ = 0;  // the number of school days, seen on the first morning
    std::array<Belief, 6> beliefs_{};
    std::array<int, 6> schools_{};
    bool schoolsChosen_ = false;
    std::array<VisibleSchool, 5> reference_{};
    // The readings met so far, by colour and gradient: a few words each,
    // looked up at every question, so plain lists searched in order.
    struct Reading {
        std::string word;
        ValueRange range;
    };
    std::array<std::vector<Reading>, 14> readings_;
};

}  // namespace pelto::teacher
