/*
 * Plays games in this process on the shared game state, with a virtual clock and a scripted view
 * in place of the real ones. The constructor points the state at a temporary folder, load fills it
 * from a class file and keeps a copy, and play starts from that copy or a new load, runs the game
 * and reads the result out of state and view. With the round trip switched on, each save point
 * also sends the state through a file and back.
 */
#include "GameRunner.h"

#include "days/DayCycle.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "base/Numbers.h"
#include "state/ClassFile.h"
#include "state/SuspendFile.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <stdexcept>
#include <unistd.h>

namespace pelto::sim {
namespace {

// A fixed start so that stamps and clock-seeded draws (the random class)
// replay identically.
constexpr platform::LocalDateTime kStart{2026, 4, 6, 9, 0, 0, 0.0};

// The process id keeps simulators running side by side apart; two runners alive in one process
// would share the folder.
std::filesystem::path makeProgramFolder() {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelto-sim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// Each override is built from the member declared just before it, so the order of declaration in
// the class matters.
GameRunner::GameRunner(Player& player, std::optional<std::filesystem::path> historyFolder)
    : clock_(kStart), useClock_(clock_), view_(player), useView_(view_), programFolder_(makeProgramFolder()) {
    clock_.setRecording(false);
    state::resetState();
    state::GameState& s = state::state();
    s.AppPath = programFolder_.string() + "/";
    s.SettingsFile = s.AppPath + state::kSettingsFileName;
    s.LogPath = historyFolder ? historyFolder->string() + "/" : std::string();
}

GameRunner::~GameRunner() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(programFolder_, ignored);
}

bool GameRunner::load(const std::filesystem::path& classFile, std::string& problem) {
    if (!std::filesystem::is_regular_file(classFile)) {
        problem = classFile.string() + ": no such class file";
        return false;
    }
    state::ClassLoadResult result = state::GetClassData(classFile.string(), "");
    if (!result.ok) {
        problem = result.message();
        return false;
    }
    state::GameState& s = state::state();
    className_ = s.Class.ClassName;
    s.ClassFile = classFile.filename().string();
    s.ClassDigest = state::classFileDigest(classFile);
    loadedFile_ = classFile;
    randomClass_ = base::equalsIgnoreCase(className_, "ランダム");
    // The copies are taken before a game has changed the state. A failed load returns earlier and
    // leaves the previous copies in place.
    loadedClass_ = s.Class;
    loadedStudents_ = s.Students;
    return true;
}

void GameRunner::suspendAndResumeEverywhere() { keeping_.emplace(roundTrip_); }

// Runs in the middle of a game, so state and generator must both be back as they were when it
// returns.
void GameRunner::RoundTrip::save(state::SavePoint point) {
    std::filesystem::path file = runner_.programFolder_ / state::kSaveFileName;
    state::GameState& s = state::state();
    if (!state::writeSuspendedGame(file, point, s, platform::randomState(), state::view().Look())) {
        throw std::runtime_error(file.string() + ": the game could not be saved");
    }
    // Only the program's own values survive: its folders.
    state::GameState program;
    // The paths are copied out first because s refers to the very state that resetState clears.
    program.AppPath = s.AppPath;
    program.SettingsFile = s.SettingsFile;
    program.LogPath = s.LogPath;
    state::resetState();
    s = program;
    // Replaces the generator's state, so that a restore that did not work would show in the draws
    // that follow.
    platform::seedRandom(4242.5);
    std::string problem;
    std::optional<state::SuspendedGame> saved =
        state::readSuspendedGame(file, runner_.loadedFile_.parent_path(), s, problem);
    if (!saved) throw std::runtime_error(file.string() + ": the game did not come back: " + problem);
    s = saved->game;
    // The generator is set last, after the reading is done, so play goes on from the draw it had
    // reached at the save.
    platform::setRandomState(saved->randomState);
}

std::string GameRunner::check(const std::filesystem::path& classFile) {
    std::string problem;
    load(classFile, problem);
    return problem;
}

GameRecord GameRunner::play(const std::filesystem::path& classFile) {
    view_.newGame();
    std::string problem;
    GameRecord record;
    // After check has loaded a fixed class, even the first game starts from memory. ClassFile and
    // ClassDigest are not set again here.
    if (classFile == loadedFile_ && !randomClass_) {
        state::state().Class = loadedClass_;
        state::state().Students = loadedStudents_;
    } else if (!load(classFile, problem)) {
        // The problem text is dropped and an empty record returned; check is the way to learn the
        // reason.
        return record;
    }
    days::Main00StartUp();
    record.reachedExam = view_.reachedFinal();
    // A game that ended early keeps the record's defaults in the other fields.
    if (!record.reachedExam) return record;
    const state::GameState& s = state::state();
    record.score = s.Class.Score.toDouble();
    record.level = s.Class.Level;
    record.values = view_.finalValues();
    record.chances = view_.finalChances();
    for (std::size_t i = 0; i < state::kStudentCount; ++i) {
        const state::Student& student = s.Students[i];
        record.names[i] = student.Name;
        // An empty Koukou and a number outside 0 to kSchoolCount - 1 both end up as -1, so a
        // school in the record is either -1 or a valid index.
        int k = student.Koukou.empty() ? -1 : base::readWholeNumber(student.Koukou);
        record.school[i] = k >= 0 && k < state::kSchoolCount ? k : -1;
        record.passed[i] = student.Goukaku == 1;
    }
    return record;
}

}  // namespace pelto::sim
