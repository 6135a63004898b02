#include "AgainstBaseline.h"
#include "HeadlessGame.h"

#include "app/Program.h"
#include "state/GameState.h"
#include "state/GameView.h"
#include "platform/Clock.h"
#include "platform/pixels/Png.h"
#include "platform/screen/Screen.h"
#include "view/FaceFrames.h"
#include "view/MainWindow.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pelto;
using bench::HeadlessGame;

// A student in class, as on a school day: present, with values and a face.
void seatStudent(int f) {
    pelto::state::Student& s = pelto::state::state().Students[static_cast<std::size_t>(f)];
    s.Name = "ハルカ";
    s.IQ = base::Fixed(52);
    s.Attitude = base::Fixed(88);
    s.Motivation = base::Fixed(60);
    s.Present = true;
    s.Face.Rinkaku = 13;
    s.Face.Kami = 42;
    s.Face.Me = 20;
    s.Face.Kuchi = 5;
    pelto::state::state().Class.Days = 5;
    pelto::state::state().Class.DaysLeft = 3;
}

// WriteStudent of a student who says something new: the panel redrawn, the
// balloon drawn with a two-line text, the face posed and its lips moved
// frame by frame (9 and 11 frames), each frame shown. The reported time is
// that; "x_present" is how many full-screen presents (compose the 800x600
// frame and show it) it costs, measured in the same run. Every step shown
// also hands the window a whole frame (the headless window copies it), so
// "presents" counts them and "drawing_us" is the time without those
// hand-overs (each timed alone as a present of one pixel). Goal: under 1 ms
// of drawing.
void BM_Classroom_WriteStudentWithBalloonVsPresent(benchmark::State& state) {
    HeadlessGame game;
    game.start();
    seatStudent(2);
    platform::Screen& screen = game.program->screen();
    const char* phrases[] = {"おはようございます", "ありがとうございました"};
    double handOverSeconds = 0;
    int presents = 0;
    int presentsBefore = 0;
    int n = 0;
    const bench::RunSeconds run = bench::timeAgainstBaseline(
        state, {"x_present", "baseline: one full-screen present"}, [] { pelto::state::view().WriteStudent(2); },
        [&] {
            presents += game.window.presentCount() - presentsBefore;
            screen.present();
        },
        [&] {
            handOverSeconds += bench::secondsOf([&] { screen.presentArea(platform::rectAt(0, 0, 1, 1)); });
            pelto::state::state().Students[2].Msg = phrases[n++ % 2];
            presentsBefore = game.window.presentCount();
        });
    double iterations = static_cast<double>(state.iterations());
    state.counters["presents"] = presents / iterations;
    state.counters["drawing_us"] = (run.work - presents * handOverSeconds / iterations) / iterations * 1e6;
}
BENCHMARK(BM_Classroom_WriteStudentWithBalloonVsPresent)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame of a student's speaking face: the face composed on the desk and
// the desk shown. Timed over a ten-character speech (ten frames) and
// reported per frame; "x_present_desk" is how many times showing the desk
// alone (its area composed and presented) it costs.
void BM_Classroom_FaceFrameVsPresentDesk(benchmark::State& state) {
    HeadlessGame game;
    game.start();
    seatStudent(3);
    view::MainWindow& main = game.program->mainWindow();
    pelto::state::view().WriteStudent(3);
    int n = view::BuildExpression(3, "", "あいうえおかきくけこ");
    platform::Control& desk = main.desks().desk(3);
    const platform::Rect area = platform::rectAt(desk.screenX(), desk.screenY(), desk.width(), desk.height());
    bench::timeAgainstBaseline(
        state, {"x_present_desk", "baseline: presenting the desk alone", static_cast<double>(n)},
        [&] { main.desks().PlayFace(3, n); }, [&] { game.program->screen().presentArea(area); });
}
BENCHMARK(BM_Classroom_FaceFrameVsPresentDesk)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The program's start on the headless window: the title shown, tables and
// pictures loaded, the main window built, the settings read, the start
// screen built and presented. The reported time is from the construction to
// that first present of the start screen; "x_title_png" is how many times
// reading the title picture's PNG it costs, "first_ms" the first start of
// the run (fonts and files not yet cached). Goal: under 300 ms.
void BM_Program_StartUpVsTitlePng(benchmark::State& state) {
    HeadlessGame game;
    const std::string title = game.folder.programFolder() + "pelto-pic/Title.png";
    const bench::RunSeconds run = bench::timeAgainstBaseline(
        state, {"x_title_png", "baseline: reading Title.png"}, [&] { game.start(); },
        [&] { benchmark::DoNotOptimize(platform::readPng(title)); }, [&] { game.program.reset(); });
    state.counters["first_ms"] = run.firstWork * 1000;
}
BENCHMARK(BM_Program_StartUpVsTitlePng)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
