#include "AgainstBaseline.h"

#include "platform/Clock.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MessageScroller.h"
#include "view/PictureStore.h"
#include "view/UCFont.h"
#include "view/ViewContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// One one-pixel step of the message window: move the 400x176 back buffer by
// a row, copy it into the frame and show the scroller's area on the window,
// as each of the 29 steps of a new line does (the waits between the steps
// run on a virtual clock here, so only the drawing is timed). The reported
// time is one step; "x_plain_copy" is how many times a plain copy of the
// 400x176 frame it takes, measured in the same run. A step lasts 0.004 s in
// the game; the drawing must stay far below that, we aim below 0.5 ms.
void BM_Scroller_StepVsPlainCopy(benchmark::State& state) {
    pelto::platform::VirtualClock clock;
    clock.setRecording(false);
    pelto::platform::ClockOverride useClock(clock);
    pelto::platform::HeadlessWindow window;
    pelto::platform::Screen screen(window, window);
    pelto::view::PictureStore pictures;
    if (pictures.load(PELTO_APP_DIR "/pelto-pic") == 0) {
        std::cerr << "pictures missing: build the target pelto-pictures first\n";
        std::abort();
    }
    screen.root().surface() = pictures["Classroom"];
    pelto::view::UCFont font;
    pelto::view::Selection selection;
    pelto::view::ViewContext context{screen, font, pictures, selection, nullptr, {}};
    pelto::view::MessageScroller scroller(context);
    for (const char* line : {"黒板・授業(25分)", "塾長「宜しく頼むよ」", "何をしようか(残り120分)"}) {
        scroller.WriteMessageScroll(line);
    }
    const pelto::platform::Surface& frame = scroller.control().GetMainHdc();
    pelto::platform::Surface plain(frame.width(), frame.height());

    constexpr int kSteps = 28;  // AddBlock(0, 28) is 29 steps
    pelto::bench::timeAgainstBaseline(
        state, {"x_plain_copy", "baseline: plain copy of the 400x176 frame", kSteps + 1, kSteps + 1},
        [&] { scroller.control().AddBlock(0, kSteps); },
        [&] {
            for (int i = 0; i <= kSteps; ++i) {
                std::copy(frame.pixels().begin(), frame.pixels().end(), plain.row(0));
                benchmark::ClobberMemory();
            }
        });
}
BENCHMARK(BM_Scroller_StepVsPlainCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
