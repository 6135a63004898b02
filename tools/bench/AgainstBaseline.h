#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

namespace pelto::bench {

using Clock = std::chrono::steady_clock;

// How long f takes, in seconds.
template <class F>
double secondsOf(F&& f) {
    const Clock::time_point start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a benchmark reports its work against.
struct Baseline {
    std::string counter;        // "x_…": how many baselines the work costs
    std::string label = {};     // "baseline: …", shown beside the figures
    double workUnits = 1;       // the units of work one round does; times are per unit
    double baselineUnits = 1;   // the same for the baseline
};

// The seconds a run spent, per unit, and the first round's work alone (before
// caches warmed).
struct RunSeconds {
    double work = 0;
    double baseline = 0;
    double firstWork = 0;
};

// The loop of the benchmarks here: each round `prepare` (untimed), the work
// timed, then the baseline timed in the same round, so the ratio means the
// same on any machine. The work's time is the round's time (for benchmarks
// on manual time; the others report the whole round); the counter is the
// work's total over the baseline's.
template <class Work, class Base>
RunSeconds timeAgainstBaseline(benchmark::State& state, const Baseline& against, Work&& work, Base&& baseline,
                               const std::function<void()>& prepare = {}) {
    RunSeconds run;
    bool first = true;
    for (auto _ : state) {
        if (prepare) prepare();
        const double seconds = secondsOf(work) / against.workUnits;
        run.baseline += secondsOf(baseline) / against.baselineUnits;
        run.work += seconds;
        if (first) run.firstWork = seconds;
        first = false;
        state.SetIterationTime(seconds);
    }
    state.counters[against.counter] = run.baseline > 0 ? run.work / run.baseline : 0;
    if (!against.label.empty()) state.SetLabel(against.label);
    return run;
}

}  // namespace pelto::bench
