#include "SimView.h"

#include <stdexcept>

namespace pelto::sim {

void SimView::newGame() {
    reachedFinal_ = false;
    player_.newGame();
    if (checker_) checker_->newGame(++games_);
}

int SimView::MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) {
    int choice = player_.menu(wkTitle, Vr, NoCancel);
    if (choice < -1 || choice >= static_cast<int>(Vr.size()) || (choice == -1 && NoCancel)) {
        throw std::logic_error("the simulated player gave no valid answer to the menu " + wkTitle);
    }
    return choice;
}

std::string SimView::WaitCommand() {
    if (checker_) checker_->commandAwaited();
    core::state().SelectedCommand = player_.command();
    return core::state().SelectedCommand;
}

void SimView::ShowActivityBar(bool shown) {
    if (!shown && checker_) checker_->activitiesEnded();
}

void SimView::Main07Final() {
    reachedFinal_ = true;
    if (checker_) checker_->finalShown();
    for (int i = 0; i < core::kStudentCount; ++i) {
        const core::Student& s = core::state().Students[static_cast<std::size_t>(i)];
        finalValues_[static_cast<std::size_t>(i)] = {s.IQ, s.Attitude, s.Motivation};
    }
}

}  // namespace pelto::sim
