#include "ArtKit.h"
#include "SceneArt.h"

#include "base/Text.h"

#include <string>

namespace pelto::art {

namespace {

// The board glyphs, in the order the score board looks them up.
constexpr const char* kBoardGlyphs = "０１２３４５６７８９点得総本日の全合計パーフェクト　追加格ボナスレベルランキグ順位";

// The digit strip: 0..9 and the minus sign in 15x20 cells, one column, as
// lit figures on a dark plate.
platform::Surface digitStrip() {
    Canvas canvas(15, 220);
    cairo_t* cr = canvas.cr();
    const char* glyphs[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-"};
    for (int d = 0; d < 11; ++d) {
        cairo_rectangle(cr, 0, 20 * d, 15, 20);
        setColor(cr, 0x14200E);
        cairo_fill(cr);
        roundRect(cr, 0.5, 20 * d + 0.5, 14, 19, 2);
        stroke(cr, 0x2E4A22, 1);
        text(cr, glyphs[d], 7.5, 20 * d + 9.5, 18, 0xFFE27A, true, true);
    }
    return canvas.over(0x14200E);
}

// Sixteen day icons of 35x39, ten per row: a tear-off calendar page showing
// the days left, turning red as the exam comes near.
platform::Surface dayIcons() {
    Canvas canvas(350, 78);
    cairo_t* cr = canvas.cr();
    for (int n = 0; n < 16; ++n) {
        double x = 35 * (n % 10);
        double y = 39 * (n / 10);
        cairo_rectangle(cr, x, y, 35, 39);
        setColor(cr, 0x3A5A2A);
        cairo_fill(cr);
        roundRect(cr, x + 2, y + 3, 31, 34, 3);
        fillShaded(cr, 0xFFF8EA, y + 3, y + 37, 1.2);
        Color band = n <= 1 ? 0xD83A32 : n <= 3 ? 0xE88A2A : 0x3A7AC8;
        cairo_rectangle(cr, x + 2.6, y + 3.6, 29.8, 8);
        setColor(cr, band);
        cairo_fill(cr);
        for (int ring : {10, 25}) {
            ellipse(cr, x + ring, y + 4, 1.6, 2.4);
            fillInk(cr, 0xB0B0B8, 0.8);
        }
        text(cr, std::to_string(n), x + 17.5, y + 24, n >= 10 ? 17 : 20, n <= 1 ? 0xC82A22 : kInk, true, true);
    }
    return canvas.over(0x3A5A2A);
}

// The board glyphs: 41 cells of 30x48 in chalk on the black board strip,
// 26 to a row.
platform::Surface boardGlyphs() {
    Canvas canvas(780, 96);
    cairo_t* cr = canvas.cr();
    std::vector<std::string> glyphs = base::splitCharacters(kBoardGlyphs);
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        if (glyphs[k] == "　") continue;
        double x = 30.0 * static_cast<double>(k % 26);
        double y = 48.0 * static_cast<double>(k / 26);
        // A soft chalk glow, then the glyph.
        text(cr, glyphs[k], x + 15, y + 24, 27, 0x6A7A50, true, true);
        cairo_save(cr);
        cairo_translate(cr, -0.6, -0.6);
        text(cr, glyphs[k], x + 15, y + 24, 27, 0xFFF6D0, true, true);
        cairo_restore(cr);
    }
    return canvas.over(0x000000);
}

}  // namespace

std::vector<NamedPicture> drawGlyphStrips() {
    return {{"PicDigits", digitStrip()}, {"PicDayIcons", dayIcons()}, {"PicScore", boardGlyphs()}};
}

}  // namespace pelto::art
