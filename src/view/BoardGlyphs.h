#pragma once

#include "platform/pixels/Surface.h"
#include "view/PictureStore.h"

#include <string>
#include <string_view>

namespace pelto::view {

// The board glyphs of the score strips: 30x48 chalk characters, in this
// order in the picture "PicScore" (26 cells on the first row, the rest on
// the second; cell 25 is the full-width space and blank).
inline constexpr std::string_view kBoardGlyphs =
    "０１２３４５６７８９点得総本日の全合計パーフェクト　追加格ボナスレベルランキグ順位";

// Digits, Latin letters, the space and half-width katakana become their
// full-width forms; everything else stays.
std::string toFullWidth(std::string_view text);

// Draws wkKy with board glyphs from (x, y), one 30-pixel cell per character,
// copied without a colour key. A character that has no glyph leaves a blank
// (black) cell.
void WriteBoard(const PictureStore& pictures, platform::Surface& TgtHdc, int x, int y, std::string_view wkKy);

// Draws the number at the start of `text` with the 15x20 digits of the
// picture "PicDigits", zero-padded to keta cells (more when needed); a
// negative number's minus sign takes the first of them, so "-5" in three
// cells is "-05", drawn from x like any other.
void WriteCounter(const PictureStore& pictures, platform::Surface& TgtHdc, int x, int y, std::string_view text,
                  int keta);

// The colour of a high school's rank (0..5); black for any other index.
platform::Color GetKoukouColor(int index);

}  // namespace pelto::view
