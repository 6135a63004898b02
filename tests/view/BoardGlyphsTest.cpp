/*
 * Checks how text becomes picture cells: the widening of half-width text, board writing in 30x48
 * glyphs, counters in 15x20 digits, and the colour for each rank. The drawing tests write onto a
 * surface filled with 0x123456 and compare single cells with the same cells cut straight from the
 * source picture, so a cell left undrawn would show up as the fill colour.
 */
#include "view/BoardGlyphs.h"

#include "platform/pixels/Blit.h"
#include "support/ClassroomFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::view {
namespace {

// The cell of the 30x48 board glyph with the given number, as the strip has it.
platform::Surface glyphCell(const PictureStore& pictures, int k) {
    platform::Surface cell(30, 48);
    // Glyphs lie 26 to a row: number 10 starts at (300, 0), number 26 at (0, 48).
    platform::copy(cell, 0, 0, pictures["PicScore"], platform::rectAt(30 * (k % 26), 48 * (k / 26), 30, 48));
    return cell;
}

platform::Surface partOf(const platform::Surface& from, int x, int y, int w, int h) {
    platform::Surface part(w, h);
    platform::copy(part, 0, 0, from, platform::rectAt(x, y, w, h));
    return part;
}

TEST(BoardGlyphs, FullWidthFormsOfDigitsLettersAndHalfWidthKana) {
    struct Case {
        const char* text;
        const char* wide;
    };
    // A voiced mark merges with the kana before it, so ｶﾞ becomes the one character ガ; ｱﾞ is not
    // merged, and its mark stays behind as a full-width character of its own.
    for (const Case& c : {Case{"123", "１２３"}, Case{"Level a", "Ｌｅｖｅｌ　ａ"}, Case{"ｶﾞﾝﾊﾞﾚ", "ガンバレ"},
                          Case{"ﾊﾟｰﾌｪｸﾄ", "パーフェクト"}, Case{"ﾂﾞﾄﾞｳﾞ", "ヅドヴ"}, Case{"ｱﾞ", "ア゛"},
                          Case{"総得点", "総得点"}}) {
        EXPECT_EQ(toFullWidth(c.text), c.wide) << c.text;
    }
}

TEST(BoardGlyphs, BoardTextIsDrawnCellByCellAndUnknownCharactersStayBlank) {
    testing::ClassroomFixture f;
    platform::Surface board(6 * 30, 48, 0x123456);
    WriteBoard(f.pictures, board, 0, 0, "123点x?");
    EXPECT_EQ(partOf(board, 0, 0, 30, 48), glyphCell(f.pictures, 1));
    EXPECT_EQ(partOf(board, 30, 0, 30, 48), glyphCell(f.pictures, 2));
    EXPECT_EQ(partOf(board, 60, 0, 30, 48), glyphCell(f.pictures, 3));
    EXPECT_EQ(partOf(board, 90, 0, 30, 48), glyphCell(f.pictures, 10));
    // Blank means painted black, not skipped: the fill colour must be gone from these two cells.
    EXPECT_EQ(partOf(board, 120, 0, 30, 48), platform::Surface(30, 48));
    EXPECT_EQ(partOf(board, 150, 0, 30, 48), platform::Surface(30, 48));
}

TEST(BoardGlyphs, CounterPadsWithZerosAndKeepsTheMinusSignInItsCells) {
    testing::ClassroomFixture f;
    const platform::Surface& digits = f.pictures["PicDigits"];
    auto digitCell = [&](int d) { return partOf(digits, 0, 20 * d, 15, 20); };
    platform::Surface target(120, 20, 0x123456);
    WriteCounter(f.pictures, target, 30, 0, "-5", 3);
    EXPECT_EQ(partOf(target, 30, 0, 15, 20), digitCell(10));
    EXPECT_EQ(partOf(target, 45, 0, 15, 20), digitCell(0));
    EXPECT_EQ(partOf(target, 60, 0, 15, 20), digitCell(5));
    // Three cells of 15 pixels end at 30 + 45 = 75, so x 29 and x 75 are the nearest pixels that
    // must keep the fill.
    EXPECT_EQ(target.pixel(29, 0), 0x123456u);
    EXPECT_EQ(target.pixel(75, 0), 0x123456u);

    // More digits than asked for are all drawn.
    WriteCounter(f.pictures, target, 0, 0, "1234", 2);
    EXPECT_EQ(partOf(target, 45, 0, 15, 20), digitCell(4));
}

TEST(BoardGlyphs, SchoolRankColours) {
    const platform::Color expected[] = {0xFF6464, 0xFF64FF, 0x64FF64, 0x80FFFF, 0xFFFF80, 0xFFFFDC};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetKoukouColor(i), expected[i]) << i;
    EXPECT_EQ(GetKoukouColor(6), platform::kBlack);
    EXPECT_EQ(GetKoukouColor(-1), platform::kBlack);
}

}  // namespace
}  // namespace pelto::view
