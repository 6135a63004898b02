/*
 * Shows a finished game as a certificate with one card per student, and lets the player switch to
 * a page of progress charts and back. Main07Final stores the game and chooses the close button;
 * after that both it and turnPage go through drawPage, which paints the whole page again from the
 * stored game. The writing steps share the context's one font and build on each other's settings,
 * so their order matters. Closing stops the music, hides the screen and tells the owner through
 * Closed whether the game had just been played.
 */
#include "view/FinalScreen.h"

#include "state/GameState.h"
#include "base/Numbers.h"
#include "rules/Epilogue.h"
#include "rules/Schools.h"
#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "view/CardFace.h"
#include "view/ProgressPage.h"
#include "view/ScreenButtons.h"

#include <algorithm>
#include <cstdlib>

namespace pelto::view {

namespace {

constexpr platform::Color kBlue = 0x0000FF;
constexpr const char* kHeaderFont = "ＭＳ ゴシック";
constexpr const char* kNumberFont = "Times New Roman";
constexpr const char* kCardFont = "MS　明朝";
constexpr double kLastWordSize = 10;
constexpr double kSmallestLastWordSize = 4;
// The page button lies between the level plate (x 40..340) and "閉じる"
// (x 510..689), covering nothing of the certificate.
constexpr const char* kProgressCaption = "成績の推移";
constexpr const char* kCertificateCaption = "卒業証書";
constexpr platform::Rect kPageButtonPlace{350, 552, 500, 584};

// The name of the school a student went for; "" when he had none.
std::string schoolName(const state::Student& s) {
    std::optional<int> k = rules::ChosenSchool(s);
    return k ? state::SchoolNames[static_cast<std::size_t>(*k)] : "";
}

}  // namespace

// Cuts at the first semicolon only, so the result has one or two lines and is never empty: "A;B;C"
// becomes "A" and "B;C". The word is turned into its display form before the cut.
std::vector<std::string> LastWordLines(std::string_view lastWord) {
    std::string text = rules::LastWordForDisplay(lastWord);
    std::size_t cut = text.find(';');
    if (cut == std::string::npos) return {text};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

FinalScreen::FinalScreen(ViewContext& context)
    : context_(context), screen_(platform::rectAt(0, 0, 800, 600)) {
    context_.screen.root().addChild(screen_);
    screen_.setVisible(false);
    screen_.surface() = context_.pictures["Evaluation"];
    screen_.surface().resize(800, 600);
    // Two buttons share one place, each with its own afterGame value fixed in its click handler;
    // Main07Final shows one and hides the other.
    setUpCloseButton(closeRecorded_, false);
    setUpCloseButton(closeAfterGame_, true);
    screen_.addChild(pageButton_);
    setUpScreenButton(pageButton_, context_.pictures["picBtnLR"], kProgressCaption, 0, 179, 32, kPageButtonPlace);
    pageButton_.Click = [this] { turnPage(); };
}

void FinalScreen::setUpCloseButton(widgets::UcButton& button, bool afterGame) {
    screen_.addChild(button);
    setUpPlainButton(button, context_.pictures["picBtnLR"], "閉じる", 510, 552);
    button.setVisible(false);
    button.Click = [this, afterGame] {
        if (context_.sound) context_.sound->StopMusic();
        // Hidden before Closed is called, so the owner's handler can bring up another screen.
        hide();
        if (Closed) Closed(afterGame);
    };
}

void FinalScreen::hide() { screen_.setVisible(false); }

void FinalScreen::Main07Final(const state::FinishedGame& game, bool afterGame) {
    // Stored because turnPage draws from it long after this call has returned.
    game_ = game;
    closeAfterGame_.setVisible(afterGame);
    closeRecorded_.setVisible(!afterGame);
    screen_.setVisible(true);
    screen_.bringToFront();
    // Each opening starts on the certificate, whichever page was left showing last time.
    showsProgress_ = false;
    drawPage();
}

void FinalScreen::turnPage() {
    showsProgress_ = !showsProgress_;
    drawPage();
}

void FinalScreen::drawPage() {
    const state::ClassState& c = game_.data.Class;
    platform::Surface& page = screen_.surface();
    // Both pages are drawn on this one surface, so it starts again from the bare background;
    // otherwise the other page's writing would remain underneath.
    page = context_.pictures["Evaluation"];
    page.resize(800, 600);
    if (showsProgress_) {
        DrawProgressPage(context_, page, game_);
        writeHeader(page, "成績の推移");
    } else {
        writeHeader(page, "卒業" + c.GraduationDay);
        // Has to come after writeHeader and before the cards: it sets only the font's name and
        // takes the blue colour, size 8 and plain style from the header, while drawCard changes
        // colour and size.
        writeLevelAndScore(page);
        for (int i = 0; i < state::kStudentCount; ++i) drawCard(page, i);
    }
    // The button names the page it leads to, not the one now shown.
    pageButton_.setCaption(showsProgress_ ? kCertificateCaption : kProgressCaption);

    screen_.refresh();
    context_.showNow(screen_);
}

void FinalScreen::writeHeader(platform::Surface& page, const std::string& left) {
    const state::ClassState& c = game_.data.Class;
    UCFont& font = context_.font;
    // Plain text: the classroom's panels leave outlines and shadows set.
    font.SetFontBold(false);
    font.SetFontStroke(0);
    font.SetFontShadow(0);
    font.SetFontSolid(0);
    font.SetFontSimple(false);
    font.SetDefaultColor(kBlue, platform::kBlack);
    font.SetFontName(kHeaderFont);
    font.SetFontSize(8);
    font.FontWrite(page, left, 28, 8, 388, 20, "C");
    font.FontWrite(page, "卒業生" + c.ClassName, 428, 8, 806, 20, "C");
}

void FinalScreen::writeLevelAndScore(platform::Surface& page) {
    const state::ClassState& c = game_.data.Class;
    UCFont& font = context_.font;
    font.SetFontName(kNumberFont);
    // Padded with zeros to a fixed width: level 7 is written "07", and a score of 12345 below
    // becomes "012345".
    font.FontWrite(page, "Level:" + base::zeroPadded(c.Level, 2), 60, 555);
    font.FontWrite(page, "Score:" + base::zeroPadded(c.Score.roundToInt(), 6), 200, 555);
}

void FinalScreen::drawCard(platform::Surface& page, int i) {
    const state::Student& s = game_.data.Students[static_cast<std::size_t>(i)];
    // Cards fill two columns row by row: i = 3 is column 1, row 1, so x0 = 448 and y0 = 215.
    const int x0 = (i % 2) * 408 + 40;
    const int y0 = (i / 2) * 176 + 39;
    UCFont& font = context_.font;

    // Set again for every card, since the header leaves blue ink and fitLastWord has changed the
    // size by the end of the card before.
    font.SetDefaultColor(platform::kBlack, platform::kBlack);
    font.SetFontName(kCardFont);
    font.SetFontSize(6);
    font.FontWrite(page, s.Name, x0 + 176, y0, 130, 16, "R");
    const base::Fixed values[3] = {s.IQ, s.Attitude, s.Motivation};
    // The three values stand 20 pixels apart below the name, at y0 + 20, y0 + 40 and y0 + 60.
    for (int k = 0; k < 3; ++k) {
        font.FontWrite(page, base::zeroPadded(values[k].roundToInt(), 3), x0 + 176, y0 + 20 + 20 * k, 130, 16, "RM");
    }
    font.FontWrite(page, schoolName(s), x0, y0 + 120, x0 + 120, 32, "CM");

    const std::vector<std::string> lines = LastWordLines(s.LastWord);
    // A single line has 312 - 118 = 194 pixels to fit in. Two lines get 210 and are fitted in one
    // call, so that both are written at the same size.
    if (lines.size() == 1) {
        fitLastWord(lines, 312 - 118);
        font.FontWrite(page, lines[0], x0 + 118, y0 + 100, x0 + 312, 52, "CM");
    } else {
        fitLastWord(lines, 328 - 118);
        font.FontWrite(page, lines[0], x0 + 118, y0 + 103, x0 + 328, 24, "CM");
        font.FontWrite(page, lines[1], x0 + 118, y0 + 125, x0 + 328, 24, "CM");
    }

    // The card's face says the last word as the student now says it.
    drawFace(page, s, rules::LastWordForDisplay(s.LastWord), x0, y0);
    // Any value but 0 earns the stamp. It goes just right of the face, which is 120 pixels wide,
    // and its black pixels let the card show through.
    if (s.Goukaku != 0) {
        const platform::Surface& stamp = context_.pictures["PicStamp"];
        platform::DrawTransparent(page, stamp, stamp.bounds(), x0 + 120, y0, platform::kBlack);
    }
}

// Leaves the chosen size set in the shared font, so it has to run just before the words it was
// measured for are written. The 242 pixels of the example below exceed the 194 of a one-line word.
void FinalScreen::fitLastWord(const std::vector<std::string>& lines, int width) {
    // A long one-line word ("ありがとうございました" is 242 pixels wide at
    // size 10) would run over the face frame and out of the card: it gets a
    // smaller size instead.
    context_.font.FitFontSize(lines, kLastWordSize, kSmallestLastWordSize, width);
}

void FinalScreen::drawFace(platform::Surface& page, const state::Student& student, const std::string& words, int x0,
                           int y0) {
    // Takes the kCardFaceCut part of the picture and scales it to the card's 120 by 112 frame.
    platform::stretchCopy(page, platform::rectAt(x0, y0, 120, 112), CardFacePicture(context_.pictures, student, words),
                          kCardFaceCut);
}

}  // namespace pelto::view
