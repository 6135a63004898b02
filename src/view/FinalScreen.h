#pragma once

#include "platform/screen/Control.h"
#include "state/FinishedGame.h"
#include "view/ViewContext.h"
#include "widgets/UcButton.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::view {

// The lines a card shows for a stored last word: ";" removed, then the words
// that have a display form re-broken; one line, or two split at the ";".
std::vector<std::string> LastWordLines(std::string_view lastWord);

// The final evaluation screen (PicEnding, the whole window): the graduation
// page with the class, the date, the level, the score and one card per
// student with face, values, school, last word and pass stamp; and its
// second page, the progress charts of the game (view/ProgressPage.h).
class FinalScreen {
public:
    explicit FinalScreen(ViewContext& context);

    // "閉じる" was clicked: afterGame is true for the button shown after a
    // played game (back to the start screen), false for the one shown over
    // a recorded game opened from the ranking. The screen is already hidden
    // and the music stopped.
    std::function<void(bool afterGame)> Closed;

    // Draws the screen of a finished game and shows it, with the close
    // button for the game just played (afterGame) or for a recorded one.
    void Main07Final(const state::FinishedGame& game, bool afterGame);
    void hide();

    // Turns between the certificate and the progress charts, as the button
    // between the level plate and "閉じる" ("成績の推移", on the charts
    // "卒業証書") does.
    void turnPage();
    bool showsProgress() const { return showsProgress_; }

    platform::Control& control() { return screen_; }
    widgets::UcButton& closeButton(int k) { return k == 0 ? closeRecorded_ : closeAfterGame_; }
    widgets::UcButton& pageButton() { return pageButton_; }

private:
    void setUpCloseButton(widgets::UcButton& button, bool afterGame);
    // Draws the page shown now and presents it.
    void drawPage();
    // The plate at the left of the header, then the class's plate.
    void writeHeader(platform::Surface& page, const std::string& left);
    void writeLevelAndScore(platform::Surface& page);
    // Card of student i: name, values, school, last word, the face saying
    // it, and the pass stamp.
    void drawCard(platform::Surface& page, int i);
    // Sets the last word's font size: 10, or smaller until every line fits
    // `width` pixels.
    void fitLastWord(const std::vector<std::string>& lines, int width);
    void drawFace(platform::Surface& page, const state::Student& student, const std::string& words, int x0, int y0);

    ViewContext& context_;
    state::FinishedGame game_;  // the game shown
    platform::Control screen_;
    widgets::UcButton closeRecorded_;   // UcBtnCloseView(0)
    widgets::UcButton closeAfterGame_;  // the second one
    widgets::UcButton pageButton_;
    bool showsProgress_ = false;
};

}  // namespace pelto::view
