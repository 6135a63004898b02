/*
 * Does the parts of showing the game that also change its state, then leaves the drawing to the
 * installed view. WriteStudent clamps before drawStudent, and WriteScore settles the clock and
 * score before drawScore, so no implementation draws values out of bounds. view() hands out the
 * one installed pointer, which a ViewOverride replaces for its lifetime, and throws when there is
 * none.
 */
#include "state/GameView.h"

#include "state/GameState.h"
#include "base/Text.h"

#include <stdexcept>

namespace pelto::state {
namespace {

GameView* installedView = nullptr;

}  // namespace

std::vector<std::string> ScrollerLines(std::string_view text) {
    // Starting with one line keeps back() valid and makes an empty text one empty line.
    std::vector<std::string> lines(1);
    std::size_t columns = 0;
    for (const std::string& c : base::splitCharacters(text)) {
        // ASCII and the half-width katakana (U+FF61..U+FF9F) take one column.
        const bool halfWidth = c.size() == 1 || (c.size() == 3 && c.compare("\uFF61") >= 0 && c.compare("\uFF9F") <= 0);
        const std::size_t width = halfWidth ? 1 : 2;
        // Tested before the character is added, so a line may fill all 38 columns; at 37, a
        // full-width character moves whole to the next line.
        if (columns + width > kScrollerColumns) {
            lines.emplace_back();
            columns = 0;
        }
        lines.back() += c;
        columns += width;
    }
    return lines;
}

void GameView::WriteMessageLines(std::string_view text) {
    for (const std::string& line : ScrollerLines(text)) WriteMessageScroll(line);
}

void GameView::WriteStudent(int f, const std::string& wkType) {
    ClampStudent(f);
    drawStudent(f, wkType);
}

void GameView::MessageClear() {
    for (Student& s : state().Students) {
        s.Msg.clear();
        s.MsgShown.clear();
    }
}

void GameView::MessageClearSet() {
    MessageClear();
    for (int k = 0; k < kStudentCount; ++k) WriteStudent(k, "");
}

int GameView::ChooseSchool(int f) {
    const std::vector<std::string> schools(SchoolNames.begin(), SchoolNames.end());
    // The menu has no cancel button; anything but a school asks again.
    int k = -1;
    while (k < 0 || k >= kSchoolCount) k = MakeSubMenu(studentAt(f).Name + "の進学校は?", schools, true);
    return k;
}

bool GameView::ConfirmSchools(const std::vector<int>&) {
    return MakeSubMenu(std::string(kCareerReviewTitle), {std::string(kCareerReviewChoices[0]), std::string(kCareerReviewChoices[1])}, true) == 0;
}

void GameView::WriteScore() {
    ClassState& c = state().Class;
    // Integer division truncates toward zero and keeps the sign, so -15
    // minutes show as 0 hours and -15 minutes.
    c.ClockHours = c.MinutesLeft / 60;
    c.ClockMinutes = c.MinutesLeft % 60;
    if (c.Score < 0) c.Score = 0;
    drawScore();
}

GameView& view() {
    if (!installedView) throw std::logic_error("no game view installed");
    return *installedView;
}

// Keeps only a pointer, so the replacement must outlive this object, and nested overrides must end
// in reverse order.
ViewOverride::ViewOverride(GameView& replacement) : previous_(installedView) {
    installedView = &replacement;
}

ViewOverride::~ViewOverride() { installedView = previous_; }

}  // namespace pelto::state
