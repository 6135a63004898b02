/*
 * Runs the simulator as a child process on a private copy of the class and turns its output lines
 * into progress, figures or a problem. start clears the last result and launches the child; poll
 * must then be called repeatedly, since the state moves on only there. Stopping the child comes
 * before its folder is removed or reused.
 */
#include "editor/EstimateRun.h"

#include <unistd.h>

namespace pelto::editor {
namespace {

constexpr std::string_view kProgress = "progress ";
constexpr std::string_view kSimulatorSays = "pelto-sim: ";

}  // namespace

// The process id keeps two running editors out of each other's folder.
EstimateRun::EstimateRun()
    : folder_(std::filesystem::temp_directory_path() / ("pelto-estimate-" + std::to_string(::getpid()))) {}

EstimateRun::~EstimateRun() {
    child_.stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void EstimateRun::fail(std::string problem) {
    child_.stop();
    state_ = State::Failed;
    problem_ = std::move(problem);
}

void EstimateRun::start(const std::string& simulator, const base::IniFile& editedClass, int difficulty) {
    cancel();
    difficulty_ = difficulty;
    gamesDone_ = 0;
    // Old figures must go, because poll takes a game count above 0 as proof that this run
    // delivered.
    figures_ = {};
    problem_.clear();
    // The folder starts empty: a simulator stopped before its end leaves its
    // own temporary folder behind, and it makes that folder in ours.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path copy = folder_ / std::filesystem::path(editedClass.path()).filename();
    if (error || !editedClass.saveAs(copy.string())) return fail("試算用のクラスを書けませんでした。");
    state_ = State::Running;
    if (!child_.start(simulator, {"--class", copy.string(), "--strategy", "teacher", "--difficulty",
                                  std::to_string(difficulty), "--games", std::to_string(kEstimateGames), "--seed",
                                  std::to_string(kEstimateSeed), "--json", "--progress", "--blocks"},
                      {"TMPDIR=" + folder_.string()})) {
        fail("試算のプログラム（" + simulator + "）を起動できませんでした。");
    }
}

EstimateRun::State EstimateRun::poll(bool wait) {
    if (state_ != State::Running) return state_;
    std::vector<std::string> said = child_.lines(wait);
    for (const std::string& line : said) {
        if (line.starts_with(kProgress)) {
            gamesDone_ = std::atoi(line.c_str() + kProgress.size());
        } else if (std::optional<EstimateFigures> f = readEstimateFigures(line)) {
            figures_ = *f;
            gamesDone_ = figures_.games;
        } else if (line.starts_with(kSimulatorSays) && problem_.empty()) {
            problem_ = line.substr(kSimulatorSays.size());
        }
    }
    if (!child_.finished()) return state_;
    // A clean exit without figures still counts as failed.
    if (child_.exitCode() == 0 && figures_.games > 0) {
        state_ = State::Done;
    } else {
        fail(problem_.empty() ? "試算が途中で終わりました。" : problem_);
    }
    return state_;
}

void EstimateRun::cancel() {
    child_.stop();
    // Done and Failed stay as they are, so their result can still be shown.
    if (state_ == State::Running) state_ = State::Idle;
}

}  // namespace pelto::editor
