#pragma once

#include "lessons/Minutes.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::lessons {

// The sub-menus the activities ask, each with its items in the order the
// menu shows them; an enum names the items by their place. The activities
// ask the view with these, and the simulator's plan reader and the teacher
// answer with the same words.

// 授業 and プリント: the subject, also the column of the learning-gain curve.
enum Subject { Kiso, Ouyou, Iroiro };
inline constexpr std::array<std::string_view, 3> kSubjectMenu = {"基礎", "応用", "色々"};

// 授業: how much of the blackboard the students copy.
inline constexpr std::array<std::string_view, 3> kCopyMenu = {"写させない", "要点のみ写させる", "全部写させる"};

// 本: who reads, then (unless one student reads) which book.
enum Reader { TeacherReads, StudentReads, EveryoneReads };
inline constexpr std::array<std::string_view, 3> kReaderMenu = {"先生が読む", "生徒に読ませる", "みんなで読む"};
enum Book { Kandou, Omoshiroi, Majime };
inline constexpr std::array<std::string_view, 3> kBookMenu = {"感動する本", "面白い本", "真面目な本"};

// 語る: the topic, then for the two serious topics the tone.
enum Topic { Shourai, Koukou, Zatsudan, Joudan };
inline constexpr std::array<std::string_view, 4> kTopicMenu = {"将来の事", "高校の事", "雑談", "冗談"};
enum Tone { Omoshiroku, Majimeni, Yasashiku };
inline constexpr std::array<std::string_view, 3> kToneMenu = {"面白く", "真面目に", "優しく"};

// プリント: after the subject, the number of sheets (kSheetMinutes each),
// then how dense they are.
inline constexpr std::array<std::string_view, kMostSheets> kSheetWords = {"１枚", "２枚", "３枚"};
// "１枚(10分)", …
inline std::vector<std::string> sheetMenu() {
    std::vector<std::string> menu;
    for (std::size_t k = 0; k < kSheetWords.size(); ++k) {
        menu.push_back(std::string(kSheetWords[k]) + "(" + minutesText(kSheetMinutes * static_cast<int>(k + 1)) + ")");
    }
    return menu;
}
enum Density { Yuttari, Futsuu, Bisshiri };
inline constexpr std::array<std::string_view, 3> kDensityMenu = {"ゆったり", "ふつう", "ビッシリ"};

// テスト: one student or the whole class, then the school whose exam they
// sit (the menu of state::SchoolNames).
enum TestKind { OneStudent, WholeClass };
inline std::vector<std::string> testMenu() {
    return {"個人(" + std::to_string(kTestOneMinutes) + ")", "全員(" + std::to_string(kTestAllMinutes) + ")"};
}

// 面接: what the teacher talks about with the student.
enum Talk { PraiseGrades, PraiseAttitude, ScoldGrades, ScoldAttitude, Listen };
inline constexpr std::array<std::string_view, 5> kTalkMenu = {
    "成績について褒める", "態度について褒める", "成績について説教する", "態度について説教する", "色々と相談にのる",
};

// 休憩: its length, kBreakStepMinutes a step.
inline std::vector<std::string> breakMenu() {
    std::vector<std::string> menu;
    for (int n = 1; n <= kMostBreakSteps; ++n) menu.push_back(minutesText(kBreakStepMinutes * n));
    return menu;
}

// A menu's items as the view takes them.
template <std::size_t N>
std::vector<std::string> menuOf(const std::array<std::string_view, N>& items) {
    return {items.begin(), items.end()};
}

}  // namespace pelto::lessons
