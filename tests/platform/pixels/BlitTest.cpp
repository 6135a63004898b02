/*
 * Checks copying between surfaces: plain and raster-operation copies, nearest-pixel stretching,
 * colour-keyed drawing, and a PNG round trip. Several tests use numbered(), where a colour tells
 * which pixel it came from, so expected values are read straight from source coordinates. A braced
 * Rect gives left, top, right and bottom, the last two exclusive, while rectAt takes a width and
 * height. The mask test rebuilds keyed drawing out of copy, stretchCopy and makeMask, so a fault
 * in one of those also shows there.
 */
#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/pixels/Png.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelto::platform {
namespace {

// A small picture with a different colour in every pixel.
Surface numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) s.setPixel(x, y, rgb(x * 10 + 5, y * 10 + 5, 77));
    }
    return s;
}

TEST(Blit, CopyPlacesTheSourceRectangleAndClips) {
    Surface src = numbered(4, 4);
    Surface dst(5, 5, kWhite);
    // The 3x3 source starting at (1, 1) has room for only 2x2 pixels at (3, 3) in a 5x5 surface,
    // so its last row and column must be dropped.
    copy(dst, 3, 3, src, {1, 1, 4, 4});
    EXPECT_EQ(dst.pixel(3, 3), src.pixel(1, 1));
    EXPECT_EQ(dst.pixel(4, 4), src.pixel(2, 2));
    EXPECT_EQ(dst.pixel(2, 2), kWhite);
}

TEST(Blit, CopyWithinOneSurfaceScrollsWithoutSmearing) {
    Surface s = numbered(3, 4);
    Surface before = s;
    // Source and destination overlap: row y + 1 moves to row y. Copying from the bottom up would
    // overwrite rows before they are read and repeat row 3 upwards.
    copy(s, 0, 0, s, {0, 1, 3, 4});
    for (int y = 0; y < 3; ++y) EXPECT_EQ(s.pixel(1, y), before.pixel(1, y + 1)) << y;
}

TEST(Blit, RasterOperationsCombinePixels) {
    struct Case {
        RasterOp op;
        Color expected;
    };
    const Color d = 0xF0F0F0;
    const Color s = 0x3C3C3C;
    // Per byte, F0 and 3C give 30 for And, CC for Xor, and C3 for the inverted source; the byte
    // above the colour stays clear.
    for (Case c : {Case{RasterOp::Copy, s}, {RasterOp::And, d & s}, {RasterOp::Xor, d ^ s},
                   {RasterOp::NotCopy, 0xC3C3C3}}) {
        Surface dst(1, 1, d);
        copy(dst, 0, 0, Surface(1, 1, s), {0, 0, 1, 1}, c.op);
        EXPECT_EQ(dst.pixel(0, 0), c.expected) << static_cast<int>(c.op);
    }
}

TEST(Blit, StretchCopyScalesByNearestPixel) {
    Surface src = numbered(2, 2);
    Surface big(4, 4);
    stretchCopy(big, big.bounds(), src, src.bounds());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(big.pixel(x, y), src.pixel(x / 2, y / 2)) << x << "," << y;
    }
    // A 32-row frame squeezed into 30 rows keeps its first and last rows.
    Surface strip = numbered(1, 32);
    Surface squeezed(1, 30);
    // Rounding 29 * 32 / 30 down would pick row 30 for the last row; sampling at the row's centre,
    // 29.5 * 32 / 30 = 31.47, reaches row 31.
    stretchCopy(squeezed, squeezed.bounds(), strip, strip.bounds());
    EXPECT_EQ(squeezed.pixel(0, 0), strip.pixel(0, 0));
    EXPECT_EQ(squeezed.pixel(0, 29), strip.pixel(0, 31));
}

TEST(Blit, DrawTransparentKeepsTheDestinationUnderTheKeyColour) {
    Surface src(3, 1);
    src.setPixel(0, 0, kBlack);
    src.setPixel(1, 0, 0x123456);
    src.setPixel(2, 0, 0xABCDEF);
    Surface dst(3, 1, kWhite);
    // The return value is the key that was used, here the black of the source's pixel (0, 0).
    EXPECT_EQ(DrawTransparent(dst, src, src.bounds(), 0, 0), kBlack);
    EXPECT_EQ(dst.pixel(0, 0), kWhite);
    EXPECT_EQ(dst.pixel(1, 0), 0x123456u);

    // Key -1 takes the top-left pixel, whatever colour it is.
    Surface dst2(3, 1, kWhite);
    // Pixels 0 and 1 now share the key colour, so both leave the destination white and only pixel
    // 2 is drawn.
    src.setPixel(0, 0, 0x123456);
    EXPECT_EQ(DrawTransparent(dst2, src, src.bounds(), 0, 0), 0x123456u);
    EXPECT_EQ(dst2.pixel(1, 0), kWhite);
    EXPECT_EQ(dst2.pixel(2, 0), 0xABCDEFu);

    // An explicit key, and scaling to twice the width.
    Surface dst3(6, 1, kWhite);
    // At twice the width, column x reads source column x / 2: column 1 reads pixel 0, and column 5
    // reads pixel 2, which is the key.
    EXPECT_EQ(DrawTransparent(dst3, src, src.bounds(), 0, 0, 0xABCDEF, 6, 1), 0xABCDEFu);
    EXPECT_EQ(dst3.pixel(1, 0), 0x123456u);
    EXPECT_EQ(dst3.pixel(5, 0), kWhite);
}

TEST(Blit, DrawTransparentEqualsTheMaskAndXorSequence) {
    // The classic way: (destination AND mask) XOR (source AND NOT mask).
    Surface src = numbered(8, 6);
    // Every numbered() pixel has blue 77, so this block supplies the only black, and thus the only
    // transparent, pixels.
    fillRect(src, {2, 1, 5, 4}, kBlack);
    Surface background = numbered(16, 12);
    const Rect from{1, 0, 7, 6};
    const Rect to = rectAt(3, 2, 12, 9);

    Surface expected = background;
    Surface scaled(to.width(), to.height());
    stretchCopy(scaled, scaled.bounds(), src, from);
    // The mask is made after scaling, so it has the destination's size, and before scaled is
    // changed below. It is white where the key colour stands: And keeps the background there and
    // blackens the rest, which the final Xor fills with the picture.
    Surface mask = makeMask(scaled, kBlack);
    Surface under(to.width(), to.height());
    copy(under, 0, 0, expected, to);
    copy(under, 0, 0, mask, mask.bounds(), RasterOp::And);
    Surface inverse(to.width(), to.height());
    copy(inverse, 0, 0, mask, mask.bounds(), RasterOp::NotCopy);
    copy(scaled, 0, 0, inverse, inverse.bounds(), RasterOp::And);
    copy(under, 0, 0, scaled, scaled.bounds(), RasterOp::Xor);
    copy(expected, to.left, to.top, under, under.bounds());

    Surface actual = background;
    DrawTransparent(actual, src, from, to.left, to.top, kBlack, to.width(), to.height());
    EXPECT_EQ(actual, expected);
    // Without this check, two surfaces that were both left undrawn would pass as equal.
    EXPECT_NE(actual, background);
}

TEST(Png, RoundTripKeepsEveryPixelAndMissingFilesReadAsNothing) {
    Surface s = numbered(7, 5);
    testing::TempFolder temp;
    auto path = temp.path() / "pelto-png-test.png";
    ASSERT_TRUE(writePng(s, path.string()));
    std::optional<Surface> back = readPng(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    // The same path read well a moment ago, so only the missing file can explain the empty result.
    std::filesystem::remove(path);
    EXPECT_FALSE(readPng(path.string()));
    EXPECT_FALSE(writePng(s, "/nonexistent-folder/x.png"));
}

}  // namespace
}  // namespace pelto::platform
