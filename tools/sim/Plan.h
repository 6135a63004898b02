#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::sim {

// One activity of a teaching plan: the command word of the day menu and the
// answers to the questions the activity asks, in the order it asks them.
struct PlannedActivity {
    std::string command;
    std::vector<std::string> answers;
};

// A teaching plan: "how does my class do if I teach like this?"
//
//   # comment
//   難易度 1
//   進路 2 2 3 1 0 2
//   日 授業 基礎 写させない | 休憩 15分 | 語る 将来の事 優しく
//
// The first 日 line is the first school day; later days repeat the last
// line. Within a day the list starts again from its beginning while minutes
// remain.
struct Plan {
    int difficulty = 0;
    std::array<int, 6> schools = {2, 2, 2, 2, 2, 2};
    std::vector<std::vector<PlannedActivity>> days;

    const std::vector<PlannedActivity>& day(int dayIndex) const;
};

struct PlanError {
    std::string file;
    int line = 0;
    std::string word;
    std::string reason;

    std::string message() const;
};

// Whether a plan's word names a menu item: the item itself, or its short form
// before "(" ("個人" for "個人(10)").
bool namesChoice(std::string_view word, std::string_view choice);

// Reads and checks a plan completely: an unknown word, a missing answer or an
// index out of range is an error naming the line and the word, found before
// any game is played.
std::optional<Plan> parsePlan(const std::string& text, const std::string& file, PlanError& error);

}  // namespace pelto::sim
