#pragma once

#include "platform/pixels/Draw.h"

#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace pelto::platform {

// One character ready to paint: its coverage mask and where the mask's
// top-left lies from the character cell's top-left (an outlined glyph sticks
// out of its cell by the outline width).
struct Glyph {
    AlphaMask mask;
    int offsetX = 0;
    int offsetY = 0;
};

// An installed font at one pixel size, drawn with FreeType through SDL_ttf.
// Glyph masks are made once per character and outline width and kept.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Height of a character cell (ascent plus descent) in pixels.
    int height() const { return height_; }
    // Width of a character cell: how far the pen moves after it.
    int advance(char32_t c);
    int textWidth(std::string_view utf8);
    // The glyph, or its outline grown by `outline` pixels on every side.
    const Glyph& glyph(char32_t c, int outline = 0);

private:
    friend class FontLibrary;
    Font(_TTF_Font* font, bool emboldened);

    _TTF_Font* font_;
    int height_ = 0;
    int outlineSet_ = 0;
    std::unordered_map<char32_t, int> advances_;
    // Keyed by character and outline width (character in the low 32 bits).
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

// Every font the program has opened, by screen font name, pixel height and
// boldness; opened on first use and kept for the whole run.
class FontLibrary {
public:
    // The font, or nothing when no installed font stands for that name.
    static Font* get(std::string_view screenName, double pixelHeight, bool bold);
};

// The code points of a UTF-8 text; a broken byte becomes U+FFFD.
std::u32string codePoints(std::string_view utf8);

// Paints a one-line text with the glyphs' top-left cell corner starting at
// (x, y); returns the x after the last character.
int drawText(Surface& dst, Font& font, std::string_view utf8, int x, int y, Color color);

}  // namespace pelto::platform
