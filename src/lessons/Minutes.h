#pragma once

#include <string>

namespace pelto::lessons {

// The minutes each activity takes: the one home of the numbers the
// activities spend, their titles, menus and the activity bar's tips show,
// the teacher plans with and the guide lists.
inline constexpr int kKokubanMinutes = 25;
inline constexpr int kReadBookMinutes = 20;
inline constexpr int kKataruMinutes = 20;
inline constexpr int kSheetMinutes = 10;  // one sheet of プリント
inline constexpr int kMostSheets = 3;
inline constexpr int kTestOneMinutes = 10;  // テスト of one student
inline constexpr int kTestAllMinutes = 40;  // テスト of the whole class
inline constexpr int kMensetsuMinutes = 10;
inline constexpr int kBreakStepMinutes = 5;  // 休憩 is taken in steps
inline constexpr int kMostBreakSteps = 4;

inline constexpr int kMostSheetMinutes = kSheetMinutes * kMostSheets;
inline constexpr int kMostBreakMinutes = kBreakStepMinutes * kMostBreakSteps;

// "25分".
inline std::string minutesText(int minutes) { return std::to_string(minutes) + "分"; }

}  // namespace pelto::lessons
