#include "AgainstBaseline.h"
#include "base/FileLimits.h"
#include "GameRunner.h"
#include "Players.h"

#include "base/Ini.h"
#include "editor/EstimateRun.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>

namespace {

using namespace pelto;

const std::filesystem::path kClass = std::filesystem::path(PELTO_SOURCE_DIR) / "data" / "classes" / "08-sakura.ini";

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The class editor's whole estimate at 中級, as the editor runs it: the
// class written to its temporary copy, pelto-sim started, 2,000 games of the
// teacher played and their figures read back. "games_per_second" counts the
// wall time from the start to the figures (the simulator plays on every core
// the benchmark may run on: `taskset -c 0,1` for two); "cpu_seconds" is the
// simulator's own processor time for one estimate; "x_random_game" is what
// one of its games costs against a game of the random strategy played in
// this process in the same run.
void BM_Estimate_TwoThousandGames(benchmark::State& state) {
    const base::IniFile edited(kClass.string(), base::kClassFileLimit);
    editor::EstimateRun run;
    double seconds = 0;
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        seconds += bench::secondsOf([&] {
            run.start(PELTO_APP_DIR "/pelto-sim", edited, 1);
            while (run.poll(true) == editor::EstimateRun::State::Running) {
            }
        });
        if (run.state() != editor::EstimateRun::State::Done) state.SkipWithError(run.problem().c_str());
    }
    const double estimates = static_cast<double>(state.iterations());
    // The baseline: as many random games, in this process.
    sim::RandomPlayer player(7, 0);
    sim::GameRunner runner(player, std::nullopt);
    platform::seedRandom(7);
    const double randomSeconds = bench::secondsOf([&] {
        for (int g = 0; g < editor::kEstimateGames; ++g) benchmark::DoNotOptimize(runner.play(kClass));
    });
    state.counters["x_random_game"] = seconds / estimates / randomSeconds;
    state.counters["games_per_second"] = seconds > 0 ? estimates * editor::kEstimateGames / seconds : 0;
    state.counters["cpu_seconds"] = (childCpuSeconds() - cpuBefore) / estimates;
}
BENCHMARK(BM_Estimate_TwoThousandGames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
