#pragma once

#include "base/Fixed.h"

#include <algorithm>
#include <array>
#include <string>

namespace pelto::state {

// The class as a whole: the days and minutes left, the totals and the score,
// the principal's mood, the difficulty and the class's name.
struct ClassState {
    int DaysLeft = 0;       // school days not yet played; 0 at the top of the day loop = exam day
    int Days = 0;           // 4..7 during play: schoolDays of the class file's
    int SinroDay = 0;       // the DaysLeft on whose morning the career choice happens
    int DayMinutes = 0;     // always 120
    int MinutesLeft = 0;    // may become negative
    int ClockHours = 0;     // display copies of MinutesLeft
    int ClockMinutes = 0;
    base::Fixed MorningTotal;
    base::Fixed EveningTotal;
    base::Fixed Score;
    int Level = 0;          // 1..17 once the game is over
    base::Fixed KochoMood;        // the principal's mood
    int Difficulty = 0;     // 0 初級, 1 中級, 2 上級
    std::string ClassName;  // "ランダム" marks a random class
    std::string GraduationDay;
};

// The difficulties by their Difficulty, as the class's menu offers them.
inline constexpr int kDifficultyCount = 3;
inline constexpr std::array<const char*, kDifficultyCount> kDifficultyNames = {"初級", "中級", "上級"};

// A game has at least four school days, however few its class file gives,
// and at most the seven a class file may ask: the school days a game of a
// class with `classFileDays` plays.
inline constexpr int kFewestSchoolDays = 4;
inline constexpr int kMostSchoolDays = 7;
// Every school day has as many minutes.
inline constexpr int kDayMinutes = 120;
constexpr int schoolDays(int classFileDays) { return std::max(classFileDays, kFewestSchoolDays); }

}  // namespace pelto::state
