#include "AgainstBaseline.h"
#include "GameRunner.h"
#include "Players.h"

#include "state/ClassFile.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace pelto;

const std::filesystem::path kClass = std::filesystem::path(PELTO_SOURCE_DIR) / "data" / "classes" / "08-sakura.ini";

// Whole games with the random strategy, as pelto-sim plays them. Each
// iteration plays one game and, as the baseline, reads the class file once;
// "games_per_second" counts the games' own time only, and "x_class_load"
// says how many readings of the class file one whole game costs.
void BM_Simulator_RandomGame(benchmark::State& state) {
    sim::RandomPlayer player(7, 0);
    sim::GameRunner runner(player, std::nullopt);
    platform::seedRandom(7);
    const bench::RunSeconds run = bench::timeAgainstBaseline(
        state, {"x_class_load"}, [&] { benchmark::DoNotOptimize(runner.play(kClass)); },
        [] { benchmark::DoNotOptimize(pelto::state::GetClassData(kClass.string(), "")); });
    double games = static_cast<double>(state.iterations());
    state.counters["games_per_second"] = run.work > 0 ? games / run.work : 0;
}
BENCHMARK(BM_Simulator_RandomGame);

}  // namespace
