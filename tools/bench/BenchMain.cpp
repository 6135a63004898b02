#include "platform/screen/sdl/TtfFonts.h"

#include <benchmark/benchmark.h>

// The screens the benchmarks draw show the game's own fonts.
int main(int argc, char** argv) {
    pelto::platform::useTtfFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
