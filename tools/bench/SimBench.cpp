#include "GameRunner.h"
#include "Players.h"

#include "state/ClassFile.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>
#include <chrono>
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
    using Clock = std::chrono::steady_clock;
    double gameSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(runner.play(kClass));
        Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(pelto::state::GetClassData(kClass.string(), ""));
        Clock::time_point end = Clock::now();
        gameSeconds += std::chrono::duration<double>(middle - start).count();
        loadSeconds += std::chrono::duration<double>(end - middle).count();
    }
    double games = static_cast<double>(state.iterations());
    state.counters["games_per_second"] = gameSeconds > 0 ? games / gameSeconds : 0;
    state.counters["x_class_load"] = loadSeconds > 0 ? gameSeconds / loadSeconds : 0;
}
BENCHMARK(BM_Simulator_RandomGame);

}  // namespace
