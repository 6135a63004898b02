#include "AgainstBaseline.h"

#include "platform/screen/FontNames.h"
#include "platform/pixels/Surface.h"
#include "view/UCFont.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One line of the message window: 20 Japanese characters.
constexpr const char* kLine = "今日の授業は数学です。しっかり聞きなさい";

// A styled line (gradient, stroke 1, glyphs cached after the first call)
// against SDL2_ttf rendering the same line plainly from scratch, as a game
// without a glyph cache would each time. The reported time is the styled
// line's; "x_plain_ttf" is how many times the plain rendering's time it
// takes, measured alongside in the same run (below 1: the styled line is
// cheaper).
void BM_UCFont_StyledLineVsPlainTtf(benchmark::State& state) {
    pelto::view::UCFont font;
    font.SetFontName("ＭＳ ゴシック");
    font.SetFontSize(8);
    font.SetDefaultColor(0xFFFFFF, 0xB4B4B4);
    font.SetFontStroke(1);
    pelto::platform::Surface target(800, 40, 0x203040);
    font.FontWrite(target, kLine, 4, 4);

    if (TTF_Init() != 0) std::abort();
    std::string file = pelto::platform::findFontFile(pelto::platform::substituteFamily("ＭＳ ゴシック"), false).path;
    TTF_Font* plain = TTF_OpenFont(file.c_str(), 20);
    if (!plain) std::abort();

    pelto::bench::timeAgainstBaseline(state, {"x_plain_ttf", "baseline: TTF_RenderUTF8_Blended of the same line"},
                                      [&] { font.FontWrite(target, kLine, 4, 4); },
                                      [&] {
                                          SDL_Surface* rendered =
                                              TTF_RenderUTF8_Blended(plain, kLine, SDL_Color{255, 255, 255, 255});
                                          benchmark::DoNotOptimize(rendered);
                                          SDL_FreeSurface(rendered);
                                      });
    TTF_CloseFont(plain);
    TTF_Quit();
}
BENCHMARK(BM_UCFont_StyledLineVsPlainTtf)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
