#pragma once

#include "platform/pixels/Draw.h"

#include <cstddef>
#include <unordered_map>

namespace pelto::platform {
class Font;
}

namespace pelto::view {

// Everything that changes how one character of styled text looks.
struct GlyphStyle {
    platform::Color top = 0;
    platform::Color bottom = 0;
    platform::Color pen = 0;
    int stroke = 0;
    bool solid = false;
    int shadow = 0;
    bool simple = false;
    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

// A styled character ready to lay over any background, with the offset of
// its top-left from the top-left of the character's cell.
struct StyledGlyph {
    platform::Sprite sprite;
    int offsetX = 0;
    int offsetY = 0;
};

// Styled characters, made once and kept: the glyph's outline in the pen
// colour, its emboss and shadow in black and white, and the glyph itself
// filled with the cell's vertical gradient (or, in simple mode, the glyph in
// one colour) are laid over each other into one sprite, cut to the
// character's cell. Drawing a character is then one pass over its pixels,
// with the same result as drawing the layers one after another.
//
// Colours of status panels blend continuously, so the styles seen over a long
// game have no end: the glyphs kept are held to a memory budget, and when a
// new one would go over it the cache starts again (a screen's text needs far
// less than the budget, so this happens rarely and costs one rebuild).
class StyledGlyphs {
public:
    static constexpr std::size_t kDefaultBudget = 16 << 20;

    explicit StyledGlyphs(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    // Valid until the next call.
    const StyledGlyph& get(platform::Font& font, char32_t c, const GlyphStyle& style);
    // The memory the kept glyphs hold.
    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        const platform::Font* font;
        char32_t c;
        GlyphStyle style;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    std::unordered_map<Key, StyledGlyph, KeyHash> cache_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
};

}  // namespace pelto::view
