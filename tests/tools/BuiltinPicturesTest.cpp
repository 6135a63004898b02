// Checks the built-in pictures the build draws for the picture store.
#include "platform/pixels/Png.h"
#include "platform/pixels/RegionData.h"
#include "tools/EnclosedBlack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::platform {
namespace {

struct PictureRow {
    const char* name;
    int width;
    int height;
    bool keyed;  // drawn with black transparent
};

// The cell test below relies on some of these sizes: PicKocho is four desks of 120 pixels side by
// side, and PicScore holds 26 glyphs of 30 by 48 in each of two rows.
const PictureRow kPictures[] = {
    {"Classroom", 800, 600, false}, {"PicKocho", 480, 152, true},   {"PicJyuFace", 384, 128, true},
    {"PicPlay", 240, 112, false},   {"PicFuki", 120, 72, true},     {"PicBinbo", 29, 46, true},
    {"PicMainBtn", 424, 144, false}, {"PicSubBtn", 248, 96, false},  {"PicSubCancel", 27, 81, false},
    {"PicPush", 424, 144, false},    {"PicPushB", 248, 528, false},  {"picBtnLR", 180, 96, false},
    {"PicSelect", 120, 72, false},   {"PicSelectStudent", 366, 46, true},
    {"PicStamp", 96, 96, true},      {"PicStatus", 240, 176, false},  {"PicData", 744, 176, false},
    {"Title", 800, 600, false},      {"Evaluation", 800, 600, false}, {"EditorTopBar", 800, 24, false},
    {"EditorMenu", 330, 54, false},  {"PicButton72", 72, 96, false},  {"PickerBack", 800, 400, false},
    {"icon-16", 16, 16, false},      {"icon-48", 48, 48, false},      {"icon-256", 256, 256, false},
    {"PicDigits", 15, 220, false},  {"PicDayIcons", 350, 78, false}, {"PicScore", 780, 96, false},
};

std::optional<Surface> load(const char* name) {
    return readPng(std::string(PELTO_APP_DIR) + "/pelto-pic/" + name + ".png");
}

TEST(BuiltinPicturesTest, EachPictureHasItsSizeAndKeyedOnesHaveNoHoles) {
    for (const PictureRow& row : kPictures) {
        std::optional<Surface> picture = load(row.name);
        // Must be an ASSERT, because the lines below dereference the picture.
        ASSERT_TRUE(picture) << row.name;
        EXPECT_EQ(picture->width(), row.width) << row.name;
        EXPECT_EQ(picture->height(), row.height) << row.name;
        if (row.keyed) {
            // The whole picture is searched and no openings are excused: black joined to the
            // picture's edge counts as background, any other black as a hole.
            EXPECT_EQ(testing::enclosedBlack(*picture, picture->bounds()), 0) << row.name;
        }
    }
}

TEST(BuiltinPicturesTest, CellsHoldTheirPictures) {
    std::optional<Surface> desks = load("PicKocho");
    std::optional<Surface> board = load("PicScore");
    std::optional<Surface> balloon = load("PicFuki");
    std::optional<Surface> background = load("Classroom");
    ASSERT_TRUE(desks && board && balloon && background);
    // Counts the pixels that are not black in a rectangle of w by h; the right and bottom ends are
    // exclusive.
    auto drawn = [](const Surface& s, int x0, int y0, int w, int h) {
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) count += s.pixel(x, y) != kBlack;
        return count;
    };
    for (int cell = 0; cell < 4; ++cell) EXPECT_GT(drawn(*desks, 120 * cell, 0, 120, 152), 500) << "desk cell " << cell;
    // The principal's head is drawn over cell 1 at (25, 3): his body leaves it free.
    EXPECT_EQ(drawn(*desks, 120 + 30, 3, 54, 55), 0);
    // Glyph k sits in column k % 26 of row k / 26: glyph 30 starts at (120, 48), and glyph 25, the
    // blank, is the last cell of the first row at (750, 0).
    for (int k = 0; k < 41; ++k) {
        int ink = drawn(*board, 30 * (k % 26), 48 * (k / 26), 30, 48);
        if (k == 25) {
            EXPECT_EQ(ink, 0) << "the full-width space is blank";
        } else {
            EXPECT_GT(ink, 20) << "glyph " << k;
        }
    }
    // The balloon lies inside the balloon window's outline and fills its tail.
    std::optional<Region> outline = regionFromData(regionResource("FUKI"));
    ASSERT_TRUE(outline);
    int outside = 0;
    // Black pixels are skipped because they are transparent in this picture; only drawn ones can
    // stick out of the outline.
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 120; ++x) outside += balloon->pixel(x, y) != kBlack && !outline->contains(x, y);
    EXPECT_EQ(outside, 0);
    // An empty tail would pass the check above, so this asks for more than 10 drawn pixels among
    // the 104 of the tail's patch.
    EXPECT_GT(drawn(*balloon, 82, 62, 13, 8), 10);
    // The leg area under a desk is plain board green.
    for (int y = 186 + 8; y < 232 + 8; ++y)
        for (int x = 28 + 24; x < 58 + 24; ++x) ASSERT_EQ(background->pixel(x, y), 0x29590Eu) << x << "," << y;
}

}  // namespace
}  // namespace pelto::platform
