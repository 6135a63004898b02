#pragma once

#include "Invariants.h"
#include "Players.h"

#include "base/Fixed.h"
#include "state/GameState.h"
#include "state/GameView.h"

#include <array>

namespace pelto::sim {

// The students' values as the final screen finds them: after the last
// school day (exam day and ending change no value).
struct FinalValues {
    base::Fixed IQ, Attitude, Motivation;
};
// Each student's chance to pass each school with those values, against
// what the schools asked on exam day.
using SchoolChances = std::array<std::array<double, state::kSchoolCount>, state::kStudentCount>;

// A view with no screen: nothing is drawn, the questions go to a player, and
// the final screen only notes that the game reached its end.
class SimView : public state::GameView {
public:
    explicit SimView(Player& player) : player_(player) {}

    void newGame();
    // Every drawing and question from now on is shown to the checker too.
    void setChecker(InvariantChecker* checker) { checker_ = checker; }
    bool reachedFinal() const { return reachedFinal_; }
    const std::array<FinalValues, state::kStudentCount>& finalValues() const { return finalValues_; }
    const SchoolChances& finalChances() const { return finalChances_; }

    void WriteMessageScroll(const std::string&) override {}
    void WriteMessageScrollKoma(const std::string&) override {}
    void WriteKochoMessage(const std::string& wkTalk, bool) override;
    void WriteStatusLeft(int) override {}
    void WriteStatusRight(int) override {}
    void ShowScoreBoard() override {}
    // Nothing to show, so the count-up is skipped; the points are added all
    // the same.
    void CountScore(std::string_view, int, base::Fixed, int) override {}
    int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) override;
    void Push(int, const std::string&) override {}
    int ChooseStudent(const std::string& wkTitle) override;
    std::string WaitCommand() override;
    // The player answers each question in turn: nothing is ever picked ahead.
    bool CommandPending() override { return false; }
    void DropPendingCommand() override {}
    void ShowActivityBar(bool shown) override;
    void HideSubMenu() override {}
    // Every simulated player keeps the schools he picked the first time.
    bool ConfirmSchools(const std::vector<int>&) override { return true; }
    void Main07Final() override;
    void ShowStartScreen() override {}
    void HideClassList() override {}
    void StartClassroomAnimation() override {}
    void HideScoreBoard(bool) override {}
    // Nothing in a simulated game opens the editor, the history or the
    // screen switch; the random teacher stays away from those menus.
    void OpenEditor(const std::string&) override {}
    void ShowHistory() override {}
    void ShowSettings() override {}
    void ShowGuide() override {}
    bool ToggleDisplay() override { return false; }
    bool PlayWave(int, const std::string&, int) override { return true; }
    void PlayMusic(const std::string&, int) override {}
    void StopMusic() override {}

protected:
    void drawStudent(int f, const std::string& wkType) override;
    void drawScore() override;

private:
    // Shows the player the classroom as drawn, with the reference page he
    // can leaf to, before he answers.
    void showScreen();

    Player& player_;
    teacher::VisibleClassroom screen_;
    // The desks as last drawn, and which of them the player has not seen yet.
    std::array<teacher::DrawnDesk, state::kStudentCount> desks_;
    std::array<bool, state::kStudentCount> unseen_{};
    InvariantChecker* checker_ = nullptr;
    int games_ = 0;
    bool reachedFinal_ = false;
    std::array<FinalValues, state::kStudentCount> finalValues_{};
    SchoolChances finalChances_{};
};

}  // namespace pelto::sim
