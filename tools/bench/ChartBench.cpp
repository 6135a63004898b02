#include "AgainstBaseline.h"
#include "HeadlessGame.h"

#include "app/Program.h"
#include "state/GameState.h"
#include "platform/Clock.h"
#include "platform/screen/Screen.h"
#include "view/HistoryChart.h"
#include "view/MainWindow.h"
#include "view/ProgressPage.h"

#include <benchmark/benchmark.h>


namespace {

using namespace pelto;
using bench::HeadlessGame;

// Times `draw` (given a fresh copy of `page` each round) against one
// full-screen present of the program in the same round: the reported time is
// the drawing, "x_present" how many presents it costs.
template <class Draw>
void timeAgainstPresent(benchmark::State& state, app::Program& program, const platform::Surface& page, Draw draw) {
    platform::Surface target;
    bench::timeAgainstBaseline(
        state, {"x_present", "baseline: one full-screen present"},
        [&] {
            draw(target);
            benchmark::DoNotOptimize(target.pixel(400, 300));
        },
        [&] { program.screen().present(); }, [&] { target = page; });
}

// A seven-day game with its exam record: six students with faces and
// schools, values that rise day by day, one late and one absent morning.
void recordSevenDays() {
    pelto::state::GameState& g = pelto::state::state();
    for (int i = 0; i < pelto::state::kStudentCount; ++i) {
        pelto::state::Student& s = g.Students[static_cast<std::size_t>(i)];
        s.Name = "ハルカ";
        s.Koukou = std::to_string(i % 5);
        s.Goukaku = i % 2;
        s.LastWord = "ありがとうございました";
        s.Face.Rinkaku = 13;
        s.Face.Kami = 42;
        s.Face.Me = 20;
        s.Face.Kuchi = 5;
    }
    for (int d : {1, 2, 3, 4, 5, 6, 7, 0}) {
        pelto::state::DayRecord day;
        day.Day = d;
        day.ScoreGain = d == 3 ? -40 : 120 + 10 * d;
        for (int i = 0; i < pelto::state::kStudentCount; ++i) {
            pelto::state::StudentDay& s = day.Students[static_cast<std::size_t>(i)];
            const int step = d == 0 ? 8 : d;
            s.IQ = 40 + 9 * step + i;
            s.Attitude = 60 + 11 * step - i;
            s.Motivation = 50 + 7 * step;
            s.ReqIQ = step >= 3 ? 90 : 0;
            s.Present = !(i == 2 && d == 4);
            s.LateMinutes = i == 4 && d == 2 ? 15 : 0;
        }
        g.Records.Days.push_back(day);
    }
}

// Drawing the final screen's progress page (six charts with faces, the
// bars, the legend, all anti-aliased, and their words) on the certificate's
// paper; "x_present" is how many full-screen presents (compose the 800x600
// frame and show it) it costs, measured in the same run.
void BM_Charts_ProgressPageVsPresent(benchmark::State& state) {
    HeadlessGame game;
    game.start();
    app::Program& program = *game.program;
    recordSevenDays();
    view::MainWindow& main = program.mainWindow();
    timeAgainstPresent(state, program, main.context().pictures["Evaluation"],
                       [&main](platform::Surface& page) {
                           view::DrawProgressPage(main.context(), page, state::finishedGame());
                       });
}
BENCHMARK(BM_Charts_ProgressPageVsPresent)->UseManualTime()->Unit(benchmark::kMillisecond);

// The history's chart of 200 recorded games, against the same baseline.
void BM_Charts_HistoryChartVsPresent(benchmark::State& state) {
    HeadlessGame game;
    game.start();
    app::Program& program = *game.program;
    std::vector<std::string> lines;
    for (int k = 0; k < 200; ++k) {
        const int score = 3000 + (k * 7919) % 15000;
        lines.push_back("00" + std::to_string(10000 + score).substr(0, 5) + "," + std::to_string(10 + k % 7) +
                        ",さくら組,2004/05/" + std::to_string(10 + k % 20) + " 10:00:00");
    }
    view::UCFont font;
    timeAgainstPresent(state, program, platform::Surface(800, 600, 0x101010), [&](platform::Surface& page) {
        view::DrawHistoryChart(font, page, platform::rectAt(8, 8, 784, 509), lines);
    });
}
BENCHMARK(BM_Charts_HistoryChartVsPresent)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
