#pragma once

#include "base/Fixed.h"
#include "state/ScreenLook.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelto::state {

// Everything the game logic shows or asks goes through this interface: the
// classroom window implements it on screen, the tests with a script and the
// simulator with a strategy. The logic never knows which one it talks to.
//
// The waits (MakeSubMenu, Push, ChooseStudent, WaitCommand) block until the
// player answers; a quit request during a wait throws ExitRequested.
//
// A few operations keep game state as part of drawing (a student is clamped
// into bounds before being drawn, a negative score is shown as 0); those are
// done here once, non-virtually, so every implementation behaves alike.
class GameView {
public:
    virtual ~GameView() = default;

    // --- Students (classroom desks, panels, balloons) ---

    // Clamps student f, then draws its desk and panel in mode wkType ("",
    // "登校", "進路", "テスト"), its balloon with Msg and its face.
    void WriteStudent(int f, const std::string& wkType = "");
    // Msg and MsgShown of all six students become "".
    void MessageClear();
    // MessageClear, then every desk redrawn (hides every balloon).
    void MessageClearSet();

    // --- Message scroller ---

    // One line into the message scroller (it may hold the text markup). A
    // line shows kScrollerColumns half-width columns; what is longer is cut
    // off at the window's edge (WriteMessageLines wraps it instead).
    virtual void WriteMessageScroll(const std::string& wkMsg) = 0;
    // A plain text of any length, over as many lines as it needs.
    void WriteMessageLines(std::string_view text);
    // The same line typed out character by character.
    virtual void WriteMessageScrollKoma(const std::string& wkMsg) = 0;

    // --- Principal and panels ---

    // The principal says wkTalk ("" only redraws him at rest). With Skip the
    // line still goes to the scroller with his voice, but his face only moves
    // its mouth once, without waiting.
    virtual void WriteKochoMessage(const std::string& wkTalk, bool Skip = false) = 0;
    // Info panel page 0..2, or -1 to redraw the current page.
    virtual void WriteStatusLeft(int wkOpt) = 0;
    // Principal's panel page 0..2.
    virtual void WriteStatusRight(int wkOpt) = 0;
    // Redraws the day status from DaysLeft, MinutesLeft and Score, after
    // updating ClockHours and ClockMinutes and lifting a negative Score to 0.
    void WriteScore();

    // --- Score counting (ScorePlus) ---

    // Shows the score board (lower left) and the right score panel, which
    // covers the day status, on top.
    virtual void ShowScoreBoard() = 0;
    // The counting display of ScorePlus: the board counts `points` up from
    // 0 under `label` (zero-padded to `digits`; an empty label leaves the
    // board as it is) while the right panel's total climbs from `from`, one
    // point per step. A view with a screen shows every step at the pace of
    // rules::CountUpScore, which does the steps and the waits; a view with
    // no screen has nothing to show and may return at once.
    virtual void CountScore(std::string_view label, int digits, base::Fixed from, int points) = 0;

    // --- Menus and prompts ---

    // Shows a sub-menu and waits: the chosen index from 0, or -1 on cancel.
    virtual int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr,
                            bool NoCancel = false) = 0;
    // Shows a push button (0 the wide bar over the activity bar, 1 the big
    // panel) and waits for it.
    virtual void Push(int Up0Down1 = 0, const std::string& wkStr = "押して下さい") = 0;
    // Lets the player pick a student with the mouse: 0..5, or -1 on cancel.
    virtual int ChooseStudent(const std::string& wkTitle) = 0;
    // Shows the activity bar and waits until the player has picked an
    // activity, or takes at once the one he picked on the bar while the last
    // activity was still asking (the click cancelled its question); returns
    // its word, which is then no longer pending.
    virtual std::string WaitCommand() = 0;
    // Whether an activity picked on the bar waits for WaitCommand.
    virtual bool CommandPending() = 0;
    // Forgets an activity picked before the day asks what to do next.
    virtual void DropPendingCommand() = 0;
    virtual void ShowActivityBar(bool shown) = 0;
    // Puts away the sub-menu of the last question (it otherwise stays up,
    // showing what was chosen) and lets the screen catch up.
    virtual void HideSubMenu() = 0;

    // --- The career choice ---

    // The school (0..4) the player picks for student f. By default the
    // sub-menu "<name>の進学校は?" of the five schools, asked again until a
    // school is picked; the classroom shows a page of its own instead.
    virtual int ChooseSchool(int f);
    // The review after the sixth pick, before any student answers:
    // true keeps the six schools (はい), false picks them again (やり直す).
    // By default the sub-menu "この進路でよいか".
    virtual bool ConfirmSchools(const std::vector<int>& schools);

    // --- Screens ---

    // Draws the final evaluation screen from the current state.
    virtual void Main07Final() = 0;
    // The start screen: the classroom picture with the class list as
    // LoadClass last read it (state/ClassList.h), the start menu without waiting
    // ("編　　集" disabled until an editable row is selected), the title gone.
    virtual void ShowStartScreen() = 0;
    // Hides the class list and the start menu: a game takes the classroom.
    virtual void HideClassList() = 0;
    // Starts the classroom's one-second idle animation (the first morning).
    virtual void StartClassroomAnimation() = 0;
    // Hides the score board and the right score panel after points counted.
    // Without withPanel only the board goes: the right panel keeps showing
    // the total, as between the students' exam results.
    virtual void HideScoreBoard(bool withPanel = true) = 0;
    // Opens the class editor on a class file (the main window hides).
    virtual void OpenEditor(const std::string& classFile) = 0;
    // Shows the play history and ranking.
    virtual void ShowHistory() = 0;
    // The settings page (設定): returns when the player closed it; every
    // change is in effect and in the settings file by then.
    virtual void ShowSettings() = 0;
    // The guide (遊び方): returns when the player closed it.
    virtual void ShowGuide() = 0;
    // Switches between the window and the 800x600 screen; true when the
    // screen now runs switched.
    virtual bool ToggleDisplay() = 0;

    // --- Sound and music ---

    // Plays a sound file on a slot (0..30), pitched by a voice offset.
    virtual bool PlayWave(int slot, const std::string& file, int pitch = 0) = 0;
    virtual void PlayMusic(const std::string& file, int repeats = 0) = 0;
    virtual void StopMusic() = 0;

    // --- A suspended game ---

    // What the screen shows now beyond the state (a view with no screen has
    // nothing to show).
    virtual ScreenLook Look() const { return {}; }
    // Shows the classroom of a resumed game: every desk, balloon and face
    // from the state, quietly (nobody speaks again), the day status, and
    // the rest from the look.
    virtual void ShowLook(const ScreenLook& /*look*/) {}
    // Shows only the desks and the day status from the state, as ShowLook
    // does: the class and day a suspended game is offered with.
    virtual void ShowClassroom() {}

protected:
    virtual void drawStudent(int f, const std::string& wkType) = 0;
    virtual void drawScore() = 0;
};

// How many half-width characters a line of the message scroller shows (a
// full-width one takes two).
inline constexpr std::size_t kScrollerColumns = 38;

// A plain text cut into lines the scroller shows whole, at character
// boundaries.
std::vector<std::string> ScrollerLines(std::string_view text);

// The career review's question and its two answers, keep and choose again,
// in this order.
inline constexpr std::string_view kCareerReviewTitle = "この進路でよいか";
inline constexpr std::string_view kCareerReviewChoices[2] = {"はい", "やり直す"};

// The view the game logic talks to. Installed by the program's entry (the
// window), by the simulator and by tests.
GameView& view();

class ViewOverride {
public:
    explicit ViewOverride(GameView& replacement);
    ~ViewOverride();
    ViewOverride(const ViewOverride&) = delete;
    ViewOverride& operator=(const ViewOverride&) = delete;

private:
    GameView* previous_;
};

}  // namespace pelto::state
