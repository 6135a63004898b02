/*
 * Compares a white surface with a copy that has a few black pixels and checks the rectangles
 * reported: close rows share one, spanning their leftmost to rightmost change, and distant rows
 * get their own.
 */
#include "platform/pixels/ChangedAreas.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelto::platform {
namespace {

struct Change {
    int x;
    int y;
};

TEST(ChangedAreas, CoverEveryChangedPixelInRunsOfRows) {
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::vector<Rect> expected;
    };
    // Right and bottom are exclusive, so pixel (5, 7) gives {5, 7, 6, 8}. Rows exactly
    // kChangedRowGap apart still merge; one row more splits them.
    const Case cases[] = {
        {"nothing changed", {}, {}},
        {"one pixel", {{5, 7}}, {{5, 7, 6, 8}}},
        {"the corners of one row", {{0, 3}, {39, 3}}, {{0, 3, 40, 4}}},
        {"rows within the gap share a rectangle", {{2, 1}, {9, 1 + kChangedRowGap}}, {{2, 1, 10, 2 + kChangedRowGap}}},
        {"rows past the gap do not", {{2, 1}, {9, 2 + kChangedRowGap}},
         {{2, 1, 3, 2}, {9, 2 + kChangedRowGap, 10, 3 + kChangedRowGap}}},
        {"the last pixel", {{39, 29}}, {{39, 29, 40, 30}}},
    };
    for (const Case& c : cases) {
        const Surface before(40, 30, kWhite);
        Surface after = before;
        for (const Change& p : c.changes) after.setPixel(p.x, p.y, kBlack);
        EXPECT_EQ(ChangedAreas(before, after), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace pelto::platform
