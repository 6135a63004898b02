#include "days/Suspend.h"

#include "state/ClassFile.h"
#include "days/DayCycle.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/GameView.h"
#include "days/StartUp.h"
#include "rules/Scoring.h"
#include "platform/Random.h"
#include "base/Report.h"

#include <system_error>

namespace pelto::days {
namespace {

namespace fs = std::filesystem;

GameKeeper* installedKeeper = nullptr;

constexpr int kResume = 0;
constexpr int kStartAfresh = 1;

// The principal names the class, the day and the score of the game left
// off: 塾長「さくら組の３日目が途中じゃ」「得点は１２３４点じゃ。続けるかね？」.
void offerLines(const state::GameState& game) {
    const state::ClassState& c = game.Class;
    std::string day = c.DaysLeft <= 0 ? "試験の日" : rules::WideDigits(std::to_string(c.Days - c.DaysLeft + 1)) + "日目";
    state::view().WriteKochoMessage(c.ClassName + "の" + day + "が途中じゃ");
    int score = c.Score.roundToInt() < 0 ? 0 : c.Score.roundToInt();
    state::view().WriteKochoMessage("得点は" + rules::WideDigits(std::to_string(score)) + "点じゃ。続けるかね？");
}

// "新しく始める" costs the suspended game: asked once more.
bool confirmStartAfresh() {
    state::view().WriteKochoMessage("途中のゲームは消えてしまうぞ");
    return state::view().MakeSubMenu("新しく始める", {"消して始める"}) == 0;
}

// The refused saves kept for the player to look at: the newest is
// Pelto-Save.bad.ini, the ones before it Pelto-Save.bad-2.ini and so on.
constexpr int kBadSavesKept = 3;

// The refused save of age 1 (the newest) .. kBadSavesKept.
fs::path refusedSave(int age) {
    if (age == 1) return days::badSuspendFile();
    const fs::path newest = days::badSuspendFile();
    fs::path older = newest;
    older.replace_extension();
    return older += "-" + std::to_string(age) + newest.extension().string();
}

// The save cannot be played on: the scroller says why in full, and the
// file goes aside without pushing out the one refused before it.
void moveAside(const std::string& problem) {
    state::view().WriteMessageLines("中断したゲームを再開できません。");
    state::view().WriteMessageLines(problem);
    std::error_code error;
    fs::remove(refusedSave(kBadSavesKept), error);
    for (int age = kBadSavesKept - 1; age >= 1; --age) {
        if (fs::exists(refusedSave(age), error)) fs::rename(refusedSave(age), refusedSave(age + 1), error);
    }
    fs::rename(suspendFile(), refusedSave(1), error);
    if (error) {
        base::report(suspendFile().string() + ": cannot be moved aside: " + error.message());
        return;
    }
    state::view().WriteMessageLines(badSuspendFile().filename().string() + " に残しました。");
}

}  // namespace

void keepGame(state::SavePoint point) {
    if (installedKeeper) installedKeeper->save(point);
}

void gameEnded() {
    if (installedKeeper) installedKeeper->discard();
}

KeeperOverride::KeeperOverride(GameKeeper& keeper) : previous_(installedKeeper) { installedKeeper = &keeper; }

KeeperOverride::~KeeperOverride() { installedKeeper = previous_; }

fs::path suspendFile() { return fs::path(state::state().AppPath) / state::kSaveFileName; }

fs::path badSuspendFile() { return fs::path(state::state().AppPath) / state::kBadSaveFileName; }

void FileKeeper::save(state::SavePoint point) {
    state::writeSuspendedGame(suspendFile(), point, state::state(), platform::randomState(), state::view().Look());
}

void FileKeeper::discard() {
    std::error_code error;
    fs::remove(suspendFile(), error);
    if (error) base::report(suspendFile().string() + ": cannot be removed: " + error.message());
}

void OfferSuspendedGame() {
    std::error_code error;
    if (!fs::exists(suspendFile(), error)) return;
    std::string problem;
    std::optional<state::SuspendedGame> saved = state::readSuspendedGame(suspendFile(), state::classFolder(), state::state(), problem);
    if (!saved) {
        moveAside(problem);
        return;
    }
    // The offer shows the class it is about, on its day: the desks and the
    // day status drawn from the save, under the list until it goes.
    const state::GameState program = state::state();
    state::state() = saved->game;
    state::view().ShowClassroom();
    state::view().HideClassList();
    for (;;) {
        offerLines(saved->game);
        int choice = state::view().MakeSubMenu("中断したゲーム", {"続きから", "新しく始める"}, true);
        if (choice == kResume) break;
        if (choice == kStartAfresh && confirmStartAfresh()) {
            fs::remove(suspendFile(), error);
            state::state() = program;
            MainStart();
            return;
        }
    }
    ResumeGame(*saved);
}

void ResumeGame(const state::SuspendedGame& saved) {
    state::state() = saved.game;
    platform::setRandomState(saved.randomState);
    state::view().ShowLook(saved.look);
    ResumeDays(saved.point);
}

}  // namespace pelto::days
