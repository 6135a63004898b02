#pragma once

#include "StatusWords.h"

#include "core/GameState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace pelto::sim {

// One student as the classroom shows him: his panel and his balloon.
struct VisibleStudent {
    bool present = false;
    std::string name;
    StatusColour nameColour = StatusColour::DarkRed;  // the name is written in his motivation's colour
    std::string iq;                           // "87" at 初級 and on the last day, a word at 中級, "---" at 上級
    std::optional<StatusColour> iqColour;     // none for "---"
    std::string attitude;                     // a word, or "---" at 上級 before the last day
    std::optional<StatusColour> attitudeColour;
    std::string fourthRow;                    // "遅刻:05分", a school's name, "得点:087" or ""
    std::string balloon;                      // what he says, as written; "" when he says nothing
};

// One row of the info panel's reference page, a click away at any time.
struct VisibleSchool {
    std::string name;
    int reqIQ = 0;
    int reqAttitude = 0;
    int reqMotivation = 0;
};

// Everything a player can see of the classroom: the six desks, the day
// status, the principal and the schools' requirements. The simulator keeps it
// as the game draws; a strategy that decides from it alone plays the way a
// player can.
struct VisibleClassroom {
    int daysLeft = 0;
    int minutesLeft = 0;
    int score = 0;
    bool kochoPresent = false;
    std::string kochoLine;  // the principal's last words
    std::array<VisibleSchool, core::kSchoolCount> schools;
    std::array<VisibleStudent, core::kStudentCount> students;
};

// The balloon text for a phrase said at an attitude: the phrase's variant
// for that attitude. Looking a phrase up among the phrase groups is slow
// next to a whole simulated game, and the same phrases are said at the same
// attitudes game after game, so the variants found are kept.
class Balloons {
public:
    const std::string& text(const std::string& phrase, core::Fixed attitude);

private:
    struct Said {
        std::string phrase;
        std::int64_t attitude;
        bool operator==(const Said&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Said& s) const;
    };
    std::unordered_map<Said, std::string, Hash> variants_;
};

// The one place where the hidden values become what the screen shows: a
// student's desk as the classroom draws it in mode wkType ("", "登校",
// "進路", "テスト") at the class's difficulty, and the reference page.
VisibleStudent showStudent(const core::Student& s, const core::ClassState& c, const std::string& wkType,
                           Balloons& balloons);
VisibleSchool showSchool(const core::HighSchool& school);

}  // namespace pelto::sim
