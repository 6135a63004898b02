/*
 * Stands between the game and a simulated player. Drawing calls inform the checker, if one is set,
 * and record what was drawn; questions show that picture to a player who looks and return his
 * answer. Drawn desks are only marked, and are read when the player next looks, so a desk drawn
 * many times in between is read once. The final screen stores the end values and the exam chances
 * for the caller.
 */
#include "SimView.h"

#include "rules/ExamDay.h"

#include <stdexcept>

namespace pelto::sim {

void SimView::newGame() {
    reachedFinal_ = false;
    player_.newGame();
    // Games are counted only while a checker is set, starting at 1.
    if (checker_) checker_->newGame(++games_);
}

void SimView::showScreen() {
    if (!player_.looks()) return;
    for (std::size_t i = 0; i < desks_.size(); ++i) {
        // A desk not drawn since the last look keeps its earlier reading in screen_.
        if (!unseen_[i]) continue;
        teacher::showStudent(desks_[i], screen_.students[i]);
        unseen_[i] = false;
    }
    for (int k = 0; k < state::kSchoolCount; ++k) {
        screen_.schools[static_cast<std::size_t>(k)] = teacher::showSchool(state::state().Schools[static_cast<std::size_t>(k)]);
    }
    player_.see(screen_);
}

void SimView::drawStudent(int f, const std::string& wkType) {
    // Comes before the looks() test, so the values are checked for players who never look as well.
    if (checker_) checker_->studentDrawn(f);
    if (!player_.looks()) return;
    const state::GameState& s = state::state();
    auto i = static_cast<std::size_t>(f);
    desks_[i].take(s.Students[i], s.Class, wkType);
    unseen_[i] = true;
}

void SimView::drawScore() {
    if (checker_) checker_->scoreDrawn();
    const state::ClassState& c = state::state().Class;
    screen_.daysLeft = c.DaysLeft;
    screen_.minutesLeft = c.MinutesLeft;
    // The player gets the score rounded; the checker above judges the exact value.
    screen_.score = c.Score.roundToInt();
}

void SimView::WriteKochoMessage(const std::string& wkTalk, bool) {
    screen_.kochoPresent = state::state().KochoPresent;
    // An empty text leaves the last line standing, while kochoPresent is updated on every call.
    if (!wkTalk.empty()) screen_.kochoLine = wkTalk;
}

int SimView::ChooseStudent(const std::string& wkTitle) {
    if (player_.looksBefore(wkTitle)) showScreen();
    return player_.student(wkTitle);
}

int SimView::MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) {
    if (player_.looksBefore(wkTitle)) showScreen();
    int choice = player_.menu(wkTitle, Vr, NoCancel);
    // With three choices 0 to 2 are valid, and -1 only where cancelling is allowed. The size is
    // cast to int because an unsigned comparison would turn -1 into a huge number.
    if (choice < -1 || choice >= static_cast<int>(Vr.size()) || (choice == -1 && NoCancel)) {
        throw std::logic_error("the simulated player gave no valid answer to the menu " + wkTitle);
    }
    return choice;
}

std::string SimView::WaitCommand() {
    // The checker takes its snapshot before the player decides, so it holds the values from before
    // the new activity.
    if (checker_) checker_->commandAwaited();
    showScreen();
    return player_.command();
}

void SimView::ShowActivityBar(bool shown) {
    // Only hiding the bar ends an activity; showing it changes nothing here.
    if (!shown && checker_) checker_->activitiesEnded();
}

void SimView::Main07Final() {
    reachedFinal_ = true;
    // Closes the last activity and checks the chosen schools before the results are stored.
    if (checker_) checker_->finalShown();
    for (int i = 0; i < state::kStudentCount; ++i) {
        const state::Student& s = state::state().Students[static_cast<std::size_t>(i)];
        finalValues_[static_cast<std::size_t>(i)] = {s.IQ, s.Attitude, s.Motivation};
        for (int k = 0; k < state::kSchoolCount; ++k) {
            finalChances_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                rules::PassChance(k, s, state::state().Schools[static_cast<std::size_t>(k)]);
        }
    }
}

}  // namespace pelto::sim
