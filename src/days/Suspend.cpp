#include "days/Suspend.h"

#include "state/ClassFile.h"
#include "days/DayCycle.h"
#include "state/GameState.h"
#include "days/StartUp.h"
#include "rules/Scoring.h"
#include "platform/Random.h"
#include "base/Report.h"

#include <system_error>

namespace pelto::core {
namespace {

namespace fs = std::filesystem;

GameKeeper* installedKeeper = nullptr;

constexpr int kResume = 0;
constexpr int kStartAfresh = 1;

// The principal names the class, the day and the score of the game left
// off: 塾長「さくら組の３日目が途中じゃ」「得点は１２３４点じゃ。続けるかね？」.
void offerLines(const GameState& game) {
    const ClassState& c = game.Class;
    std::string day = c.DaysLeft <= 0 ? "試験の日" : outcome::WideDigits(std::to_string(c.Days - c.DaysLeft + 1)) + "日目";
    view().WriteKochoMessage(c.ClassName + "の" + day + "が途中じゃ");
    int score = c.Score.roundToInt() < 0 ? 0 : c.Score.roundToInt();
    view().WriteKochoMessage("得点は" + outcome::WideDigits(std::to_string(score)) + "点じゃ。続けるかね？");
}

// "新しく始める" costs the suspended game: asked once more.
bool confirmStartAfresh() {
    view().WriteKochoMessage("途中のゲームは消えてしまうぞ");
    return view().MakeSubMenu("新しく始める", {"消して始める"}) == 0;
}

void moveAside(const std::string& problem) {
    view().WriteMessageScroll("中断したゲームを再開できません: " + problem);
    std::error_code error;
    fs::rename(suspendFile(), badSuspendFile(), error);
    if (error) platform::report(suspendFile().string() + ": cannot be moved aside: " + error.message());
}

}  // namespace

void keepGame(SavePoint point) {
    if (installedKeeper) installedKeeper->save(point);
}

void gameEnded() {
    if (installedKeeper) installedKeeper->discard();
}

KeeperOverride::KeeperOverride(GameKeeper& keeper) : previous_(installedKeeper) { installedKeeper = &keeper; }

KeeperOverride::~KeeperOverride() { installedKeeper = previous_; }

fs::path suspendFile() { return fs::path(state().AppPath) / "Pelto-Save.ini"; }

fs::path badSuspendFile() { return fs::path(state().AppPath) / "Pelto-Save.bad.ini"; }

void FileKeeper::save(SavePoint point) {
    writeSuspendedGame(suspendFile(), point, state(), platform::randomState(), view().Look());
}

void FileKeeper::discard() {
    std::error_code error;
    fs::remove(suspendFile(), error);
    if (error) platform::report(suspendFile().string() + ": cannot be removed: " + error.message());
}

void OfferSuspendedGame() {
    std::error_code error;
    if (!fs::exists(suspendFile(), error)) return;
    std::string problem;
    std::optional<SuspendedGame> saved = readSuspendedGame(suspendFile(), classFolder(), state(), problem);
    if (!saved) {
        moveAside(problem);
        return;
    }
    view().HideClassList();
    for (;;) {
        offerLines(saved->game);
        int choice = view().MakeSubMenu("中断したゲーム", {"続きから", "新しく始める"}, true);
        if (choice == kResume) break;
        if (choice == kStartAfresh && confirmStartAfresh()) {
            fs::remove(suspendFile(), error);
            MainStart();
            return;
        }
    }
    ResumeGame(*saved);
}

void ResumeGame(const SuspendedGame& saved) {
    state() = saved.game;
    platform::setRandomState(saved.randomState);
    view().ShowLook(saved.look);
    ResumeDays(saved.point);
}

}  // namespace pelto::core
