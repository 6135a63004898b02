#pragma once

#include "base/Fixed.h"
#include "platform/screen/Control.h"
#include "view/ViewContext.h"

#include <array>
#include <string_view>

namespace pelto::view {

// The score and the day on screen: the day-status panel (days until the
// exam with its day icon, hours and minutes left today), and while points
// count the score board over the day menu and the right score panel over
// the day status.
class ScoreDisplay {
public:
    explicit ScoreDisplay(ViewContext& context);

    // Redraws the day status from DaysLeft, MinutesLeft and ClockHours /
    // ClockMinutes (the game view has updated them), hiding the right panel.
    void drawDayStatus();
    void ShowScoreBoard();
    // The count-up of ScorePlus, step by step with its waits.
    void CountScore(std::string_view label, int digits, base::Fixed from, int points);
    void HideScoreBoard(bool withPanel);

    platform::Control& dayStatus() { return dayStatus_; }
    platform::Control& board() { return board_; }
    platform::Control& rightScore() { return rightScore_; }

private:
    ViewContext& context_;
    platform::Control dayStatus_;
    std::array<platform::Control, 16> dayIcons_;
    platform::Control board_;
    platform::Control rightScore_;
};

}  // namespace pelto::view
