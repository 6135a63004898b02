#pragma once

#include "state/GameState.h"
#include "state/StatusWords.h"

#include <array>
#include <optional>
#include <string>

namespace pelto::teacher {

using state::StatusColour;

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
    // What he says, as written; "" when he says nothing. Worked out when
    // asked: the phrase's variant for his attitude.
    std::string balloon() const;
    std::string said;
    base::Fixed saidAttitude;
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
    std::array<VisibleSchool, state::kSchoolCount> schools;
    std::array<VisibleStudent, state::kStudentCount> students;
};

// What the classroom draws a desk from, taken at the moment it draws it in
// mode wkType ("", "登校", "進路", "テスト"): the student's values and words
// and the day. Taking one costs little, so the simulator takes one at every
// drawing and makes the picture only when a player looks.
struct DrawnDesk {
    base::Fixed IQ, Attitude, Motivation;
    bool present = false;
    std::string name, msg;
    int difficulty = 0;
    bool lastDay = false;  // the day before the exam shows everything
    // What the fourth row shows: the school, the lateness or the test score.
    enum class Row { None, School, Late, Test } row = Row::None;
    std::string koukou;
    int lateMinutes = 0;
    int testScore = 0;
    void take(const state::Student& s, const state::ClassState& c, const std::string& wkType);
};

// The one place where the hidden values become what the screen shows: a
// student's desk as drawn at the class's difficulty, and the reference page.
void showStudent(const DrawnDesk& d, VisibleStudent& shown);
VisibleStudent showStudent(const state::Student& s, const state::ClassState& c, const std::string& wkType);
VisibleSchool showSchool(const state::HighSchool& school);

// The whole values a reading of a panel can stand for: the lowest and
// highest value whose word (or, with an empty word, colour alone) and colour
// match. Empty (low > high) when no value gives the reading.
struct ValueRange {
    int low = 0;
    int high = -1;
    bool empty() const { return low > high; }
};
ValueRange valuesReadAs(const std::string& word, StatusColour colour, bool iqGradient);

}  // namespace pelto::teacher
