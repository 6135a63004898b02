#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessWindow.h"
#include "widgets/UCProp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// A whole repaint of the start screen's class list: ten rows of eight cells
// (boxes drawn with the grid's DrawLine, Japanese text character by
// character, the selection frame) on the 765x323 list, as after every click
// or arrow key in it. "x_plain_copy" is how many plain copies of the list's
// pixels it takes, measured in the same run; a repaint should stay well
// under a frame (16 ms), we aim below 2 ms.
void BM_Grid_ClassListRepaintVsPlainCopy(benchmark::State& state) {
    pelto::platform::VirtualClock clock;
    clock.setRecording(false);
    pelto::platform::ClockOverride useClock(clock);
    pelto::platform::HeadlessWindow window;
    pelto::platform::Screen screen(window, window);
    pelto::widgets::UCProp grid;
    screen.root().addChild(grid);
    grid.setFont("ＭＳ ゴシック", 20);
    grid.setBlockHeight(24);
    grid.place(pelto::platform::rectAt(16, 16, 765, 323));
    grid.Clear("134K|64K|100|100|100|100|100|100");
    for (int row = 0; row < 10; ++row) {
        grid.MakeUCProp("ひだまり組|5日|ハルカ|ユウタ|ミズキ|ソウスケ|コトネ|ケイスケ", "LOCK",
                        "&H303030/&H306060/&H303030/&H303030/&H303030/&H303030/&H303030/&H303030",
                        "&HEEFFEE/&HAABBBB/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA", "");
    }
    grid.iRefresh();
    const pelto::platform::Surface& list = grid.listSurface().surface();
    pelto::platform::Surface plain(list.width(), list.height());

    using Clock = std::chrono::steady_clock;
    double repaintSeconds = 0;
    double plainSeconds = 0;
    int row = 1;
    for (auto _ : state) {
        grid.SetSelectLine(row = row % 10 + 1);
        Clock::time_point start = Clock::now();
        grid.iRefresh();
        Clock::time_point middle = Clock::now();
        std::copy(list.pixels().begin(), list.pixels().end(), plain.row(0));
        benchmark::ClobberMemory();
        Clock::time_point end = Clock::now();
        double seconds = std::chrono::duration<double>(middle - start).count();
        repaintSeconds += seconds;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(seconds);
    }
    state.counters["x_plain_copy"] = plainSeconds > 0 ? repaintSeconds / plainSeconds : 0;
    state.SetLabel("baseline: plain copy of the 765x323 list");
}
BENCHMARK(BM_Grid_ClassListRepaintVsPlainCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
