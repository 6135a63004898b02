#pragma once

#include "base/Ini.h"
#include "editor/EstimateFigures.h"
#include "platform/ChildProcess.h"

#include <filesystem>
#include <string>

namespace pelto::editor {

// One estimate of a class as edited: the simulator (pelto-sim, installed
// beside the game) plays it with the teacher in a program of its own, on a
// copy of the class in a temporary folder, so the class file is never
// written and the editor never waits. The games are played in blocks on
// every core (pelto-sim --blocks), so the figures are the same on any
// machine. The copy has the class file's name,
// so a class that cannot be played is refused with the loader's message
// about that file.
class EstimateRun {
public:
    enum class State { Idle, Running, Done, Failed };

    EstimateRun();
    ~EstimateRun();
    EstimateRun(const EstimateRun&) = delete;
    EstimateRun& operator=(const EstimateRun&) = delete;

    // Starts kEstimateGames games of the class at a difficulty (0..2); a
    // run in progress is given up first. Failed at once (with problem())
    // when the copy cannot be written or the simulator cannot be started.
    void start(const std::string& simulator, const base::IniFile& editedClass, int difficulty);
    // Takes what the simulator said since the last call; with `wait`, waits
    // for it to say something (tools and tests). The state after it.
    State poll(bool wait = false);
    // Gives the run up; nothing is left running.
    void cancel();

    State state() const { return state_; }
    int difficulty() const { return difficulty_; }
    int gamesDone() const { return gamesDone_; }
    // Where the running simulator's next words can be waited for; -1 when
    // none runs.
    int outputDescriptor() const { return state_ == State::Running ? child_.outputDescriptor() : -1; }
    // The figures of a finished run, and why a run failed (the loader's
    // message for a class that cannot be played).
    const EstimateFigures& figures() const { return figures_; }
    const std::string& problem() const { return problem_; }

private:
    void fail(std::string problem);

    std::filesystem::path folder_;
    platform::ChildProcess child_;
    State state_ = State::Idle;
    int difficulty_ = 0;
    int gamesDone_ = 0;
    EstimateFigures figures_;
    std::string problem_;
};

}  // namespace pelto::editor
