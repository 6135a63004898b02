#include "platform/screen/sdl/TtfFonts.h"

#include "platform/screen/Font.h"

#include <SDL_ttf.h>

namespace pelto::platform {
namespace {

// SDL_ttf sizes fonts in whole points; at 36 dpi a point is half a pixel, so
// half-pixel heights such as 22.5 (the screens' size 10.5) are exact.
constexpr int kHalfPixelDpi = 36;

class TtfFace : public FontFace {
public:
    TtfFace(TTF_Font* font, bool emboldened) : font_(font) {
        TTF_SetFontHinting(font_, TTF_HINTING_NORMAL);
        TTF_SetFontKerning(font_, 0);
        if (emboldened) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
    }
    ~TtfFace() override { TTF_CloseFont(font_); }
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    int height() const override { return TTF_FontHeight(font_); }

    int advance(char32_t c) override {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
        if (TTF_GlyphMetrics32(font_, c, &minX, &maxX, &minY, &maxY, &adv) != 0) adv = 0;
        return adv;
    }

    Glyph render(char32_t c, int outline) override {
        if (outline != outlineSet_) {
            TTF_SetFontOutline(font_, outline);
            outlineSet_ = outline;
        }
        Glyph g;
        g.offsetX = -outline;
        g.offsetY = -outline;
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255});
        if (!rendered) return g;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (argb && SDL_LockSurface(argb) == 0) {
            g.mask.width = argb->w;
            g.mask.height = argb->h;
            g.mask.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    g.mask.coverage[static_cast<std::size_t>(y) * argb->w + x] =
                        static_cast<std::uint8_t>(row[x] >> 24);
                }
            }
            SDL_UnlockSurface(argb);
        }
        SDL_FreeSurface(argb);
        return g;
    }

private:
    TTF_Font* font_;
    int outlineSet_ = 0;
};

class TtfEngine : public FontEngine {
public:
    TtfEngine() : ready_(TTF_Init() == 0) {}
    ~TtfEngine() override {
        FontLibrary::useEngine(nullptr);  // closes every font before the library goes
        if (ready_) TTF_Quit();
    }
    TtfEngine(const TtfEngine&) = delete;
    TtfEngine& operator=(const TtfEngine&) = delete;

    bool ready() const { return ready_; }

    std::unique_ptr<FontFace> open(const std::string& path, int halfPixels, bool embolden) override {
        TTF_Font* font = TTF_OpenFontDPI(path.c_str(), halfPixels, kHalfPixelDpi, kHalfPixelDpi);
        if (!font) return nullptr;
        return std::make_unique<TtfFace>(font, embolden);
    }

private:
    bool ready_;
};

}  // namespace

void useTtfFonts() {
    // The font library is made before the engine, so it outlives it: the
    // engine closes the fonts when the program ends, then SDL_ttf.
    FontLibrary::useEngine(nullptr);
    static TtfEngine engine;
    FontLibrary::useEngine(engine.ready() ? &engine : nullptr);
}

}  // namespace pelto::platform
