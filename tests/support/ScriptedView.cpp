/*
 * Plays the player's part in a test from a queue of scripted answers and logs what the game shows.
 * The builder calls append to `script_`, and each question the game asks takes its answer from the
 * front, so answers must be scripted in the order the game will ask. Every wait looks for a
 * scripted Escape first, then hands over an answer of its own kind. An answer that does not fit
 * records a test failure and throws `ScriptEnded`, which unwinds the game instead of letting it
 * play on with a wrong choice.
 */
#include "support/ScriptedView.h"

#include "state/ClassList.h"
#include "state/Exit.h"
#include "state/GameState.h"
#include "rules/Scoring.h"

#include <gtest/gtest.h>

namespace pelto::testing {
namespace {

// The separator goes in only once there is text before it: {"基礎", "応用"} gives "基礎 / 応用", and an
// empty list gives "".
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " / ") + item;
    return text;
}

}  // namespace

// The title must equal the menu's exactly. Unlike in `choose`, an empty title is no wildcard here.
ScriptedView& ScriptedView::answer(std::string title, std::string choice) {
    script_.push_back({Kind::Menu, std::move(title), std::move(choice)});
    return *this;
}

// The index travels as text so that all kinds of answer fit one struct; `ChooseStudent` turns it
// back into a number.
ScriptedView& ScriptedView::choose(int student, std::string title) {
    script_.push_back({Kind::Student, std::move(title), std::to_string(student)});
    return *this;
}

ScriptedView& ScriptedView::command(std::string word) {
    script_.push_back({Kind::Command, "", std::move(word)});
    return *this;
}

ScriptedView& ScriptedView::push() {
    script_.push_back({Kind::Push, "", ""});
    return *this;
}

ScriptedView& ScriptedView::escape() {
    script_.push_back({Kind::Escape, "", ""});
    return *this;
}

// The Escape leaves the queue before the throw, so if the game catches the exit and asks something
// else, the next answer is in front.
void ScriptedView::escapeIfPressed() {
    if (script_.empty() || script_.front().kind != Kind::Escape) return;
    script_.pop_front();
    log_.push_back("escape");
    throw state::ExitRequested();
}

// The prefix should include its separator: "scroll: " yields the bare texts. A shorter prefix can
// match more than one kind of line: "hide score board" also finds the line that keeps the panel
// and returns ", keep panel" for it.
std::vector<std::string> ScriptedView::lines(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : log_) {
        if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
    }
    return found;
}

// `front` is reached only with a non-empty queue, because `unexpected` does not return. The answer
// is copied before `pop_front` destroys it.
ScriptedView::Answer ScriptedView::take(Kind kind, const std::string& question) {
    if (script_.empty() || script_.front().kind != kind) unexpected(question);
    Answer next = script_.front();
    script_.pop_front();
    return next;
}

// Quotes whatever is at the front now, so a caller that has already taken its answer must put that
// answer into `question` itself. `ADD_FAILURE` only records the failure; the throw is what stops
// the game.
void ScriptedView::unexpected(const std::string& question) {
    std::string expected = script_.empty() ? "the end of the script" : "the script's next answer \"" +
                                                                          script_.front().title + "\" → \"" +
                                                                          script_.front().value + "\"";
    ADD_FAILURE() << "The game asked " << question << " but the script expected " << expected;
    throw ScriptEnded();
}

void ScriptedView::WriteMessageScroll(const std::string& wkMsg) {
    log_.push_back("scroll: " + wkMsg);
}

void ScriptedView::WriteMessageScrollKoma(const std::string& wkMsg) {
    log_.push_back("koma: " + wkMsg);
}

void ScriptedView::WriteKochoMessage(const std::string& wkTalk, bool) {
    log_.push_back("kocho: " + wkTalk);
}

void ScriptedView::WriteStatusLeft(int wkOpt) { log_.push_back("left " + std::to_string(wkOpt)); }

void ScriptedView::WriteStatusRight(int wkOpt) { log_.push_back("right " + std::to_string(wkOpt)); }

// Returns the index of the first item equal to the scripted choice, or -1 for a cancel. With the
// items {"基礎", "応用"}, the choice "応用" gives 1.
int ScriptedView::MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) {
    escapeIfPressed();
    std::string question = "the menu \"" + wkTitle + "\" offering " + joined(Vr) + (NoCancel ? "" : " / cancel");
    // `take` compares only the kind, so the title is checked here, while the answer is still
    // queued and the failure message can quote it.
    if (script_.empty() || script_.front().kind != Kind::Menu || script_.front().title != wkTitle) {
        unexpected(question);
    }
    Answer a = take(Kind::Menu, question);
    log_.push_back("menu " + wkTitle + ": " + a.value);
    // The cancel marker is looked for before the items, and it fails the test when the menu
    // forbids cancelling.
    if (a.value == kCancel) {
        if (NoCancel) unexpected(question + " (no cancel allowed)");
        return -1;
    }
    for (std::size_t i = 0; i < Vr.size(); ++i) {
        if (Vr[i] == a.value) return static_cast<int>(i);
    }
    // No return is needed after this, since `unexpected` is declared `[[noreturn]]`.
    unexpected(question + " (the script's choice \"" + a.value + "\" is not offered)");
}

// Logged before the Escape check, so a prompt the player escapes from still appears, followed by
// "escape". The other waits log only once they have their answer.
void ScriptedView::Push(int Up0Down1, const std::string& wkStr) {
    log_.push_back("push " + std::to_string(Up0Down1) + " " + wkStr);
    escapeIfPressed();
    // Unless pushes are strict, none is taken from the script. A scripted `push()` would then stay
    // in front and fail the next question.
    if (strictPushes_) take(Kind::Push, "for a push of \"" + wkStr + "\"");
}

int ScriptedView::ChooseStudent(const std::string& wkTitle) {
    escapeIfPressed();
    std::string question = "to choose a student: \"" + wkTitle + "\"";
    Answer a = take(Kind::Student, question);
    // An empty scripted title accepts any prompt.
    if (!a.title.empty() && a.title != wkTitle) unexpected(question);
    log_.push_back("choose " + wkTitle + ": " + a.value);
    return std::stoi(a.value);
}

std::string ScriptedView::WaitCommand() {
    escapeIfPressed();
    // This must come before `take`, which would record a failure for an empty script; running out
    // of commands is the normal end of a test.
    if (script_.empty()) throw ScriptEnded();
    Answer a = take(Kind::Command, "for the next activity");
    log_.push_back("command " + a.value);
    return a.value;
}

void ScriptedView::ShowActivityBar(bool) {}

void ScriptedView::Main07Final() { log_.push_back("final"); }

void ScriptedView::ShowStartScreen() {
    std::vector<std::string> rows;
    for (const state::ClassListEntry& entry : state::LoadedClasses()) rows.push_back(entry.row);
    log_.push_back("start screen: " + joined(rows));
}

void ScriptedView::HideClassList() { log_.push_back("hide class list"); }

void ScriptedView::StartClassroomAnimation() { log_.push_back("animation"); }

void ScriptedView::HideScoreBoard(bool withPanel) {
    log_.push_back(withPanel ? "hide score board" : "hide score board, keep panel");
}

void ScriptedView::ShowScoreBoard() { log_.push_back("show score board"); }

// Counts the way the screen does, so tests see every step and every wait.
void ScriptedView::CountScore(std::string_view label, int digits, base::Fixed from, int points) {
    // The callback runs once per counting step. A step with an empty label moves only the total,
    // so the board keeps the text of the last labelled count.
    rules::CountUpScore(label, digits, from, points,
                          [this](std::string_view stepLabel, int stepDigits, int count, base::Fixed total) {
                              if (!stepLabel.empty()) {
                                  boardLabel_ = stepLabel;
                                  boardDigits_ = stepDigits;
                                  boardCount_ = count;
                              }
                              scoreTotal_ = total;
                              ++scoreSteps_;
                          });
}

std::string ScriptedView::boardText() const {
    return boardLabel_.empty() ? "" : rules::ScoreBoardText(boardLabel_, boardDigits_, boardCount_);
}

std::string ScriptedView::totalText() const { return rules::ScoreTotalText(scoreTotal_); }

void ScriptedView::OpenEditor(const std::string& classFile) { log_.push_back("editor " + classFile); }

void ScriptedView::ShowHistory() { log_.push_back("history"); }

void ScriptedView::ShowSettings() { log_.push_back("settings"); }
void ScriptedView::ShowGuide() { log_.push_back("guide"); }

// The switch always succeeds here: the screen changes to the other mode.
bool ScriptedView::ToggleDisplay() {
    log_.push_back("toggle display");
    // Reports the opposite of the stored setting without changing it, so the answer stays the same
    // until someone else updates `FullScreen`.
    return !state::state().Settings.FullScreen;
}

bool ScriptedView::PlayWave(int slot, const std::string& file, int pitch) {
    log_.push_back("wave " + std::to_string(slot) + " " + file + " " + std::to_string(pitch));
    return true;
}

void ScriptedView::PlayMusic(const std::string& file, int) { log_.push_back("music " + file); }

void ScriptedView::StopMusic() { log_.push_back("stop music"); }

void ScriptedView::drawStudent(int f, const std::string& wkType) {
    // `at` throws for an index outside the class. A negative one becomes a huge `size_t` and
    // throws as well.
    const state::Student& s = state::state().Students.at(static_cast<std::size_t>(f));
    log_.push_back("student " + std::to_string(f) + " " + wkType + ": " + s.Msg);
}

void ScriptedView::drawScore() { log_.push_back("score"); }

}  // namespace pelto::testing
