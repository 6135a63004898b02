#include "AgainstBaseline.h"

#include "platform/Clock.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "widgets/UCProp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// A grid on the headless screen, on a clock that keeps no record of waits.
struct GridOnScreen {
    GridOnScreen(const std::string& font, int pixels, int rowHeight, const pelto::platform::Rect& place) {
        clock.setRecording(false);
        screen.root().addChild(grid);
        grid.setFont(font, pixels);
        grid.setBlockHeight(rowHeight);
        grid.place(place);
    }

    pelto::platform::VirtualClock clock;
    pelto::platform::ClockOverride useClock{clock};
    pelto::platform::HeadlessWindow window;
    pelto::platform::Screen screen{window, window};
    pelto::widgets::UCProp grid;
};

// A whole repaint of the start screen's class list: ten rows of eight cells
// (boxes drawn with the grid's DrawLine, Japanese text character by
// character, the selection frame) on the 765x323 list, as after every click
// or arrow key in it. "x_plain_copy" is how many plain copies of the list's
// pixels it takes, measured in the same run; a repaint should stay well
// under a frame (16 ms), we aim below 2 ms.
void BM_Grid_ClassListRepaintVsPlainCopy(benchmark::State& state) {
    GridOnScreen fixture("ＭＳ ゴシック", 20, 24, pelto::platform::rectAt(16, 16, 765, 323));
    pelto::widgets::UCProp& grid = fixture.grid;
    grid.Clear("134K|64K|100|100|100|100|100|100");
    for (int row = 0; row < 10; ++row) {
        grid.MakeUCProp("ひだまり組|5日|ハルカ|ユウタ|ミズキ|ソウスケ|コトネ|ケイスケ", "LOCK",
                        "&H303030/&H306060/&H303030/&H303030/&H303030/&H303030/&H303030/&H303030",
                        "&HEEFFEE/&HAABBBB/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA/&HAAAAAA", "");
    }
    grid.iRefresh();
    const pelto::platform::Surface& list = grid.listSurface().surface();
    pelto::platform::Surface plain(list.width(), list.height());

    int row = 1;
    pelto::bench::timeAgainstBaseline(
        state, {"x_plain_copy", "baseline: plain copy of the 765x323 list"}, [&] { grid.iRefresh(); },
        [&] {
            std::copy(list.pixels().begin(), list.pixels().end(), plain.row(0));
            benchmark::ClobberMemory();
        },
        [&] { grid.SetSelectLine(row = row % 10 + 1); });
}
BENCHMARK(BM_Grid_ClassListRepaintVsPlainCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A hand-edited class line with a huge value, as the editor's grid gets it:
// Japanese, Latin letters, blanks and a tag, repeated to `bytes`.
std::string hugeRow(std::size_t bytes) {
    std::string row = "Number1|名前|名前|";
    while (row.size() < bytes) row += "ショウヘイ {&000}abc 12 ";
    return row + "|end";
}

// What the grid does with a row: store it, repaint it, read it with and
// without tags and by field, find it by its key and change a field.
void handleRow(pelto::widgets::UCProp& grid, const std::string& row) {
    grid.Clear("1K|1K|48K|100");
    grid.MakeUCProp(row, "", "&H000000/&H303030/&H303030/&H000000", "", "");
    grid.iRefresh();
    benchmark::DoNotOptimize(grid.GetList(1));
    benchmark::DoNotOptimize(grid.GetList(1, 1));
    benchmark::DoNotOptimize(grid.GetKeyListIndex("Number1名前"));
    benchmark::DoNotOptimize(grid.GetKeyData("Number1名前", 3));
    grid.SetKeyData("Number1名前", 2, "なまえ");
}

// The grid's text handling must grow in step with a row's length, or one
// huge value in a class or history file stalls the screen that lists it. The
// time is that of a 1 MB row; "x_64k" says how many times a 64 KB row's time
// it is, measured alongside: 16 means linear, 256 quadratic.
void BM_Grid_MegabyteRowVs64KbRow(benchmark::State& state) {
    // One student's grid of the class editor.
    GridOnScreen fixture("ＭＳ 明朝", 14, 17, pelto::platform::rectAt(1, 130, 130, 417));
    pelto::widgets::UCProp& grid = fixture.grid;
    const std::string small = hugeRow(64 << 10);
    const std::string large = hugeRow(1 << 20);

    pelto::bench::timeAgainstBaseline(state, {"x_64k", "baseline: the same on a 64 KB row; linear is 16"},
                                      [&] { handleRow(grid, large); }, [&] { handleRow(grid, small); });
}
BENCHMARK(BM_Grid_MegabyteRowVs64KbRow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
