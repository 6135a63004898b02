#pragma once

#include "base/Fixed.h"
#include "state/HighSchool.h"
#include "state/Student.h"

#include <string>
#include <vector>

namespace pelto::rules {

// The exam score 0..100 of student f at school k: his intelligence against
// what the school asks, a little for motivation and attitude, and luck. The
// test activity uses it for its mock exams too.
int KoukouTest(int k, int f);

// The nine pass rules for student f at school k with exam score s, each with
// its own chance drawn in order, even once the student has passed. A rule
// that holds sets Goukaku to 1; none sets it back.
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
