#include "view/MainWindow.h"

#include "state/ClassList.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "days/StartUp.h"
#include "platform/screen/Display.h"
#include "platform/screen/Input.h"
#include "view/ScreenButtons.h"

#include <utility>

namespace pelto::view {
namespace {

constexpr int kIdleAnimationMs = 1000;

const std::vector<std::string> kStartMenu = {"開　　始", "編　　集", "履　　歴", "画　　面", "終　　了",
                                             "設　　定", "遊 び 方"};
constexpr int kStartMenuEdit = 1;

// The classroom picture goes under the screen before any part is built: the
// parts copy the background beneath them.
platform::Screen& withClassroom(platform::Screen& screen, const PictureStore& pictures) {
    screen.root().surface() = pictures["Classroom"];
    return screen;
}

// A line of the message log that only the log holds.
std::string logNote(const std::string& what, const std::string& answer) { return "［" + what + "］" + answer; }

}  // namespace

MainWindow::MainWindow(platform::Screen& screen, const PictureStore& pictures, platform::Sound* sound)
    : screen_(withClassroom(screen, pictures)),
      sound_(sound),
      context_{screen, font_, pictures, selection_, sound, {}},
      dayMenu_(context_),
      score_(context_),
      info_(context_),
      subMenu_(context_),
      push_(context_, info_),
      scroller_(context_),
      kocho_(context_, scroller_),
      desks_(context_),
      choice_(context_, desks_),
      career_(context_, desks_),
      log_(context_, scroller_),
      guide_(context_),
      classList_(context_),
      history_(pictures["picBtnLR"]),
      final_(context_),
      settings_(context_) {
    context_.writeMessage = [this](const std::string& line) { scroller_.WriteMessageScroll(line); };
    scroller_.control().WheelTurned = [this](int notches) {
        if (logReachable()) log_.turnWheel(notches);
    };
    // The window has no title bar: the classroom picture itself moves it.
    screen_.root().setDragsWindow(true);
    screen_.setKeyPreview([this](int key, bool down) { return keyPreview(key, down); });
    animation_.setInterval(kIdleAnimationMs);
    animation_.setOnTick([this] { desks_.animate(); });
    dayMenu_.show(false);
    wireStartScreen();
}

MainWindow::~MainWindow() { screen_.setKeyPreview({}); }

void MainWindow::wireStartScreen() {
    screen_.root().addChild(classList_);
    classList_.place(platform::rectAt(8, 8, 781, 339));
    classList_.setVisible(false);
    classList_.ShowMessage = [this](const std::string& line) { scroller_.WriteMessageScroll(line); };
    classList_.EditEnabled = [this](bool on) { subMenu_.setChoiceEnabled(kStartMenuEdit, on); };
    classList_.StartClass = [this] { pendingStartCommand_ = days::kStartGame; };
    classList_.EditClass = [this] { pendingStartCommand_ = days::kEditClass; };
    subMenu_.ClassListVisible = [this] { return classList_.visible(); };
    subMenu_.StartMenuChoice = [this](int index) { pendingStartCommand_ = index; };

    screen_.root().addChild(history_);
    history_.ShowFinalScreen = [this](const state::FinishedGame& game) { final_.Main07Final(game, false); };
    history_.Closed = [this] {
        StopMusic();
        screen_.requestPresent();
    };

    final_.Closed = [this](bool afterGame) {
        if (afterGame) restartPending_ = true;
        screen_.requestPresent();
    };
}

// The main window sees every key first: Space answers a push prompt
// wherever the focus is. Escape gets here only while the editor is up (the
// screen quits on it everywhere else), and goes to the editor.
//
// Beside the mouse the whole game plays with keys: Enter answers a push
// prompt like Space, 1..9 and Backspace answer a waiting sub-menu (the start
// menu too), 1..6 and Backspace the student choice, 1..5 the career page's
// schools and 1..2 its review, F9 the guide (on the start screen only
// once 遊び方 opened it), F10 the message log, F1..F8 take the
// activities, the arrow keys choose a class in the start screen's list,
// Enter or Backspace close the final screen and Tab turns its page, and in
// the history the arrow keys choose a game, Enter opens it, Tab shows the
// chart of the scores and Backspace closes the history. None
// of them reaches the class editor.
bool MainWindow::keyPreview(int key, bool down) {
    using namespace platform::Key;
    if (!down) return false;
    if (key == Space || key == Enter) selection_.PushHit = true;
    if (editorUp_ && editorUp_()) return key == Escape && editorEscape_ && editorEscape_();

    bool close = key == Enter || key == Backspace;
    if (final_.control().visible()) {
        if (key == Tab) return clickByKey(final_.pageButton());
        return close && (clickByKey(final_.closeButton(1)) || clickByKey(final_.closeButton(0)));
    }
    if (history_.visible()) return history_.pickByKey(key);
    if (settings_.visible()) return settings_.pickByKey(key);
    if ((guide_.isOpen() || !classList_.visible()) && guide_.pickByKey(key)) return true;
    if (logReachable() && log_.pickByKey(key)) return true;
    if (subMenu_.pickByKey(key) || choice_.pickByKey(key) || career_.pickByKey(key)) return true;
    // The wide push prompt lies over the bar while it waits.
    if (!push_.button(0).visible() && dayMenu_.pickByKey(key)) return true;
    if ((key == Up || key == Down) && classList_.visible()) {
        screen_.setFocus(&classList_.grid().listSurface());
    }
    return false;
}

bool MainWindow::logReachable() {
    return !(editorUp_ && editorUp_()) && !final_.control().visible() && !history_.visible() && !settings_.visible() &&
           !classList_.visible();
}

void MainWindow::runStartScreen() {
    for (;;) {
        screen_.pumpWait([this] { return restartPending_ || pendingStartCommand_.has_value(); });
        runPendingCommand();
    }
}

bool MainWindow::runPendingCommand() {
    if (restartPending_) {
        restartPending_ = false;
        days::EndAndRestart();
        return true;
    }
    if (!pendingStartCommand_) return false;
    int command = *pendingStartCommand_;
    pendingStartCommand_.reset();
    days::MainMenu(command);
    return true;
}

void MainWindow::WriteMessageScroll(const std::string& wkMsg) {
    scroller_.WriteMessageScroll(wkMsg);
}

void MainWindow::WriteMessageScrollKoma(const std::string& wkMsg) {
    scroller_.WriteMessageScrollKoma(wkMsg);
}

void MainWindow::WriteKochoMessage(const std::string& wkTalk, bool Skip) { kocho_.WriteKochoMessage(wkTalk, Skip); }

void MainWindow::WriteStatusLeft(int wkOpt) { info_.WriteStatusLeft(wkOpt); }

void MainWindow::WriteStatusRight(int wkOpt) { kocho_.WriteStatusRight(wkOpt); }

void MainWindow::ShowScoreBoard() { score_.ShowScoreBoard(); }

void MainWindow::CountScore(std::string_view label, int digits, base::Fixed from, int points) {
    score_.CountScore(label, digits, from, points);
}

// The log keeps what the player chose, which the scroller does not say.
int MainWindow::MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) {
    const int chosen = subMenu_.MakeSubMenu(wkTitle, Vr, NoCancel, false);
    if (chosen >= 0 && chosen < static_cast<int>(Vr.size())) scroller_.note(logNote(wkTitle, Vr[static_cast<std::size_t>(chosen)]));
    return chosen;
}

void MainWindow::Push(int Up0Down1, const std::string& wkStr) { push_.Push(Up0Down1, wkStr); }

int MainWindow::ChooseStudent(const std::string& wkTitle) {
    const int chosen = choice_.ChooseStudent(wkTitle);
    if (chosen >= 0) scroller_.note(logNote(wkTitle.empty() ? "生徒" : wkTitle, state::studentAt(chosen).Name));
    return chosen;
}

int MainWindow::ChooseSchool(int f) {
    const int k = career_.ChooseSchool(f);
    scroller_.note(logNote(state::studentAt(f).Name + "の進学校", state::SchoolNames[static_cast<std::size_t>(k)]));
    return k;
}

bool MainWindow::ConfirmSchools(const std::vector<int>& schools) { return career_.ConfirmSchools(schools); }

// The day loop waits here for an activity: the sub-menu of the last one is
// put away and the bar shown. A word clicked while the last activity was
// still asking is taken at once.
std::string MainWindow::WaitCommand() {
    dayMenu_.show(true);
    subMenu_.hide();
    context_.waitUntil([this] { return !selection_.PendingCommand.empty(); });
    return std::exchange(selection_.PendingCommand, {});
}

bool MainWindow::CommandPending() { return !selection_.PendingCommand.empty(); }

void MainWindow::DropPendingCommand() { selection_.PendingCommand.clear(); }

void MainWindow::ShowActivityBar(bool shown) { dayMenu_.show(shown); }

void MainWindow::HideSubMenu() {
    subMenu_.hide();
    // The screen catches up (due timers, a pending frame) but takes no
    // input: what the player does now is for the next question.
    screen_.pump([] { return true; });
}

void MainWindow::Main07Final() { final_.Main07Final(state::finishedGame(), true); }

void MainWindow::ShowStartScreen() {
    final_.hide();
    history_.setVisible(false);
    dayMenu_.show(false);
    classList_.showClasses(state::LoadedClasses());
    subMenu_.MakeSubMenu("どうしますか?", kStartMenu, true, true);
    subMenu_.setChoiceEnabled(kStartMenuEdit, state::SelectedClassEditable());
    screen_.requestPresent();
}

// Shown at once: the principal's first lines redraw only his own panel,
// and the list would stay on the window around it until the next event.
void MainWindow::HideClassList() {
    classList_.menu().close();
    classList_.setVisible(false);
    subMenu_.hide();
    screen_.present();
}

void MainWindow::StartClassroomAnimation() {
    if (!animation_.enabled()) animation_.setEnabled(true);
}

void MainWindow::HideScoreBoard(bool withPanel) { score_.HideScoreBoard(withPanel); }

void MainWindow::attachEditor(std::function<bool(const std::string&)> open, std::function<bool()> isUp,
                              std::function<bool()> escape) {
    openEditor_ = std::move(open);
    editorUp_ = std::move(isUp);
    editorEscape_ = std::move(escape);
}

void MainWindow::OpenEditor(const std::string& classFile) {
    if (openEditor_ && openEditor_(classFile)) screen_.requestPresent();
}

// The editor works on the class selected in the list; closing it shows the
// list again with what was saved.
void MainWindow::editorClosed() {
    classList_.LoadClass();
    screen_.requestPresent();
}

void MainWindow::ShowHistory() {
    if (history_.LoadLogList()) screen_.requestPresent();
}

// The page lies over the class list or the classroom until it is closed.
void MainWindow::ShowSettings() {
    settings_.open();
    context_.waitUntil([this] { return !settings_.visible(); });
}

void MainWindow::ShowGuide() {
    guide_.open();
    context_.waitUntil([this] { return !guide_.isOpen(); });
}

bool MainWindow::ToggleDisplay() {
    return platform::ToggleDisplay(screen_.window(), state::state().Settings.FullScreen, state::state().Settings.Size);
}

bool MainWindow::PlayWave(int slot, const std::string& file, int pitch) {
    return context_.playWave(slot, file, pitch);
}

void MainWindow::PlayMusic(const std::string& file, int repeats) {
    music_ = file;
    musicRepeats_ = repeats;
    if (sound_) sound_->PlayMusic(file, repeats);
}

void MainWindow::StopMusic() {
    music_.clear();
    if (sound_) sound_->StopMusic();
}

state::ScreenLook MainWindow::Look() const {
    state::ScreenLook look;
    look.infoPage = info_.page();
    look.kochoPage = kocho_.page();
    look.kochoSaid = kocho_.said();
    look.lines = scroller_.lines();
    // Only a piece that still plays: one that played to its end stays
    // silent in the resumed game.
    if (!sound_ || sound_->MusicPlaying()) {
        look.music = music_;
        look.musicRepeats = musicRepeats_;
    }
    return look;
}

// The classroom of a resumed game, drawn from the state and the look; the
// piece of music that was playing starts again from its beginning, and with
// none nothing plays.
void MainWindow::ShowLook(const state::ScreenLook& look) {
    final_.hide();
    history_.setVisible(false);
    HideClassList();
    dayMenu_.show(false);
    drawClassroom();
    kocho_.showAgain(look.kochoSaid, look.kochoPage);
    info_.WriteStatusLeft(look.infoPage);
    scroller_.showLines(look.lines);
    if (look.music.empty()) {
        StopMusic();
    } else {
        PlayMusic(look.music, look.musicRepeats);
    }
    screen_.present();
}

void MainWindow::ShowClassroom() {
    drawClassroom();
    screen_.present();
}

void MainWindow::drawClassroom() {
    for (int i = 0; i < StudentDesks::kCount; ++i) desks_.drawQuietly(i);
    WriteScore();
}

void MainWindow::drawStudent(int f, const std::string& wkType) {
    desks_.draw(f, wkType);
    // A test's score shows on the desk only until the next drawing.
    if (wkType == "テスト") {
        const state::Student& s = state::studentAt(f);
        scroller_.note(logNote(s.Name, "テスト" + std::to_string(s.TestScore) + "点"));
    }
}

void MainWindow::drawScore() { score_.drawDayStatus(); }

}  // namespace pelto::view
