/*
 * Turns UTF-8 text into painted glyphs and caches each stage. FontLibrary::get maps a screen name
 * to a font file, has the engine open it and keeps the Font. That Font then fills its own tables
 * of advances and cropped glyphs as characters are asked for. drawText and textWidth both step by
 * the same advances, so measured and painted widths agree. An engine must be set before get can
 * find anything.
 */
#include "platform/screen/Font.h"

#include "platform/screen/FontNames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace pelto::platform {
namespace {

// The engine is borrowed and the fonts are owned. A null font in the map marks a name, size and
// boldness already tried without success.
struct Library {
    FontEngine* engine = nullptr;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Font>> fonts;
};

Library& library() {
    static Library lib;
    return lib;
}

// Cuts the mask down to the pixels that have any ink, so painting a glyph
// touches only those.
void cropToInk(Glyph& g) {
    const AlphaMask& m = g.mask;
    // The limits start inside out, so a mask without ink leaves left at or beyond right and
    // becomes empty. With ink in columns 3 to 7, left is 3 and right is 8: the mask is 5 wide and
    // the offset grows by 3, which keeps the ink in place.
    int left = m.width, top = m.height, right = 0, bottom = 0;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            if (m.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    AlphaMask cropped;
    if (left < right) {
        cropped.width = right - left;
        cropped.height = bottom - top;
        cropped.coverage.reserve(static_cast<std::size_t>(cropped.width) * cropped.height);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) cropped.coverage.push_back(m.at(x, y));
        }
        g.offsetX += left;
        g.offsetY += top;
    }
    g.mask = std::move(cropped);
}

}  // namespace

// face_ is declared before height_, so it already holds the face when the height is read.
Font::Font(std::unique_ptr<FontFace> face) : face_(std::move(face)), height_(face_->height()) {}

int Font::advance(char32_t c) {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    return advances_.emplace(c, face_->advance(c)).first->second;
}

int Font::textWidth(std::string_view utf8) {
    int width = 0;
    for (char32_t c : codePoints(utf8)) width += advance(c);
    return width;
}

const Glyph& Font::glyph(char32_t c, int outline) {
    // Outline 2 of U+0041 gets the key 0x200000041, apart from the plain glyph's 0x41.
    const std::uint64_t key = (static_cast<std::uint64_t>(outline) << 32) | c;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Glyph g = face_->render(c, outline);
    cropToInk(g);
    // An unordered_map does not move its elements when it grows, so references returned earlier
    // stay good as glyphs are added.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

Font* FontLibrary::get(std::string_view screenName, double pixelHeight, bool bold) {
    Library& lib = library();
    if (!lib.engine) return nullptr;
    // Sizes are rounded to half pixels, so 12.3 becomes 25 and shares a font with 12.5. The
    // minimum of 2 is one whole pixel.
    int halfPixels = std::max(2, static_cast<int>(std::lround(pixelHeight * 2)));
    auto key = std::make_tuple(std::string(screenName), halfPixels, bold);
    auto it = lib.fonts.find(key);
    if (it != lib.fonts.end()) return it->second.get();

    FontFile file = findFontFile(substituteFamily(screenName), bold);
    std::unique_ptr<Font> font;
    if (!file.path.empty()) {
        // Emboldening is asked for only when the file found is not bold itself, or the strokes
        // would be thickened twice.
        if (std::unique_ptr<FontFace> face = lib.engine->open(file.path, halfPixels, bold && !file.bold)) {
            font = std::make_unique<Font>(std::move(face));
        }
    }
    // A name that failed is remembered too, so it is not looked up again.
    return lib.fonts.emplace(key, std::move(font)).first->second.get();
}

void FontLibrary::useEngine(FontEngine* engine) {
    Library& lib = library();
    // Destroys every Font, so pointers obtained from get must not be used after this call.
    lib.fonts.clear();
    lib.engine = engine;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length, 0 meaning it cannot start a character. E3 81 82 has
        // length 3: E3 leaves 3, and each following byte adds six bits, making U+3042.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so a good character after a cut-off sequence survives: E3 41
            // gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

int drawText(Surface& dst, Font& font, std::string_view utf8, int x, int y, Color color) {
    for (char32_t c : codePoints(utf8)) {
        const Glyph& g = font.glyph(c);
        // The offsets put back the margin that cropping removed. The pen moves by the advance and
        // not by the mask's width, so a blank still takes its space.
        fillMask(dst, g.mask, x + g.offsetX, y + g.offsetY, color);
        x += font.advance(c);
    }
    return x;
}

}  // namespace pelto::platform
