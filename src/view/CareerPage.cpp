/*
 * Runs the career choice as a modal page: ChooseSchool and ConfirmSchools each paint the panel,
 * set up the same five buttons for their own use and hand over to waitForRow, which blocks until a
 * button is picked. Clicks and keys meet in the selection's SelectedSubMenu: a button stores its
 * index there and the wait reads it back. The panel's surface is repainted from scratch on each
 * call, so nothing drawn for one page carries over to the next.
 */
#include "view/CareerPage.h"

#include "platform/pixels/Draw.h"
#include "platform/pixels/Rect.h"
#include "platform/screen/Input.h"
#include "rules/Schools.h"
#include "state/GameState.h"
#include "state/GameView.h"
#include "state/StatusWords.h"
#include "view/AnswerBands.h"
#include "view/BoardGlyphs.h"
#include "view/MenuLook.h"
#include "view/PageLook.h"
#include "view/ScreenButtons.h"

#include <algorithm>

namespace pelto::view {
namespace {

using platform::rectAt;

const platform::Rect kCareerPlace = rectAt(264, 416, 528, 176);
constexpr Color kCareerTextColor = 0xFFFFFF;
constexpr Color kSpanColor = 0xFFFFFF;

// The choosing page: a row per school, its button at the left and its
// answer bands beside it on an intelligence axis.
constexpr int kRowTop = 25;
constexpr int kRowHeight = 27;
// Five rows of 27 pixels from 25 end at 160, so the legend starts at 161 and has 15 of the panel's
// 176 pixels left.
constexpr int kLegendTop = kRowTop + 5 * kRowHeight + 1;
constexpr int kButtonWidth = 96;
constexpr int kBarLeft = 108;
constexpr int kBarRight = 520;
// The review: a line per student, the answers at the right.
constexpr int kReviewTop = 25;
// Six lines of 22 pixels from 25 end at 157, just above the legend that both pages share.
constexpr int kReviewHeight = 22;
constexpr int kReviewBarLeft = 150;
constexpr int kReviewBarRight = 404;
constexpr int kAnswerLeft = 418;
constexpr int kAnswerWidth = 104;

}  // namespace

// The buttons are made once and start hidden; waitForRow shows as many as a page needs. A click
// only records the row's index, so its meaning, school or answer, is left to the method that is
// waiting.
CareerPage::CareerPage(ViewContext& context, StudentDesks& desks) : context_(context), desks_(desks), panel_(kCareerPlace) {
    context_.screen.root().addChild(panel_);
    panel_.setVisible(false);
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        rows_[k] = std::make_unique<widgets::UcButton>();
        rows_[k]->Click = [this, index = static_cast<int>(k)] {
            context_.playWave(1, "SE-Pipo.wav");
            context_.selection.SelectedSubMenu = index;
        };
        rows_[k]->setVisible(false);
        panel_.addChild(*rows_[k]);
    }
}

// Written from the right edge leftwards, since the widths are known only once measured. Going
// through the answers backwards puts the best at the right and the worst at the left.
void CareerPage::drawLegend(platform::Surface& out) {
    UCFont& font = context_.font;
    font.SetPlainFont("ＭＳ ゴシック", 0);
    int x = kCareerPlace.width() - 6;
    const std::vector<std::string_view>& answers = careerAnswers();
    for (auto a = answers.rbegin(); a != answers.rend(); ++a) {
        x -= font.GetTextWidth(*a) + 6;
        font.SetDefaultColor(answerColor(*a), answerColor(*a));
        font.FontWrite(out, *a, x, kLegendTop);
    }
}

void CareerPage::drawBands(platform::Surface& out, const state::Student& s, int school, int left, int right, int y) {
    drawBandBar(context_.font, out, state::SchoolNames[static_cast<std::size_t>(school)], left, right, y);
    const state::ClassState& c = state::state().Class;
    // No span means the desk tells nothing of his intelligence, and the bands stay unframed.
    const std::optional<state::ValueSpan> seen = state::iqSpanShown(s.IQ.roundToInt(), c.Difficulty, c.DaysLeft);
    if (!seen) return;
    // What his desk tells of him, framed on the bands.
    const int from = bandAxisX(seen->low, left, right) - 2;
    // The frame reaches 2 pixels past the span on both sides, so a single known value still shows:
    // 70 on 108..520 lies at 314 and is framed from 312 to 316.
    const int to = std::max(bandAxisX(seen->high, left, right) + 2, from + 4);
    platform::frameRect(out, rectAt(from, y - 2, to - from, kBandBarHeight + 4), kSpanColor);
    // A second frame in the page's colour, one pixel further in, sets the white one off from the
    // bands.
    platform::frameRect(out, rectAt(from + 1, y - 1, to - from - 2, kBandBarHeight + 2), kPageColor);
}

int CareerPage::ChooseSchool(int f) {
    reviewing_ = false;
    platform::Surface& out = panel_.surface();
    clearPage(out);
    const state::Student& s = state::studentAt(f);
    writeMenuTitle(context_.font, out, s.Name + "の進学校は?", 240);
    drawLegend(out);

    const platform::Surface& line = context_.pictures["PicSubBtn"];
    for (int k = 0; k < state::kSchoolCount; ++k) {
        const int y = kRowTop + kRowHeight * k;
        setUpScreenButton(row(k), line, state::SchoolNames[static_cast<std::size_t>(k)], 0, 248, 32,
                          rectAt(2, y, kButtonWidth, kRowHeight - 2));
        drawBands(out, s, k, kBarLeft, kBarRight, y + 1);
    }
    // The mark outlasts this call; it moves with the next student, and the review takes it away.
    desks_.mark(f);
    return waitForRow(state::kSchoolCount);
}

// schools[i] is the pick of student i and must be a valid school index, as it is used unchecked to
// look up the name.
bool CareerPage::ConfirmSchools(const std::vector<int>& schools) {
    reviewing_ = true;
    platform::Surface& out = panel_.surface();
    clearPage(out);
    writeMenuTitle(context_.font, out, std::string(state::kCareerReviewTitle), 240);
    drawLegend(out);
    UCFont& font = context_.font;
    for (std::size_t i = 0; i < schools.size() && i < state::kStudentCount; ++i) {
        const int y = kReviewTop + kReviewHeight * static_cast<int>(i);
        const int k = schools[i];
        // Set anew for each line, because drawBands leaves the font in the bar's face and colour.
        font.SetPlainFont("ＭＳ ゴシック", 1.5);
        font.SetDefaultColor(kCareerTextColor, kCareerTextColor);
        font.FontWrite(out, state::state().Students[i].Name, 6, y);
        font.SetDefaultColor(GetKoukouColor(k), GetKoukouColor(k));
        font.FontWrite(out, state::SchoolNames[static_cast<std::size_t>(k)], 74, y);
        drawBands(out, state::state().Students[i], k, kReviewBarLeft, kReviewBarRight, y + 1);
    }
    const platform::Surface& line = context_.pictures["PicSubBtn"];
    for (int a = 0; a < 2; ++a) {
        setUpScreenButton(row(a), line, std::string(state::kCareerReviewChoices[a]), 0, 248, 32,
                          rectAt(kAnswerLeft, kReviewTop + 36 * a, kAnswerWidth, 32));
    }
    desks_.mark(std::nullopt);
    // Button 0 carries the first review choice, はい; button 1 gives false.
    return waitForRow(2) == 0;
}

int CareerPage::waitForRow(int rows) {
    for (int k = 0; k < static_cast<int>(rows_.size()); ++k) {
        row(k).setVisible(k < rows);
        row(k).setEnabled(true);
    }
    // Cleared before the wait, or a pick left from an earlier menu would end it at once.
    context_.selection.SelectedSubMenu.reset();
    panel_.setVisible(true);
    panel_.bringToFront();
    context_.showNow(panel_);
    // Runs on a normal return and also when an exception leaves the wait, so keys stop reaching
    // the page and the area under it is shown again.
    struct Restore {
        CareerPage& page;
        ~Restore() {
            page.waiting_ = false;
            page.panel_.setVisible(false);
            page.context_.screen.presentArea(kCareerPlace);
        }
    } restore{*this};
    waiting_ = true;
    // Only a row answers: the page has no cancel, and a click on the
    // activity bar is no answer here.
    context_.waitUntil([this, rows] {
        const std::optional<int>& picked = context_.selection.SelectedSubMenu;
        // The selection is shared with other controls, so an index beyond this page's rows is
        // dropped and the wait goes on.
        if (picked && (*picked < 0 || *picked >= rows)) context_.selection.SelectedSubMenu.reset();
        return context_.selection.SelectedSubMenu.has_value();
    });
    return *context_.selection.SelectedSubMenu;
}

// The key is a character code: '1' is row 0. Hidden rows refuse their keys, so during the review
// '3' returns false and only '1' and '2' can answer.
bool CareerPage::pickByKey(int key) {
    if (!waiting_) return false;
    const int k = key - '1';
    if (k < 0 || k >= static_cast<int>(rows_.size()) || !row(k).visible()) return false;
    return clickByKey(row(k));
}

}  // namespace pelto::view
