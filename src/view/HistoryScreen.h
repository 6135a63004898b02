#pragma once

#include "platform/screen/Control.h"
#include "state/FinishedGame.h"
#include "view/UCFont.h"
#include "widgets/UCProp.h"
#include "widgets/UcButton.h"

#include <functional>

namespace pelto::view {

// The play-history screen of the start menu's "履　　歴": the ranking of every
// recorded game over the whole window, best score first. A double click on
// a row (or Enter on the selected one) reads that game's recorded state and
// opens its final evaluation screen; "閉じる" (or Backspace) goes back to the
// classroom. A hint line under the ranking says so. The button beside
// "閉じる" shows the chart of every game's score in the ranking's place.
class HistoryScreen : public platform::Control {
public:
    static constexpr const char* kWidths = "64K|200|240K|100K|80K|84K|12K";
    static constexpr const char* kBackColors = "&H303030/&H303030/&H303030/&H303030/&H303030/&H303030/&H303030/&H303030";
    static constexpr const char* kForeColors = "&HEEFFEE/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA";

    // picBtnLR: the picture of the plain "閉じる" button.
    explicit HistoryScreen(const platform::Surface& picBtnLR);

    // Draws the final evaluation screen of a recorded game, with its first
    // "閉じる" (back to this screen) shown and the second hidden. Wired by
    // the classroom screen that owns the final screen.
    std::function<void(const state::FinishedGame&)> ShowFinalScreen;
    // "閉じる": the main window stops the music and shows the classroom.
    std::function<void()> Closed;

    // Builds the ranking from the list file and shows the screen on top;
    // false (and nothing shown) when no game has been recorded.
    bool LoadLogList();
    // Opens the recorded game of ranking row `row` (row 1 is the header).
    void openRecordedGame(int row);
    // The keyboard's way through the ranking: ↑ and ↓ move the selection
    // over the recorded games (never onto the header), Enter opens the
    // selected one, Tab turns to the chart and back, Backspace closes the
    // screen. True when the key was used.
    bool pickByKey(int key);
    // Shows the chart of the scores in the ranking's place, or the ranking
    // again: what the button beside "閉じる" ("得点の推移", on the chart
    // "順位表") does.
    void turnPage();
    bool showsChart() const { return showsChart_; }

    widgets::UCProp& grid() { return grid_; }
    widgets::UcButton& closeButton() { return close_; }
    widgets::UcButton& pageButton() { return page_; }

private:
    void drawPage();

    widgets::UCProp grid_;
    widgets::UcButton close_;
    widgets::UcButton page_;
    UCFont chartFont_;
    bool showsChart_ = false;
};

}  // namespace pelto::view
