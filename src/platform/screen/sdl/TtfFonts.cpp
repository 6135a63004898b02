#include "platform/screen/sdl/TtfFonts.h"

#include "platform/screen/Font.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

namespace pelto::platform {
namespace {

// SDL_ttf sizes fonts in whole points; at 36 dpi a point is half a pixel, so
// half-pixel heights such as 22.5 (the screens' size 10.5) are exact.
constexpr int kHalfPixelDpi = 36;

// The hinting a character is measured with, and the one it is drawn with.
// From 14 pixels up full hinting leaves the Japanese fonts' close vertical
// strokes half-way between pixels, where they run together into one grey
// block (the three strokes of 川 in 順 at 16 pixels); light hinting keeps
// them apart. Below that full hinting keeps the small texts crisp, and the
// pen always moves by the fully hinted advances, so every text keeps the
// width it was laid out with.
constexpr int kMeasuredHinting = TTF_HINTING_NORMAL;
constexpr int kLightHintingFromHalfPixels = 28;

int drawnHinting(int halfPixels) {
    return halfPixels >= kLightHintingFromHalfPixels ? TTF_HINTING_LIGHT : kMeasuredHinting;
}

// One font file opened once: each face of it sets its own size, weight,
// outline and hinting on it before it asks anything, as the file's tables
// (megabytes for the Japanese fonts) need not be held once per size. Faces
// ask only for characters their font has not kept yet, so switching is rare.
class SharedFile {
public:
    SharedFile(TTF_Font* font, int halfPixels) : font_(font), halfPixels_(halfPixels) {
        TTF_SetFontHinting(font_, kMeasuredHinting);
        TTF_SetFontKerning(font_, 0);
    }
    ~SharedFile() { TTF_CloseFont(font_); }
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    TTF_Font* use(int halfPixels, int style, int outline, int hinting) {
        if (halfPixels != halfPixels_) {
            TTF_SetFontSizeDPI(font_, halfPixels, kHalfPixelDpi, kHalfPixelDpi);
            halfPixels_ = halfPixels;
        }
        if (style != TTF_GetFontStyle(font_)) TTF_SetFontStyle(font_, style);
        if (outline != TTF_GetFontOutline(font_)) TTF_SetFontOutline(font_, outline);
        if (hinting != TTF_GetFontHinting(font_)) TTF_SetFontHinting(font_, hinting);
        return font_;
    }

private:
    TTF_Font* font_;
    int halfPixels_;  // the size set on the font now
};

class TtfFace : public FontFace {
public:
    TtfFace(std::shared_ptr<SharedFile> file, int halfPixels, bool emboldened)
        : file_(std::move(file)), halfPixels_(halfPixels), style_(emboldened ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL) {}

    int height() const override { return TTF_FontHeight(file_->use(halfPixels_, style_, 0, kMeasuredHinting)); }

    int advance(char32_t c) override {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
        if (TTF_GlyphMetrics32(file_->use(halfPixels_, style_, 0, kMeasuredHinting), c, &minX, &maxX, &minY, &maxY, &adv) != 0) {
            adv = 0;
        }
        return adv;
    }

    Glyph render(char32_t c, int outline) override {
        Glyph g;
        g.offsetX = -outline;
        g.offsetY = -outline;
        SDL_Surface* rendered =
            TTF_RenderGlyph32_Blended(file_->use(halfPixels_, style_, outline, drawnHinting(halfPixels_)), c, SDL_Color{255, 255, 255, 255});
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
    std::shared_ptr<SharedFile> file_;
    int halfPixels_;
    int style_;
};

class TtfEngine : public FontEngine {
public:
    TtfEngine() : ready_(TTF_Init() == 0) {}
    ~TtfEngine() override {
        FontLibrary::useEngine(nullptr);  // closes every font before the library goes
        files_.clear();
        if (ready_) TTF_Quit();
    }
    TtfEngine(const TtfEngine&) = delete;
    TtfEngine& operator=(const TtfEngine&) = delete;

    bool ready() const { return ready_; }

    std::unique_ptr<FontFace> open(const std::string& path, int halfPixels, bool embolden) override {
        std::shared_ptr<SharedFile>& file = files_[path];
        if (!file) {
            TTF_Font* font = TTF_OpenFontDPI(path.c_str(), halfPixels, kHalfPixelDpi, kHalfPixelDpi);
            if (!font) return nullptr;
            file = std::make_shared<SharedFile>(font, halfPixels);
        }
        return std::make_unique<TtfFace>(file, halfPixels, embolden);
    }

private:
    bool ready_;
    std::map<std::string, std::shared_ptr<SharedFile>> files_;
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
