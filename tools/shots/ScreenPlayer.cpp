/*
 * Plays the game from inside its own input waits: the window's idle handler calls idle(), which
 * moves virtual time on and, every other call, reads the screen with waiting() and replies through
 * answer(). The day menu's answer fills pendingAnswers_ and pendingStudent_, which the sub-menu
 * and student answers then draw on, so one activity spans several waits. Clicks go through
 * clickAt(), which checks the target first, and whatever cannot be answered ends in fail(), which
 * throws.
 */
#include "ScreenPlayer.h"

#include "state/GameState.h"
#include "base/Numbers.h"
#include "days/StartUp.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "view/MainWindow.h"
#include "widgets/UcButton.h"

#include <algorithm>
#include <stdexcept>

namespace pelto::shots {
namespace {

// How long the player looks at each wait before answering; the classroom's
// idle animation runs meanwhile.
constexpr double kLookSeconds = 0.25;
// A whole game takes a few hundred answers; this many means it never ends.
constexpr int kMostAnswers = 5000;

// Climbs from the control hit through its parents, so a hit on a child of the target counts too. A
// null hit gives false.
bool isWithin(const platform::Control* hit, const platform::Control& target) {
    for (const platform::Control* c = hit; c != nullptr; c = c->parent()) {
        if (c == &target) return true;
    }
    return false;
}

// A script answer names a choice: "#n", the caption, or its start before "(".
bool answerNames(const std::string& answer, int index, const std::string& caption) {
    // Numbers count from 0, so "#1" names the second shown choice. Otherwise "5分" matches both
    // "5分" and a caption such as "5分(x)"; without a "(" the whole caption is compared.
    if (answer.starts_with('#')) return base::readWholeNumber(answer.substr(1)) == index;
    return caption == answer || caption.substr(0, caption.find('(')) == answer;
}

}  // namespace

bool shownOnScreen(const platform::Control& control) {
    for (const platform::Control* c = &control; c != nullptr; c = c->parent()) {
        if (!c->visible()) return false;
    }
    return true;
}

const char* waitingName(Waiting waiting) {
    switch (waiting) {
        case Waiting::StartScreen: return "the start screen";
        case Waiting::ContextMenu: return "the class list's menu";
        case Waiting::HistoryScreen: return "the history screen";
        case Waiting::FinalScreen: return "the final screen";
        case Waiting::PushPrompt: return "a push prompt";
        case Waiting::StudentChoice: return "the student choice";
        case Waiting::SubMenu: return "a sub-menu";
        case Waiting::CareerPage: return "the career page";
        case Waiting::DayMenu: return "the day menu";
        case Waiting::Nothing: break;
    }
    return "nothing to answer";
}

PlayScript standardScript() {
    PlayScript script;
    // Answers are used in order, one per sub-menu: テスト picks 個人, then the second line, then
    // student 2, counted from 0. Where no student is given, it is 0.
    script.firstDay = {
        {"黒板", {"基礎", "要点のみ写させる"}},
        {"テスト", {"個人", "#1"}, 2},
        {"面接", {"#1"}, 4},
        {"語る", {"将来の事", "優しく"}},
        {"本", {"先生が読む", "感動する本"}},
        {"プリント", {"応用", "１枚", "ふつう"}},
        {"休憩", {"5分"}},
    };
    // A moving book read aloud keeps a class keen like nothing else; dense
    // handouts and short breaks in between keep it learning.
    script.laterDays = {
        {"本", {"先生が読む", "感動する本"}},
        {"プリント", {"応用", "１枚", "ビッシリ"}},
        {"本", {"先生が読む", "感動する本"}},
        {"休憩", {"5分"}},
    };
    // Read in turn and started again at the end: the seventh choice takes 2 again.
    script.schools = {2, 1, 2, 3, 1, 2};
    return script;
}

ScreenPlayer::ScreenPlayer(platform::HeadlessWindow& window, platform::VirtualClock& clock, app::Program& program,
                           PlayScript script)
    : window_(window), clock_(clock), program_(program), script_(std::move(script)) {
    // The handler holds this, so the player must stay at one address while it is installed.
    window_.setIdleHandler([this] { idle(); });
}

// The window is only referenced and can outlive the player; clearing the handler keeps it from
// calling a destroyed object.
ScreenPlayer::~ScreenPlayer() { window_.setIdleHandler({}); }

// The order of the tests decides when several controls are shown at once: the context menu comes
// before the class list it lies over, and the day menu comes last.
Waiting ScreenPlayer::waiting() {
    view::MainWindow& main = program_.mainWindow();
    if (shownOnScreen(main.finalScreen().control())) return Waiting::FinalScreen;
    if (shownOnScreen(main.history())) return Waiting::HistoryScreen;
    if (shownOnScreen(main.classList().menu())) return Waiting::ContextMenu;
    if (shownOnScreen(main.classList())) return Waiting::StartScreen;
    for (int k : {0, 1}) {
        if (shownOnScreen(main.pushPrompts().button(k))) return Waiting::PushPrompt;
    }
    if (shownOnScreen(main.studentChoice().banner())) return Waiting::StudentChoice;
    if (shownOnScreen(main.careerPage().control())) return Waiting::CareerPage;
    if (shownOnScreen(main.subMenu().control())) {
        // A sub-menu without a choice that is both shown and enabled does not count as waiting,
        // and the day menu is tried next. choice(k) returning null ends the loop.
        for (int k = 0; widgets::UcButton* b = main.subMenu().choice(k); ++k) {
            if (shownOnScreen(*b) && b->enabled()) return Waiting::SubMenu;
        }
    }
    if (shownOnScreen(main.dayMenu().control())) return Waiting::DayMenu;
    return Waiting::Nothing;
}

void ScreenPlayer::clickOn(platform::Control& target, const std::string& what) {
    clickAt(target, target.width() / 2, target.height() / 2, what);
}

// x and y arrive relative to the target and become screen coordinates: x 30 in a control at screen
// x 100 clicks at 130. The hit test must use these final coordinates, since it asks what lies
// there on the whole screen.
void ScreenPlayer::clickAt(platform::Control& target, int x, int y, const std::string& what) {
    if (!shownOnScreen(target)) fail(what + " is not shown");
    x += target.screenX();
    y += target.screenY();
    if (!isWithin(program_.screen().controlAt(x, y), target)) {
        fail(what + " is covered by another control at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
    window_.click(x, y);
}

// Reads the screen again, so the message names what is shown at the moment of failure.
void ScreenPlayer::fail(const std::string& why) {
    throw std::runtime_error("at " + std::string(waitingName(waiting())) + " (school day " +
                             std::to_string(schoolDay_) + ", answer " + std::to_string(answered_) + "): " + why);
}

// The wait has nothing queued. The first round only lets time pass and the
// screen show what it has pending; the second answers.
void ScreenPlayer::idle() {
    clock_.advance(kLookSeconds);
    settled_ = !settled_;
    if (!settled_) return;
    // Rounds that BeforeAnswer takes over count as well, so a handler that keeps returning true
    // also runs into this limit.
    if (++answered_ > kMostAnswers) fail("the game does not end");
    // Must come before BeforeAnswer and answer(), which rely on the current school day and
    // activity count.
    followDays();
    Waiting now = waiting();
    if (now == Waiting::Nothing) fail("the screen waits for the player but shows nothing to answer");
    if (BeforeAnswer && BeforeAnswer(now)) return;
    answer(now);
}

// What is waiting → what the player clicks.
void ScreenPlayer::answer(Waiting waiting) {
    view::MainWindow& main = program_.mainWindow();
    switch (waiting) {
        case Waiting::StartScreen:
            answerStartScreen();
            break;
        case Waiting::ContextMenu: {
            if (script_.keysOnly) fail("the class list's menu opens only with the mouse");
            widgets::UcButton& start = main.classList().menu().choice(0);
            clickOn(start, "the menu's " + start.caption());
            break;
        }
        case Waiting::HistoryScreen:
            historySeen_ = true;
            if (script_.keysOnly) {
                press(platform::Key::Backspace);
            } else {
                clickOn(main.history().closeButton(), "the history's 閉じる");
            }
            break;
        case Waiting::FinalScreen: {
            finalSeen_ = true;
            ++gamesFinished_;
            if (script_.keysOnly) {
                press(platform::Key::Enter);
                break;
            }
            view::FinalScreen& final = main.finalScreen();
            // If button 1 is hidden, button 0 is taken, and clickOn() fails if that one is hidden
            // too.
            int shown = shownOnScreen(final.closeButton(1)) ? 1 : 0;
            clickOn(final.closeButton(shown), "the final screen's 閉じる");
            break;
        }
        case Waiting::PushPrompt:
            if (script_.keysOnly) {
                // pushes_ goes up once per prompt in either mode, as the second test runs only
                // with the mouse. The first prompt gets Enter or a click, the second Space, and so
                // on.
                press(pushes_++ % 2 == 1 ? platform::Key::Space : platform::Key::Enter);
            } else if (pushes_++ % 2 == 1) {
                pushSpace();
            } else {
                int k = shownOnScreen(main.pushPrompts().button(0)) ? 0 : 1;
                clickOn(main.pushPrompts().button(k), "押して下さい");
            }
            break;
        case Waiting::StudentChoice:
            if (script_.keysOnly) {
                // Student 2 is key "3": keys count from 1, students from 0.
                press('1' + pendingStudent_);
                break;
            }
            clickOn(main.desks().desk(pendingStudent_), "the desk of student " + std::to_string(pendingStudent_));
            break;
        case Waiting::SubMenu:
            answerSubMenu();
            break;
        case Waiting::CareerPage:
            answerCareerPage();
            break;
        case Waiting::DayMenu:
            answerDayMenu();
            break;
        case Waiting::Nothing:
            break;
    }
}

// Comes up several times in a run, and the flags pick the step: start a game, start the next one a
// day later, look at the history, then quit. Each call does one step, so the screen can change
// before the next.
void ScreenPlayer::answerStartScreen() {
    view::MainWindow& main = program_.mainWindow();
    if (!gameStarted_ && script_.keysOnly) {
        // Up selects the first row whatever was highlighted; "1" is "開　　始".
        gameStarted_ = true;
        press(platform::Key::Up);
        // Row 3 takes two Downs from the first row.
        for (int row = 1; row < script_.classRow; ++row) press(platform::Key::Down);
        press('1' + days::kStartGame);
        return;
    }
    if (!gameStarted_) {
        gameStarted_ = true;
        widgets::UCProp& grid = main.classList().grid();
        platform::Control& list = grid.listSurface();
        int line = script_.classRow - grid.StartLine();
        clickAt(list, 40, line * grid.BlockHeight() + grid.BlockHeight() / 2,
                "row " + std::to_string(script_.classRow) + " of the class list");
        return;
    }
    if (!finalSeen_) fail("the game ended without its final screen");
    if (gamesFinished_ < script_.games) {
        // The next game, on the next day.
        constexpr double kDaySeconds = 24 * 60 * 60;
        clock_.advance(kDaySeconds);
        // With the flag cleared, the call below takes one of the two starting branches, which set
        // it again, so it goes only one level deep.
        gameStarted_ = false;
        answerStartScreen();
        return;
    }
    if (script_.openHistoryAfterGame && !historySeen_) {
        widgets::UcButton* history = main.subMenu().choice(days::kShowHistory);
        // The history line is found by its index; the caption check catches a menu whose lines
        // have moved.
        if (history == nullptr || history->caption() != "履　　歴") fail("the start menu has no 履　　歴");
        if (script_.keysOnly) {
            press('1' + days::kShowHistory);
        } else {
            clickOn(*history, "the start menu's " + history->caption());
        }
        return;
    }
    quit_ = true;
    window_.keyDown(platform::Key::Escape);
}

void ScreenPlayer::answerSubMenu() {
    int line = scriptedLine();
    if (script_.keysOnly) {
        press('1' + line);
        return;
    }
    // scriptedLine() counts shown choices while choice() counts them all; both agree only because
    // no hidden line comes before a shown one.
    widgets::UcButton& chosen = *program_.mainWindow().subMenu().choice(line);
    clickOn(chosen, "the choice " + chosen.caption());
}

// The script's school for the student being chosen; the review is kept.
void ScreenPlayer::answerCareerPage() {
    view::CareerPage& page = program_.mainWindow().careerPage();
    int line = 0;
    if (!page.reviewing() && !script_.schools.empty()) {
        // The counter runs on across games and skips the review, so a second game continues the
        // list where the first stopped.
        int school = script_.schools[static_cast<std::size_t>(careerChoices_++) % script_.schools.size()];
        line = std::clamp(school, 0, state::kSchoolCount - 1);
    }
    if (script_.keysOnly) {
        press('1' + line);
        return;
    }
    clickOn(page.row(line), "the career page's " + page.row(line).caption());
}

// A waiting menu shows its lines from the first on.
int ScreenPlayer::scriptedLine() {
    view::SubMenu& menu = program_.mainWindow().subMenu();
    std::vector<widgets::UcButton*> choices;
    for (int k = 0; widgets::UcButton* b = menu.choice(k); ++k) {
        if (shownOnScreen(*b)) choices.push_back(b);
    }
    auto pick = [&](const std::string& answer) {
        for (std::size_t k = 0; k < choices.size(); ++k) {
            if (answerNames(answer, static_cast<int>(k), choices[k]->caption())) return static_cast<int>(k);
        }
        return -1;
    };

    // The difficulty is tried first at every sub-menu and uses up no pending answer. An activity
    // whose choices include that caption would therefore be answered with it.
    int chosen = pick(script_.difficulty);
    if (chosen < 0 && !pendingAnswers_.empty()) {
        chosen = pick(pendingAnswers_.front());
        // A scripted answer that fits no shown choice stops the run instead of falling back to the
        // first line.
        if (chosen < 0) fail("no choice answers \"" + pendingAnswers_.front() + "\"");
        pendingAnswers_.pop_front();
    }
    // A question the script did not foresee: the first choice.
    return std::max(chosen, 0);
}

void ScreenPlayer::answerDayMenu() {
    const ScriptedActivity& activity = nextActivity();
    view::DayMenuBar& bar = program_.mainWindow().dayMenu();
    // rfind from position 0 is a test for the tooltip's start, and the first button that fits
    // wins. k reaches kCount when none does.
    int k = 0;
    while (k < view::DayMenuBar::kCount && bar.button(k).tooltip().rfind(activity.command, 0) != 0) ++k;
    if (k == view::DayMenuBar::kCount) fail("no activity button for " + activity.command);
    // Replaces whatever the previous activity left unanswered, so old answers cannot slip into
    // this one's sub-menus.
    pendingAnswers_.assign(activity.answers.begin(), activity.answers.end());
    pendingStudent_ = activity.student;
    ++activitiesToday_;
    if (script_.keysOnly) {
        // The third button, k 2, is F3.
        press(platform::Key::F1 + k);
    } else {
        clickOn(bar.button(k), "the activity button " + activity.command);
    }
}

void ScreenPlayer::pushSpace() { press(platform::Key::Space); }

void ScreenPlayer::press(int key) {
    window_.keyDown(key);
    window_.keyUp(key);
}

// Day 0, before a game is counted, also uses the first day's list. The modulo repeats the list:
// with seven activities the eighth is the first again. The reference points into script_, so it
// holds while the script is unchanged.
const ScriptedActivity& ScreenPlayer::nextActivity() {
    const std::vector<ScriptedActivity>& day = schoolDay_ <= 1 ? script_.firstDay : script_.laterDays;
    if (day.empty()) fail("the script has no activity for this day");
    return day[nextActivity_++ % day.size()];
}

// A new school day starts the day's list of activities again. Between
// games the state still holds the last game's days (and those of the last
// class file read for the list): counting starts with the game.
void ScreenPlayer::followDays() {
    const state::ClassState& c = state::state().Class;
    // With 5 days in all and 3 left this gives day 3; a full count left gives day 1.
    int day = gameStarted_ ? c.Days - c.DaysLeft + 1 : 0;
    if (day == schoolDay_) return;
    schoolDay_ = day;
    // On the resumed day both counters start at the activities already done, so with 2 done the
    // script goes on with the third.
    activitiesToday_ = day == resumeDay_ ? resumeActivities_ : 0;
    nextActivity_ = static_cast<std::size_t>(activitiesToday_);
}

// Only notes the position; followDays() applies it when the day changes to schoolDay, so it has to
// be called before that round. Setting gameStarted_ keeps the start screen from starting a new
// game.
void ScreenPlayer::resumesAt(int schoolDay, int activitiesDone) {
    gameStarted_ = true;
    resumeDay_ = schoolDay;
    resumeActivities_ = activitiesDone;
}

}  // namespace pelto::shots
