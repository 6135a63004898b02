#pragma once

#include "base/Fixed.h"
#include "state/HighSchool.h"
#include "state/Student.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelto::rules {

// The exam score 0..100 of student f at school k: his intelligence against
// what the school asks, a little for motivation and attitude, and luck. The
// test activity uses it for its mock exams too.
int KoukouTest(int k, int f);

// An exam score is a whole number 0..kExamTop.
inline constexpr int kExamTop = 100;
// The luck in an exam score: a whole number 0..kExamLuck added to what the
// student's values give.
inline constexpr int kExamLuck = 10;

// The pass rules of the exam. A rule holds when the exam score is above
// scoreAbove, the student's attitude and motivation are above what the
// school asks (meetsSchool), and each value with a bound is above
// base + perSchool × k, k the school's place 0..4; a bound left out asks
// nothing. A rule that holds passes the student with its percent chance.
struct PassBound {
    int base;
    int perSchool;
};
struct PassRule {
    int percent;
    std::optional<int> scoreAbove;
    bool meetsSchool;
    std::optional<PassBound> iq;
    std::optional<PassBound> attitude;
    std::optional<PassBound> motivation;
};
inline constexpr std::array<PassRule, 9> kPassRules = {{
    // %  score  school  知能                 態度                  意欲
    {95, 97, true,  {},                  {},                   {}},
    {20, 90, true,  {},                  {},                   {}},
    {40, {}, false, PassBound{70, 20},   PassBound{100, 20},   PassBound{100, 20}},
    {20, {}, false, {},                  {},                   PassBound{140, 0}},
    {10, {}, false, {},                  PassBound{110, 0},    {}},
    {5,  {}, false, {},                  PassBound{160, 0},    {}},
    {3,  {}, false, {},                  {},                   PassBound{180, 0}},
    {3,  {}, false, {},                  {},                   {}},  // pure luck
    {10, {}, false, PassBound{0, 20},    PassBound{0, 10},     PassBound{0, 20}},
}};

// The pass rules for student f at school k with exam score s, each with its
// own chance drawn in order, even once the student has passed. A rule that
// holds sets Goukaku to 1; none sets it back.
void ExamPassRules(int k, int f, int s);

// The chance that a student with these values passes school k's exam as
// the school asks today: over the eleven equally likely exam scores and the
// pass rules' chances. (A Goukaku of 1 that a class file gave is not
// counted.) Draws nothing.
double PassChance(int k, const state::Student& st, const state::HighSchool& school);

// How student f takes his result (Goukaku 1 passed, else failed) after
// scoring s: what he says, sometimes a pretence first, then his real words.
// The caller draws the desk with the final Msg.
void ExamReaction(int f, int s);

// The exam day: each student comes back, hears his school, sits the exam,
// passes or fails, reacts, and a pass adds the school's bonus.
void Main04DatLastShiken();

// After the results: the perfect bonus when all six passed, the level, the
// principal's verdict and the evaluation lines.
void Main05Ending();

// What a school adds to the perfect bonus: PassBonus × (PerfectRate − 1).
base::Fixed PerfectBonusOf(const state::HighSchool& school);
// The bonus for six passes: the sum of PerfectBonusOf over the six students'
// schools, in whole points.
int PerfectBonus();

struct LevelVerdict {
    int level;
    const char* verdict;
};
// The final level 1..17 and the principal's verdict for a score.
LevelVerdict LevelOf(base::Fixed score);
// The evaluation lines of a level (level 15 and above share theirs).
const std::vector<std::string>& EvaluationLines(int level);

}  // namespace pelto::rules
