#include "AgainstBaseline.h"

#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/pixels/Surface.h"
#include "view/FaceDraw.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace {

// One face frame of a desk: compose the face into the black 64x64 work
// surface and copy it enlarged to 100x100 with black transparent, as every
// lip-movement frame does. The reported time is that; "x_plain_copy" is how
// many times a plain unscaled 100x100 copy it takes, measured in the same
// run. The game's budget for a frame is 30 ms; we aim below 0.1 ms.
void BM_Face_ComposeAndStretchVsPlainCopy(benchmark::State& state) {
    pelto::view::FacePictures faces;
    if (faces.load(PELTO_APP_DIR "/pelto-bmp") != pelto::view::kFacePartCount) {
        std::cerr << "face pictures missing: build the target pelto-pictures first\n";
        std::abort();
    }
    pelto::state::FaceParts face;
    face.Rinkaku = 13;
    face.Kami = 42;
    face.Mayu = 7;
    face.Me = 20;
    face.Hana = 33;
    face.Kuchi = 5;
    face.KuchiPose = 2;
    face.Megane = 3;
    face.Etc = 9;
    face.MeX = 2;
    face.MeY = -1;
    pelto::platform::Surface work(64, 64);
    pelto::platform::Surface desk(120, 224, 0x29590E);
    pelto::platform::Surface plainSource(100, 100, 0xC08040);

    pelto::bench::timeAgainstBaseline(
        state, {"x_plain_copy", "baseline: plain 100x100 copy"},
        [&] {
            pelto::platform::fillRect(work, work.bounds(), pelto::platform::kBlack);
            pelto::view::DrawFace(faces, work, 0, 0, face);
            pelto::platform::DrawTransparent(desk, work, work.bounds(), 6, 68, 0, 100, 100);
        },
        [&] {
            pelto::platform::copy(desk, 6, 68, plainSource, plainSource.bounds());
            benchmark::DoNotOptimize(desk.row(100));
        });
}
BENCHMARK(BM_Face_ComposeAndStretchVsPlainCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
