#pragma once

#include "base/Fixed.h"
#include "state/Student.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pelto::sim {

// Watches a simulated game through its view and notes every broken rule of
// the game state:
// - a student drawn with a value outside its bounds (知能 below 0, 態度 not 0
//   and below 1 or above 200, 意欲 below 0 or above 150);
// - a value moved by one activity further than state::kMostChangeInAStep,
//   which the save's bounds are worked out from;
// - a score drawn negative;
// - MinutesLeft changed by anything but the time the activity returned: from
//   the command to the next command (or to the end of the school day) it may
//   drop once and never rise, and every change is drawn;
// - a student whose chosen school is not 0..4 once the exams are over.
class InvariantChecker {
public:
    void newGame(int game);
    void studentDrawn(int index);
    void scoreDrawn();
    // The player is asked for the next activity: the last one is over.
    void commandAwaited();
    // The activity bar goes away: the school day's last activity is over.
    void activitiesEnded();
    void finalShown();

    long long problemCount() const { return problemCount_; }
    // The first problems found, one line each, with the game they were in.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void report(const std::string& problem);
    void endActivity();

    int game_ = 0;
    long long problemCount_ = 0;
    std::vector<std::string> problems_;
    // MinutesLeft when the running activity was chosen, and what was last
    // drawn; none between school days.
    std::optional<int> activityStart_;
    std::optional<int> lastDrawn_;
    // Each student's 知能, 態度 and 意欲 when the running activity was chosen.
    std::optional<std::array<std::array<base::Fixed, 3>, state::kStudentCount>> valuesAtStart_;
};

}  // namespace pelto::sim
