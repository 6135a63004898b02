/*
 * Checks regions as sets of pixels, however they were built, and the byte form they are stored in.
 * Regions come from rectangle lists, unions, rounded rectangles or decoded data, and are compared
 * by equality, bounds and probes at their edges. The last test applies a stored region to a
 * surface as its outline, which then limits drawing.
 */
#include "platform/pixels/RegionData.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelto::platform {
namespace {

// Sums the rectangles' areas, so it equals the number of pixels only if the region's rectangles do
// not overlap; a pixel covered twice would raise the count.
int pixelCount(const Region& region) {
    int n = 0;
    for (const Rect& r : region.rects()) n += r.width() * r.height();
    return n;
}

TEST(Region, OverlappingRectanglesCoverTheirUnionOnce) {
    std::vector<Rect> rects = {{0, 0, 10, 10}, {5, 5, 15, 15}, {20, 0, 22, 2}, {0, 0, 0, 8}};
    Region region = Region::fromRects(rects);
    // The two large squares share 5x5 pixels, which count once; the 2x2 square adds 4 and the
    // zero-width rectangle nothing.
    EXPECT_EQ(pixelCount(region), 100 + 100 - 25 + 4);
    EXPECT_TRUE(region.contains(14, 14));
    EXPECT_FALSE(region.contains(12, 2));
    EXPECT_FALSE(region.contains(15, 15));
    EXPECT_EQ(region.bounds(), (Rect{0, 0, 22, 15}));
    // The same pixels built another way give an equal region.
    Region other = Region(Rect{0, 0, 10, 10}).united(Region::fromRects(std::vector<Rect>{{5, 5, 15, 15}, {20, 0, 22, 2}}));
    EXPECT_EQ(region, other);
}

TEST(Region, RoundRectCutsTheCornersSymmetrically) {
    Region round = Region::roundRect({0, 0, 20, 12}, 8, 8);
    EXPECT_FALSE(round.contains(0, 0));
    EXPECT_FALSE(round.contains(19, 11));
    EXPECT_TRUE(round.contains(10, 0));
    EXPECT_TRUE(round.contains(0, 6));
    EXPECT_TRUE(round.contains(19, 6));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            // In a 20x12 shape, column x mirrors to 19 - x and row y to 11 - y.
            ASSERT_EQ(round.contains(x, y), round.contains(19 - x, y)) << x << "," << y;
            ASSERT_EQ(round.contains(x, y), round.contains(x, 11 - y)) << x << "," << y;
        }
    }
    EXPECT_EQ(Region::roundRect({0, 0, 20, 12}, 0, 0), Region(Rect{0, 0, 20, 12}));
}

TEST(RegionData, BalloonOutlineHasItsStoredHeaderAndShape) {
    std::vector<std::uint8_t> data = regionResource("FUKI");
    ASSERT_EQ(data.size(), 576u);
    std::optional<Region> fuki = regionFromData(data);
    ASSERT_TRUE(fuki);
    EXPECT_EQ(fuki->bounds(), (Rect{1, 0, 119, 72}));
    struct Probe {
        int x, y;
        bool inside;
    };
    // Many probes come in pairs on either side of an edge, such as columns 15 and 16 of row 0. At
    // column 60 the shape ends with row 60, while around columns 82 to 85 it reaches down to row
    // 71.
    for (Probe p : {Probe{16, 0, true}, {15, 0, false}, {104, 0, true}, {105, 0, false}, {1, 30, true},
                    {0, 30, false}, {118, 30, true}, {60, 60, true}, {60, 61, false}, {83, 61, true},
                    {82, 71, true}, {85, 71, true}, {86, 71, false}, {82, 72, false}}) {
        EXPECT_EQ(fuki->contains(p.x, p.y), p.inside) << p.x << "," << p.y;
    }
}

TEST(RegionData, LargeDataBuiltInChunksGivesTheSameOutline) {
    // 2500 overlapping rectangles: three chunks of 1024, 1024 and 452.
    std::vector<Rect> rects;
    // Positions wrap at 300 and 200 while sizes vary from 4x3 to 8x6, so rectangles of different
    // chunks overlap and must merge into one outline.
    for (int i = 0; i < 2500; ++i) {
        int x = (i * 7) % 300;
        int y = (i * 13) % 200;
        rects.push_back({x, y, x + 4 + i % 5, y + 3 + i % 4});
    }
    std::optional<Region> chunked = regionFromData(encodeRegionData(rects));
    ASSERT_TRUE(chunked);
    EXPECT_EQ(*chunked, Region::fromRects(rects));
    // The last rectangle belongs to the final, partly filled chunk.
    EXPECT_TRUE(chunked->contains(rects.back().left, rects.back().top));
}

TEST(RegionData, MalformedDataGivesNoRegion) {
    std::vector<std::uint8_t> good = encodeRegionData(std::vector<Rect>{{0, 0, 4, 4}, {2, 2, 8, 8}});
    // Changes one byte in a copy, so good stays intact for the other cases and for the closing
    // check that it still decodes.
    auto withByte = [&](std::size_t at, std::uint8_t v) {
        auto bad = good;
        bad[at] = v;
        return bad;
    };
    std::vector<std::vector<std::uint8_t>> cases = {
        {},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 31),
        std::vector<std::uint8_t>(good.begin(), good.end() - 1),  // count says more than the bytes hold
        withByte(0, 40),                                           // header size
        withByte(4, 2),                                            // type
        withByte(11, 0x80),                                        // negative count
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(regionFromData(cases[i])) << i;
    EXPECT_TRUE(regionFromData(good));
}

TEST(RegionData, ShapeFromRegionClipsDrawingAndUnknownNamesLeaveTheSurfaceAlone) {
    Surface balloon(120, 72);
    ASSERT_TRUE(ShapeFromRegion(balloon, "FUKI"));
    // The outline's bounds start at column 1, so this write is dropped and the pixel keeps the
    // surface's initial black.
    balloon.setPixel(0, 0, kWhite);
    balloon.setPixel(60, 30, kWhite);
    EXPECT_EQ(balloon.pixel(0, 0), kBlack);
    EXPECT_EQ(balloon.pixel(60, 30), kWhite);

    Surface plain(10, 10);
    EXPECT_FALSE(ShapeFromRegion(plain, "NONE"));
    // A null outline means that no shape was set, so the failed lookup left no partial state
    // behind.
    EXPECT_EQ(plain.outline(), nullptr);
}

}  // namespace
}  // namespace pelto::platform
