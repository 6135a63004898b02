#pragma once

#include "app/Program.h"
#include "platform/Clock.h"
#include "platform/screen/Control.h"
#include "platform/screen/headless/HeadlessWindow.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace pelto::shots {

// What the game shows when it waits for the player, read from the screen
// the way a player reads it: whatever lies on top decides.
enum class Waiting {
    StartScreen,    // the class list with the start menu
    ContextMenu,    // "どうする" popped up over the class list
    HistoryScreen,  // the ranking
    FinalScreen,    // the final evaluation with its "閉じる"
    PushPrompt,     // "押して下さい", wide or big
    StudentChoice,  // the banner asking for a student
    SubMenu,        // a sub-menu with choices to click
    CareerPage,     // the career choice's page: a school, or the review
    DayMenu,        // the activity bar
    Nothing,        // none of these: a wait the player cannot answer
};
const char* waitingName(Waiting waiting);

// Whether a control and every control it lies in are shown.
bool shownOnScreen(const platform::Control& control);

// One activity of the script: the activity button (named by the start of
// its tooltip, as the player sees it: "黒板", "本", ...), the answers to the
// sub-menus it opens (a choice's caption, the caption's start before "(",
// or "#n" for the n-th choice from 0) and the student it picks, if any.
struct ScriptedActivity {
    std::string command;
    std::vector<std::string> answers;
    int student = 0;
};

// A whole game as a player would play it: which class row to start, the
// difficulty, the activities of the first day in order, then those of every
// later day (each day starts the list again and repeats it while minutes
// remain), the schools picked at the career choice (student by student,
// the list repeated when short), and
// whether to look at the history after the game before quitting.
struct PlayScript {
    int classRow = 1;
    std::string difficulty = "初級";
    std::vector<ScriptedActivity> firstDay;
    std::vector<ScriptedActivity> laterDays;
    std::vector<int> schools = {2};
    // Games played one after the other, a day apart, before the history.
    int games = 1;
    bool openHistoryAfterGame = true;
    // The keyboard instead of the mouse: the arrow keys and 1 on the start
    // screen, F1..F8 for the activities, 1..9 for sub-menu lines and
    // students, Enter and Space at the prompts, Enter or Backspace to close.
    bool keysOnly = false;
};
// A game of the first shipped class that visits every kind of screen and
// keeps the class keen enough to come every morning.
PlayScript standardScript();

// Plays the real program on the headless window with the mouse and the Space
// key only (or with the keyboard alone, PlayScript::keysOnly): whenever the screen waits for input and none is queued, it looks
// at what is shown and clicks the middle of the button to answer (checking
// that nothing covers it), or presses Space at a push prompt every other
// time. Each wait first gets one empty round so the screen shows what it
// has pending, and virtual time moves on a little, as while a player looks.
// After the game (and the history, if asked) it presses Escape: the
// program's run() returns.
//
// Anything it cannot answer throws std::runtime_error out of the program's
// wait, naming what was on the screen.
class ScreenPlayer {
public:
    ScreenPlayer(platform::HeadlessWindow& window, platform::VirtualClock& clock, app::Program& program,
                 PlayScript script);
    ~ScreenPlayer();
    ScreenPlayer(const ScreenPlayer&) = delete;
    ScreenPlayer& operator=(const ScreenPlayer&) = delete;

    // Called at every wait once the screen has settled, before the answer:
    // it may look (save the frame) or queue input of its own and return true,
    // and then the player leaves this round to it.
    std::function<bool(Waiting)> BeforeAnswer;

    Waiting waiting();
    // Clicks the middle of a shown control, after checking that it is the
    // control the mouse would hit there.
    void clickOn(platform::Control& target, const std::string& what);
    // The same at (x, y) of the control.
    void clickAt(platform::Control& target, int x, int y, const std::string& what);

    // The game this player meets is resumed at that school day with that
    // many of its activities done: the script goes on from there.
    void resumesAt(int schoolDay, int activitiesDone);

    // Activities chosen since this day's morning, and the school day (1 the
    // first) of the game in progress.
    int activitiesToday() const { return activitiesToday_; }
    int schoolDay() const { return schoolDay_; }
    bool finalScreenSeen() const { return finalSeen_; }
    int gamesFinished() const { return gamesFinished_; }
    bool historySeen() const { return historySeen_; }
    // Escape was pressed on the start screen after the game.
    bool quit() const { return quit_; }
    int answers() const { return answered_; }

private:
    void idle();
    void answer(Waiting waiting);
    void answerStartScreen();
    void answerSubMenu();
    void answerCareerPage();
    void answerDayMenu();
    // The line of the waiting sub-menu the script answers with.
    int scriptedLine();
    void pushSpace();
    void press(int key);
    const ScriptedActivity& nextActivity();
    void followDays();
    [[noreturn]] void fail(const std::string& why);

    platform::HeadlessWindow& window_;
    platform::VirtualClock& clock_;
    app::Program& program_;
    PlayScript script_;

    bool settled_ = false;
    int answered_ = 0;
    int pushes_ = 0;
    int careerChoices_ = 0;
    bool gameStarted_ = false;
    bool finalSeen_ = false;
    int gamesFinished_ = 0;
    bool historySeen_ = false;
    bool quit_ = false;
    int schoolDay_ = 0;
    int activitiesToday_ = 0;
    std::size_t nextActivity_ = 0;
    int resumeDay_ = 0;
    int resumeActivities_ = 0;
    std::deque<std::string> pendingAnswers_;
    int pendingStudent_ = 0;
};

}  // namespace pelto::shots
