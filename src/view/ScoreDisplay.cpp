#include "view/ScoreDisplay.h"

#include "state/GameState.h"
#include "rules/Scoring.h"
#include "platform/pixels/Blit.h"
#include "platform/Clock.h"
#include "platform/pixels/Draw.h"
#include "platform/pixels/Rect.h"
#include "view/BoardGlyphs.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace pelto::view {
namespace {

using platform::rectAt;

constexpr int kIconWidth = 35;
constexpr int kIconHeight = 39;
constexpr int kIconsPerRow = 10;
constexpr int kIconX = 108;
constexpr int kIconY = 4;

const platform::Rect kBoardArea = rectAt(8, 360, 424, 48);
const platform::Rect kStatusArea = rectAt(440, 360, 352, 48);
// Both strips together: one present per counting step shows the board and
// the total at once.
const platform::Rect kScoreStrip = rectAt(kBoardArea.left, kBoardArea.top, kStatusArea.right - kBoardArea.left,
                                          kBoardArea.height());

}  // namespace

ScoreDisplay::ScoreDisplay(ViewContext& context)
    : context_(context), dayStatus_(kStatusArea), board_(kBoardArea), rightScore_(kStatusArea) {
    platform::Control& root = context_.screen.root();
    // Hidden until first drawn: the classroom picture beneath already has the
    // panel's fixed words.
    root.addChild(dayStatus_);
    dayStatus_.setVisible(false);
    // Each icon surface holds its own day count; the status shows the one
    // for the days left by stacking icons 0..DaysLeft at the same place.
    const platform::Surface& icons = context_.pictures["PicDayIcons"];
    for (int n = 0; n < static_cast<int>(dayIcons_.size()); ++n) {
        platform::Control& icon = dayIcons_[n];
        icon.setBounds(rectAt(kIconX, kIconY, kIconWidth, kIconHeight));
        platform::copy(icon.surface(), 0, 0, icons,
                       rectAt((n % kIconsPerRow) * kIconWidth, (n / kIconsPerRow) * kIconHeight, kIconWidth,
                              kIconHeight));
        icon.setVisible(false);
        dayStatus_.addChild(icon);
    }
    for (platform::Control* strip : {&board_, &rightScore_}) {
        strip->setVisible(false);
        root.addChild(*strip);
    }
}

void ScoreDisplay::drawDayStatus() {
    const state::ClassState& c = state::state().Class;
    rightScore_.setVisible(false);
    dayStatus_.copyBackgroundBeneath();
    for (platform::Control& icon : dayIcons_) icon.setVisible(false);
    int lastIcon = std::min(c.DaysLeft, static_cast<int>(dayIcons_.size()) - 1);
    for (int n = 0; n <= lastIcon; ++n) dayIcons_[n].setVisible(true);

    platform::Surface& panel = dayStatus_.surface();
    // An activity may overrun the day: the clock then stands at 0時間00分
    // and 本日残り shows the minutes over, its minus sign in its own cells.
    const bool overrun = c.MinutesLeft < 0;
    WriteCounter(context_.pictures, panel, 248, 3, std::to_string(overrun ? 0 : c.ClockHours), 1);
    WriteCounter(context_.pictures, panel, 303, 3, std::to_string(overrun ? 0 : c.ClockMinutes), 2);
    WriteCounter(context_.pictures, panel, 290, 27, std::to_string(c.MinutesLeft), 3);
    dayStatus_.setVisible(true);
    dayStatus_.refresh();
    context_.showNow(dayStatus_);
}

void ScoreDisplay::ShowScoreBoard() {
    // Both strips start black; the count draws the board text and the total.
    for (platform::Control* strip : {&board_, &rightScore_}) {
        platform::fillRect(strip->surface(), strip->surface().bounds(), platform::kBlack);
        strip->setVisible(true);
        strip->bringToFront();
    }
    context_.screen.presentArea(kScoreStrip);
}

void ScoreDisplay::CountScore(std::string_view label, int digits, base::Fixed from, int points) {
    // A step shown faster than a screen refreshes is never seen, and drawing
    // and showing one costs more than the 0.0001 s a big sum waits per
    // point: while points race, the strips are drawn and shown at most every
    // 10 ms. The slow end (0.01 s and more per point), the first and the last
    // step always show, and the board always ends on the last count.
    platform::Clock& clock = platform::clock();
    const std::int64_t minGap = clock.ticksPerSecond() / 100;
    std::int64_t shownAt = clock.ticks() - minGap;
    int boardCount = -1;
    bool boardDrawn = true;
    rules::CountUpScore(label, digits, from, points,
                          [&](std::string_view text, int, int count, base::Fixed total) {
                              if (!text.empty()) {
                                  boardCount = count;
                                  boardDrawn = false;
                              }
                              bool last = text.empty() && count == 0;
                              if (!last && clock.ticks() - shownAt < minGap) return;
                              shownAt = clock.ticks();
                              if (!boardDrawn) {
                                  WriteBoard(context_.pictures, board_.surface(), 2, 0,
                                             rules::ScoreBoardText(label, digits, boardCount));
                                  boardDrawn = true;
                              }
                              WriteBoard(context_.pictures, rightScore_.surface(), 10, 0,
                                         rules::ScoreTotalText(total));
                              context_.screen.presentArea(kScoreStrip);
                          });
}

void ScoreDisplay::HideScoreBoard(bool withPanel) {
    board_.setVisible(false);
    if (withPanel) rightScore_.setVisible(false);
    context_.screen.presentArea(kScoreStrip);
}

}  // namespace pelto::view
