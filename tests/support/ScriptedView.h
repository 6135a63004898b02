#pragma once

#include "state/GameView.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::testing {

// Thrown when the game asks for an activity command after the script's last
// one: the normal way for a scripted game to stop where the test wants.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("the script has no more answers") {}
};

// A view that answers the game from a script and records what it showed, so
// tests read like the game: answer("黒板・授業", "基礎"). A question the
// script did not expect fails the test, naming the title and the choices.
//
// The log holds one line per thing shown:
//   "scroll: <text>"   "koma: <text>"   "kocho: <text>"
//   "student <f> <mode>: <Msg>"   "menu <title>: <choice>"   "push <n> <caption>"
//   "choose <title>: <index>"   "command <word>"   "wave <slot> <file> <pitch>"
//   "music <file>"   "stop music"   "score"   "left <page>"   "right <page>"
//   "final"   "start screen: <the loaded class rows joined by " / ">"   "hide class list"   "animation"
//   "show score board"   "hide score board"   "hide score board, keep panel"
//   "editor <file>"   "history"   "toggle display"   "escape"
class ScriptedView : public state::GameView {
public:
    static constexpr std::string_view kCancel = "<cancel>";

    ScriptedView& answer(std::string title, std::string choice);
    ScriptedView& cancel(std::string title) { return answer(std::move(title), std::string(kCancel)); }
    ScriptedView& choose(int student, std::string title = "");
    ScriptedView& command(std::string word);
    // Push prompts are answered at once unless the test asks to see them in
    // the script; either way they are logged.
    ScriptedView& push();
    // The player presses Escape at the next wait of any kind: that wait
    // throws state::ExitRequested, as the window does.
    ScriptedView& escape();
    void setStrictPushes(bool strict) { strictPushes_ = strict; }

    const std::vector<std::string>& log() const { return log_; }
    // The log lines that start with prefix, with the prefix removed.
    std::vector<std::string> lines(std::string_view prefix) const;
    bool scriptDone() const { return script_.empty(); }
    // The score board and the right score panel as last drawn (full-width
    // texts; the board is empty until a labelled count), and how many
    // counting steps were drawn. Counting is not logged line by line.
    std::string boardText() const;
    std::string totalText() const;
    long scoreSteps() const { return scoreSteps_; }
    std::size_t answersLeft() const { return script_.size(); }

    void WriteMessageScroll(const std::string& wkMsg) override;
    void WriteMessageScrollKoma(const std::string& wkMsg) override;
    void WriteKochoMessage(const std::string& wkTalk, bool Skip) override;
    void WriteStatusLeft(int wkOpt) override;
    void WriteStatusRight(int wkOpt) override;
    int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) override;
    void Push(int Up0Down1, const std::string& wkStr) override;
    int ChooseStudent(const std::string& wkTitle) override;
    std::string WaitCommand() override;
    // The script answers each question in turn: nothing is ever picked ahead.
    bool CommandPending() override { return false; }
    void DropPendingCommand() override {}
    void ShowActivityBar(bool shown) override;
    void HideSubMenu() override {}
    void Main07Final() override;
    void ShowStartScreen() override;
    void HideClassList() override;
    void StartClassroomAnimation() override;
    void HideScoreBoard(bool withPanel) override;
    void ShowScoreBoard() override;
    void CountScore(std::string_view label, int digits, base::Fixed from, int points) override;
    void OpenEditor(const std::string& classFile) override;
    void ShowHistory() override;
    void ShowSettings() override;
    void ShowGuide() override;
    bool ToggleDisplay() override;
    bool PlayWave(int slot, const std::string& file, int pitch) override;
    void PlayMusic(const std::string& file, int repeats) override;
    void StopMusic() override;

protected:
    void drawStudent(int f, const std::string& wkType) override;
    void drawScore() override;

private:
    enum class Kind { Menu, Student, Command, Push, Escape };
    struct Answer {
        Kind kind;
        std::string title;  // menu title or student-choice prompt ("" = any)
        std::string value;  // menu choice, student index or command word
    };

    // Takes the next answer, which must be of `kind`; anything else fails
    // the test with `question` and stops the game.
    Answer take(Kind kind, const std::string& question);
    [[noreturn]] void unexpected(const std::string& question);
    // Throws ExitRequested when the script's next answer is an Escape.
    void escapeIfPressed();

    std::deque<Answer> script_;
    std::vector<std::string> log_;
    bool strictPushes_ = false;
    std::string boardLabel_;
    int boardDigits_ = 0;
    int boardCount_ = 0;
    base::Fixed scoreTotal_;
    long scoreSteps_ = 0;
};

}  // namespace pelto::testing
