#include "state/GameView.h"

#include "state/GameState.h"

#include <stdexcept>

namespace pelto::state {
namespace {

GameView* installedView = nullptr;

}  // namespace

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

ViewOverride::ViewOverride(GameView& replacement) : previous_(installedView) {
    installedView = &replacement;
}

ViewOverride::~ViewOverride() { installedView = previous_; }

}  // namespace pelto::state
