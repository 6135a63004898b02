/*
 * Checks the drawing primitives by counting pixels of a colour or probing single ones on small
 * surfaces. Fills must respect the surface's edges, its clip rectangle and its outline region;
 * masks and sprites must blend by coverage or alpha. Within a test, later drawing lands on what
 * earlier steps left, so the order of draws and counts matters.
 */
#include "platform/pixels/Draw.h"

#include <gtest/gtest.h>

namespace pelto::platform {
namespace {

int countColor(const Surface& s, Color c) {
    int n = 0;
    for (Color p : s.pixels()) n += p == c;
    return n;
}

TEST(Draw, FillStaysInsideSurfaceClipAndOutline) {
    Surface s(10, 10);
    // Only the 3x3 corner from (0, 0) to (2, 2) lies on the surface, hence 9 pixels.
    fillRect(s, {-5, -5, 3, 3}, kWhite);
    EXPECT_EQ(countColor(s, kWhite), 9);

    s.setClip({5, 5, 7, 10});
    fillRect(s, s.bounds(), 0x112233);
    EXPECT_EQ(countColor(s, 0x112233), 10);
    // Were the clip kept, the outline's bottom row would be cut to columns 5 and 6, giving 2
    // pixels instead of 10.
    s.clearClip();

    s.setOutline(Region::fromRects(std::vector<Rect>{{0, 9, 10, 10}}));
    fillRect(s, s.bounds(), 0x445566);
    EXPECT_EQ(countColor(s, 0x445566), 10);
    EXPECT_EQ(s.pixel(0, 0), kWhite);
}

TEST(Draw, GradientRunsFromTopRowToBottomRow) {
    struct Case {
        int rows;
        int row;
        Color expected;
    };
    const Color top = rgb(0, 100, 200);
    const Color bottom = rgb(200, 100, 0);
    // The blend is row / (rows - 1): row 1 of 5 is a quarter of the way, so red is 200 / 4 = 50
    // and blue 200 - 50 = 150. A single row has no such fraction and takes the top colour.
    for (Case c : {Case{1, 0, top}, {2, 0, top}, {2, 1, bottom}, {3, 1, rgb(100, 100, 100)},
                   {5, 1, rgb(50, 100, 150)}, {5, 4, bottom}}) {
        EXPECT_EQ(gradientColor(top, bottom, c.row, c.rows), c.expected) << c.rows << "/" << c.row;
    }
    Surface s(3, 5);
    fillGradient(s, {0, 0, 3, 5}, top, bottom);
    EXPECT_EQ(s.pixel(2, 0), top);
    EXPECT_EQ(s.pixel(0, 4), bottom);
    EXPECT_EQ(s.pixel(1, 2), rgb(100, 100, 100));
}

TEST(Draw, LinesIncludeBothEnds) {
    Surface s(10, 10);
    drawLine(s, 1, 1, 8, 1, kWhite);
    EXPECT_EQ(countColor(s, kWhite), 8);
    // This diagonal runs over (8, 1), the end of the white line, so white had to be counted first.
    drawLine(s, 0, 9, 9, 0, 0x00FF00);
    EXPECT_EQ(countColor(s, 0x00FF00), 10);
    EXPECT_EQ(s.pixel(0, 9), 0x00FF00u);
    EXPECT_EQ(s.pixel(9, 0), 0x00FF00u);
}

TEST(Draw, FramesDrawOnlyTheBorder) {
    Surface s(6, 5);
    frameRect(s, s.bounds(), kWhite);
    EXPECT_EQ(countColor(s, kWhite), 6 * 2 + 3 * 2);
    EXPECT_EQ(s.pixel(2, 2), kBlack);

    Surface r(20, 20);
    frameRoundRect(r, r.bounds(), 10, 10, kWhite);
    EXPECT_EQ(r.pixel(0, 0), kBlack);  // cut corner
    EXPECT_EQ(r.pixel(10, 0), kWhite);
    EXPECT_EQ(r.pixel(0, 10), kWhite);
    EXPECT_EQ(r.pixel(10, 10), kBlack);
}

TEST(Draw, MaskCoverageBlendsWithWhatIsThere) {
    AlphaMask mask{3, 1, {0, 128, 255}};
    Surface s(3, 2, rgb(0, 0, 0));
    // Coverage 128 gives 200 * 128 / 255 = 100.4, stored as 100.
    fillMask(s, mask, 0, 0, rgb(200, 100, 250));
    EXPECT_EQ(s.pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(s.pixel(1, 0), rgb(100, 50, 125));
    EXPECT_EQ(s.pixel(2, 0), rgb(200, 100, 250));

    // A mask partly outside the surface paints only the part inside.
    AlphaMask column{1, 2, {255, 255}};
    fillMask(s, column, 2, 1, kWhite);
    EXPECT_EQ(s.pixel(2, 1), kWhite);
}

TEST(Draw, SpritesBlendByTheirOwnAlpha) {
    // The top byte is alpha, so 0x00FFFFFF paints nothing although its colour is white.
    Sprite sprite(5, 2, {0x00FFFFFF, 0x80C86432, 0xFF102030, 0xFF405060, 0x01FFFFFF,  //
                         0xFF000000, 0x00000000, 0x40FFFFFF, 0x40FFFFFF, 0xFFABCDEF});
    Surface s(5, 3, rgb(0, 0, 0));
    paintSprite(s, sprite, 1, 1);
    EXPECT_EQ(s.pixel(1, 1), rgb(0, 0, 0));
    EXPECT_EQ(s.pixel(2, 1), blend(rgb(0, 0, 0), 0xC86432, 0x80));
    EXPECT_EQ(s.pixel(3, 1), 0x102030u);
    EXPECT_EQ(s.pixel(4, 1), 0x405060u);  // the last column is cut off by the surface
    EXPECT_EQ(s.pixel(1, 2), 0x000000u);
    EXPECT_EQ(s.pixel(3, 2), blend(rgb(0, 0, 0), 0xFFFFFF, 0x40));
    EXPECT_EQ(s.pixel(4, 2), blend(rgb(0, 0, 0), 0xFFFFFF, 0x40));
    // Painted partly off the left edge and through a clip.
    Surface t(3, 1, kWhite);
    t.setClip({1, 0, 3, 1});
    // Surface column x shows sprite column x + 2. Column 0 is kept white by the clip, and column 2
    // gets the sprite's last pixel, of alpha 1.
    paintSprite(t, sprite, -2, 0);
    EXPECT_EQ(t.pixel(0, 0), kWhite);
    EXPECT_EQ(t.pixel(1, 0), 0x405060u);
    EXPECT_EQ(t.pixel(2, 0), blend(kWhite, 0xFFFFFF, 1));
    // Exact rounding of every blend: x / 255 to the nearest.
    EXPECT_EQ(blend(rgb(0, 255, 10), rgb(255, 0, 20), 1), rgb(1, 254, 10));
    // At alpha 128 the channels come to 128, 255 - 128 = 127, and 10 + 10 * 128 / 255 = 15.02,
    // stored as 15.
    EXPECT_EQ(blend(rgb(0, 255, 10), rgb(255, 0, 20), 128), rgb(128, 127, 15));
}

}  // namespace
}  // namespace pelto::platform
