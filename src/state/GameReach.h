#pragma once

#include "state/ClassState.h"
#include "state/Student.h"

#include <cstdint>

namespace pelto::state {

// How far the numbers of a game can go, worked out from the rules, so that a
// save holding more is refused as one the game never wrote, and a class that
// could reach further is refused before it is played.

// A class file's 知能, 態度 and 意欲 lie within ±kClassValueLimit: the game
// counts on the scale of the schools' requirements (70 to 190 points).
inline constexpr int kClassValueLimit = 1000;

// The shortest activity, a 5-minute break, gives at most 24 activities a
// school day; with the morning and the day end, 26 steps that move the
// students' values.
inline constexpr int kMostStepsInADay = kDayMinutes / 5 + 2;

// No step moves a value by more than this either way: the rules move a value
// by a few dozen points at most (the simulator's rule checker holds every
// activity of its games to it).
inline constexpr int kMostChangeInAStep = 100;

// So no student's value leaves ±kValueReach...
inline constexpr std::int64_t kValueReach =
    kClassValueLimit + std::int64_t{kMostSchoolDays} * kMostStepsInADay * kMostChangeInAStep;
// ...the class total of the six students' three values leaves ±kTotalReach...
inline constexpr std::int64_t kTotalReach = 3 * kStudentCount * kValueReach;
// ...and a day's score, the change of that total over the day, stays below
// kDayScoreReach.
inline constexpr std::int64_t kDayScoreReach =
    3 * kStudentCount * std::int64_t{kMostStepsInADay} * kMostChangeInAStep;

// The score grows by the day scores and by the exam's bonuses: a pass earns
// at most 2,000 points for each of the six, and all six passing at most
// another 3,000 each. It falls only at a failed morning, by 100 for each
// student who stayed away and for the principal, and a score drawn below 0
// is drawn as 0 from then on.
inline constexpr std::int64_t kLowestScore = -100 * (kStudentCount + 1);
inline constexpr std::int64_t kScoreReach = kMostSchoolDays * kDayScoreReach + kStudentCount * (2000 + 3000);

// The principal's mood starts at 50 and moves at each day end by −15 to +10,
// and by −10 for each student away at a failed morning, which ends the game.
inline constexpr int kLowestKochoMood = 50 - 15 * kMostSchoolDays - 10 * kStudentCount;
inline constexpr int kHighestKochoMood = 50 + 10 * kMostSchoolDays;

// A school asks at most 20 × 4 + 2 × 2 + 70 = 154 points of 知能 on the first
// day, and up to 2 × 2 + 1 more each day after.
inline constexpr int kHighestRequirement = 154 + 5 * kMostSchoolDays;

}  // namespace pelto::state
