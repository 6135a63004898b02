#pragma once

#include "state/GameView.h"
#include "platform/screen/Screen.h"
#include "platform/Sound.h"
#include "platform/screen/Timer.h"
#include "view/CareerPage.h"
#include "view/ClassListPanel.h"
#include "view/FinalScreen.h"
#include "view/Guide.h"
#include "view/HistoryScreen.h"
#include "view/InfoPanel.h"
#include "view/KochoPanel.h"
#include "view/MessageLog.h"
#include "view/Menus.h"
#include "view/MessageScroller.h"
#include "view/PictureStore.h"
#include "view/ScoreDisplay.h"
#include "view/SettingsPage.h"
#include "view/StudentChoice.h"
#include "view/StudentDesks.h"
#include "view/UCFont.h"
#include "view/ViewContext.h"

#include <functional>
#include <optional>

namespace pelto::view {

// The classroom: the game's main window on a screen (the real window or the
// headless one). It draws every part of the classroom from the game state
// and answers the game's questions with the player's clicks and keys.
//
// Clicks only set selection values; game code runs from the waits of a game
// in progress or, between games, from runStartScreen: a start-menu choice
// made on the start screen is carried out there, never inside the click.
class MainWindow final : public state::GameView {
public:
    // The screen's root shows the classroom picture; sound may be nullptr.
    MainWindow(platform::Screen& screen, const PictureStore& pictures, platform::Sound* sound);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The start screen's loop: handles events and carries out the start
    // menu's commands (a whole game, the history, the display switch) and the
    // final screen's way back, until the player quits (state::ExitRequested).
    [[noreturn]] void runStartScreen();
    // One round of that loop without waiting: what the player asked for
    // since the last round is carried out. False when nothing was pending.
    bool runPendingCommand();

    // --- state::GameView ---
    void WriteMessageScroll(const std::string& wkMsg) override;
    void WriteMessageScrollKoma(const std::string& wkMsg) override;
    void WriteKochoMessage(const std::string& wkTalk, bool Skip) override;
    void WriteStatusLeft(int wkOpt) override;
    void WriteStatusRight(int wkOpt) override;
    void ShowScoreBoard() override;
    void CountScore(std::string_view label, int digits, base::Fixed from, int points) override;
    int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) override;
    void Push(int Up0Down1, const std::string& wkStr) override;
    int ChooseStudent(const std::string& wkTitle) override;
    std::string WaitCommand() override;
    bool CommandPending() override;
    void DropPendingCommand() override;
    void ShowActivityBar(bool shown) override;
    void HideSubMenu() override;
    int ChooseSchool(int f) override;
    bool ConfirmSchools(const std::vector<int>& schools) override;
    void Main07Final() override;
    void ShowStartScreen() override;
    void HideClassList() override;
    void StartClassroomAnimation() override;
    void HideScoreBoard(bool withPanel) override;
    void OpenEditor(const std::string& classFile) override;
    void ShowHistory() override;
    void ShowSettings() override;
    void ShowGuide() override;
    bool ToggleDisplay() override;
    bool PlayWave(int slot, const std::string& file, int pitch) override;
    void PlayMusic(const std::string& file, int repeats) override;
    void StopMusic() override;
    state::ScreenLook Look() const override;
    void ShowLook(const state::ScreenLook& look) override;
    void ShowClassroom() override;

    // --- The parts, for the program's tools and tests ---
    Selection& selection() { return selection_; }
    UCFont& font() { return font_; }
    DayMenuBar& dayMenu() { return dayMenu_; }
    ScoreDisplay& score() { return score_; }
    InfoPanel& info() { return info_; }
    SubMenu& subMenu() { return subMenu_; }
    PushPrompts& pushPrompts() { return push_; }
    MessageScroller& scroller() { return scroller_; }
    KochoPanel& kocho() { return kocho_; }
    StudentDesks& desks() { return desks_; }
    StudentChoice& studentChoice() { return choice_; }
    CareerPage& careerPage() { return career_; }
    MessageLog& messageLog() { return log_; }
    Guide& guide() { return guide_; }
    ClassListPanel& classList() { return classList_; }
    HistoryScreen& history() { return history_; }
    FinalScreen& finalScreen() { return final_; }
    SettingsPage& settingsPage() { return settings_; }
    ViewContext& context() { return context_; }

    // The class editor lies over the whole window, a screen above the
    // classroom's own: the program owns it and tells the window how to open
    // it on a class file, whether it is up (it takes no keys of the
    // classroom then) and what it does with Escape (true when it used the
    // key), and calls editorClosed when the player left it.
    void attachEditor(std::function<bool(const std::string&)> open, std::function<bool()> isUp,
                      std::function<bool()> escape);
    void editorClosed();

protected:
    void drawStudent(int f, const std::string& wkType) override;
    void drawScore() override;

private:
    void wireStartScreen();
    bool keyPreview(int key, bool down);
    // Whether the message log answers F10 and the wheel: not over the start
    // screen's list, the history, the settings, the final screen or the
    // class editor.
    bool logReachable();
    // The desks and the day status from the state, quietly, not yet shown.
    void drawClassroom();

    platform::Screen& screen_;
    platform::Sound* sound_;
    UCFont font_;
    Selection selection_;
    ViewContext context_;

    // Declared bottom to top: each part adds its controls to the screen when
    // it is built, so this order is the order they overlap in.
    DayMenuBar dayMenu_;
    ScoreDisplay score_;
    InfoPanel info_;
    SubMenu subMenu_;
    PushPrompts push_;
    MessageScroller scroller_;
    KochoPanel kocho_;
    StudentDesks desks_;
    StudentChoice choice_;
    CareerPage career_;
    MessageLog log_;
    Guide guide_;
    ClassListPanel classList_;
    HistoryScreen history_;
    FinalScreen final_;
    SettingsPage settings_;
    std::function<bool(const std::string&)> openEditor_;
    std::function<bool()> editorUp_;
    std::function<bool()> editorEscape_;

    platform::Timer animation_;
    std::optional<int> pendingStartCommand_;
    bool restartPending_ = false;
    std::string music_;  // the piece last started and not stopped (it may have ended)
    int musicRepeats_ = 0;
};

}  // namespace pelto::view
