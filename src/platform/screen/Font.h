#pragma once

#include "platform/pixels/Draw.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pelto::platform {

// One character ready to paint: its coverage mask and where the mask's
// top-left lies from the character cell's top-left (an outlined glyph sticks
// out of its cell by the outline width).
struct Glyph {
    AlphaMask mask;
    int offsetX = 0;
    int offsetY = 0;
};

// One font file opened at one size by the program's font engine: what the
// characters measure and look like.
class FontFace {
public:
    virtual ~FontFace() = default;
    // Height of a character cell (ascent plus descent) in pixels.
    virtual int height() const = 0;
    // How far the pen moves after the character; 0 for one the font lacks.
    virtual int advance(char32_t c) = 0;
    // The character's whole cell, or its outline grown by `outline` pixels
    // on every side (then offset by -outline); an empty mask when it cannot.
    virtual Glyph render(char32_t c, int outline) = 0;
};

// What opens font files: the program chooses one at its start
// (FontLibrary::useEngine); without one no font is found.
class FontEngine {
public:
    virtual ~FontEngine() = default;
    // The file at a size in half pixels, emboldened when asked; nothing
    // when the file cannot be opened.
    virtual std::unique_ptr<FontFace> open(const std::string& path, int halfPixels, bool embolden) = 0;
};

// An installed font at one pixel size. Advances and glyph masks (cut down
// to their ink) are made once per character and outline width and kept.
class Font {
public:
    explicit Font(std::unique_ptr<FontFace> face);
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
    std::unique_ptr<FontFace> face_;
    int height_ = 0;
    std::unordered_map<char32_t, int> advances_;
    // Keyed by character and outline width (character in the low 32 bits).
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

// Every font the program has opened, by screen font name, pixel height and
// boldness; opened on first use and kept until the engine changes.
class FontLibrary {
public:
    // The font, or nothing when no installed font stands for that name (or
    // no engine was chosen).
    static Font* get(std::string_view screenName, double pixelHeight, bool bold);
    // The engine fonts are opened with from now on; the fonts opened with
    // the one before are closed. nullptr: none.
    static void useEngine(FontEngine* engine);
};

// The code points of a UTF-8 text; a broken byte becomes U+FFFD.
std::u32string codePoints(std::string_view utf8);

// Paints a one-line text with the glyphs' top-left cell corner starting at
// (x, y); returns the x after the last character.
int drawText(Surface& dst, Font& font, std::string_view utf8, int x, int y, Color color);

}  // namespace pelto::platform
