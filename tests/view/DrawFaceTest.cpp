/*
 * Checks where each part of a face is drawn, from which cell of its picture, in which order, and
 * what happens when a picture or type is unusable. The fixture loads pictures whose colours encode
 * part, type and pose row, a test draws a face from them, and drawnPart reads the result back as a
 * bounding box and a set of colours. Positions follow from the drawing origin (20, 20), a fixed
 * offset per part and the offsets set in the face.
 */
#include "view/FaceDraw.h"
#include "base/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pelto::view {
namespace {

using platform::Color;
using platform::Rect;
using platform::Surface;

// Part pictures whose every pixel tells where it came from: red = part + 1,
// green = type, blue = 1 + the pose row (16-pixel band), +128 in the right
// half of a 62-pixel pair.
Surface codedPicture(int part, int rowHeight) {
    // Eight columns of 64 pixels by eight rows hold 64 types, 0 to 63.
    Surface s(512, 8 * rowHeight);
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < 512; ++x) {
            // With 64-pixel rows, pixel (70, 130) gives 1 + 8 * 2 = type 17.
            int type = x / 64 + 8 * (y / rowHeight);
            // In a picture with 16-pixel rows the band is 0 throughout, so blue is 1 or 129 there.
            int band = (y % rowHeight) / 16;
            // Bit 128 stays clear of the band, which is at most 3, so both can be read back from
            // one blue value.
            int half = x % 64 >= 31 ? 128 : 0;
            s.setPixel(x, y, platform::rgb(part + 1, type, 1 + band + half));
        }
    }
    return s;
}

// The box is half open: right and bottom lie one past the last pixel found. It means something
// only when colors is not empty.
struct Drawn {
    Rect box;
    std::set<Color> colors;
};

// Where and with which colours the pixels of one part (red = part + 1) lie.
Drawn drawnPart(const Surface& s, int part, int half = -1) {
    // The box starts inside out, so the first matching pixel sets all four edges through min and
    // max. If nothing matches, it stays inverted and colors stays empty, which is what the tests
    // for absent parts look at.
    Drawn d{{1000, 1000, -1000, -1000}, {}};
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            Color c = s.pixel(x, y);
            // Part numbers start at 0 but red at 1, so a black background pixel never counts as a
            // part.
            if (platform::redOf(c) != part + 1) continue;
            // A half of 0 keeps the left half of a pair, 1 the right half, and -1 takes both.
            if (half >= 0 && (platform::blueOf(c) >= 128) != (half == 1)) continue;
            d.box = {std::min(d.box.left, x), std::min(d.box.top, y), std::max(d.box.right, x + 1),
                     std::max(d.box.bottom, y + 1)};
            d.colors.insert(c);
        }
    }
    return d;
}

class DrawFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Part 6, the glasses, has cells only 16 pixels high, so its picture is 512x128 instead of
        // 512x512.
        for (int part = 0; part < kFacePartCount; ++part) faces.set(part, codedPicture(part, part == 6 ? 16 : 64));
    }

    // A face drawn part by part at (20, 20) on a black 120x120 target.
    Surface drawOnly(state::FaceParts& face, const std::string& part) {
        Surface target(120, 120);
        DrawFace(faces, target, 20, 20, face, 1.0, part);
        return target;
    }

    // GoogleTest builds a new fixture for each test, so a picture replaced in one test is back in
    // the next.
    FacePictures faces;
};

TEST_F(DrawFaceTest, EachPartComesFromItsCellAtItsPlace) {
    state::FaceParts face;
    face.Rinkaku = 9;
    face.Kami = 17;
    face.KamiY = -2;
    face.Hana = 63;
    face.HanaY = 3;
    face.Kuchi = 12;
    face.KuchiY = -3;
    face.KuchiPose = 2;
    face.Megane = 30;
    face.MeganeY = 1;
    face.Etc = 21;
    face.EtcX = -4;
    face.EtcY = 5;
    // Type and, for the mouth, pose row (-1: a whole cell, every band).
    struct Row {
        const char* part;
        Rect box;
        int type;
        int row;
    };
    // Each box is the origin plus the part's own offset plus the face's. The mouth's top is 20 +
    // 38 - 3 = 55, the nose's 20 + 2 + 3 = 25 and the glasses' 20 + 23 + 1 = 44. Hair and item are
    // 64 pixels wide and high, while outline and nose stop at 63.
    const Row rows[] = {
        {"輪郭", platform::rectAt(20, 20, 63, 63), 9, -1},
        {"髪", platform::rectAt(20, 18, 64, 64), 17, -1},
        {"鼻", platform::rectAt(20, 25, 63, 63), 63, -1},
        {"口", platform::rectAt(20, 55, 64, 15), 12, 2},
        {"眼鏡", platform::rectAt(20, 44, 63, 15), 30, 0},
        {"ETC", platform::rectAt(16, 25, 64, 64), 21, -1},
    };
    for (const Row& row : rows) {
        Surface drawn = drawOnly(face, row.part);
        int part = PartIndex(row.part);
        Drawn d = drawnPart(drawn, part);
        EXPECT_EQ(d.box, row.box) << row.part;
        for (Color c : d.colors) {
            EXPECT_EQ(platform::greenOf(c), row.type) << row.part;
            if (row.row >= 0) {
                // Masking with 127 drops the right-half bit, so both halves must show the same
                // pose row.
                EXPECT_EQ(platform::blueOf(c) & 127, 1 + row.row) << row.part;
            }
        }
    }
}

TEST_F(DrawFaceTest, EyesAndBrowsSpreadApartAndKeep31PixelHalves) {
    state::FaceParts face;
    face.Me = 10;
    face.MeX = 2;
    face.MeY = 1;
    face.MePose = 1;
    face.Mayu = 40;
    face.MayuX = 3;
    face.MayuY = -3;
    face.MayuPose = 3;
    Surface eyes = drawOnly(face, "目");
    // MeX pushes the halves apart instead of shifting the pair: the left one starts at 20 - 2 =
    // 18, the right one at 20 + 31 + 2 = 53. The brows below do the same with 3, giving 17 and 54.
    EXPECT_EQ(drawnPart(eyes, 4, 0).box, platform::rectAt(18, 44, 31, 15));
    EXPECT_EQ(drawnPart(eyes, 4, 1).box, platform::rectAt(53, 44, 31, 15));
    // Pose row 1 reads as blue 1 + 1 = 2 in the left half and 2 + 128 = 130 in the right one.
    EXPECT_EQ(drawnPart(eyes, 4).colors, (std::set<Color>{platform::rgb(5, 10, 2), platform::rgb(5, 10, 130)}));
    Surface brows = drawOnly(face, "眉");
    EXPECT_EQ(drawnPart(brows, 2, 0).box, platform::rectAt(17, 33, 31, 15));
    EXPECT_EQ(drawnPart(brows, 2, 1).box, platform::rectAt(54, 33, 31, 15));
    EXPECT_EQ(drawnPart(brows, 2).colors, (std::set<Color>{platform::rgb(3, 40, 4), platform::rgb(3, 40, 132)}));
}

TEST_F(DrawFaceTest, PoseRowsOutsideZeroToThreeDrawAsTheNearestRowAndStayAsGiven) {
    state::FaceParts face;
    face.KuchiPose = 4;
    face.MePose = 7;
    face.MayuPose = -1;
    Surface drawn(120, 120);
    DrawFace(faces, drawn, 20, 20, face);
    EXPECT_EQ(face.KuchiPose, 4);
    EXPECT_EQ(face.MePose, 7);
    EXPECT_EQ(face.MayuPose, -1);
    // The mouth starts at y 58 and x 20, so this is column 30 of its cell, still in the left half:
    // blue is 1 + 3 = 4.
    EXPECT_EQ(drawn.pixel(50, 60), platform::rgb(6, 0, 4)) << "mouth row 3";

    state::FaceParts nearest;
    nearest.KuchiPose = 3;
    nearest.MePose = 3;
    nearest.MayuPose = 0;
    Surface expected(120, 120);
    DrawFace(faces, expected, 20, 20, nearest);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

TEST_F(DrawFaceTest, WholeFaceLayersHairOverBrowsGlassesOverEyesMouthLast) {
    state::FaceParts face;
    face.Megane = 1;
    face.Etc = 2;
    faces.set(3, Surface(512, 512));  // a see-through nose, which would cover the rest
    Surface drawn(120, 120);
    DrawFace(faces, drawn, 20, 20, face);
    // The three points share column 25 and go down the face: y 40 lies in the brows, y 48 in the
    // eyes and glasses, y 60 in the mouth, which starts at 58.
    EXPECT_EQ(platform::redOf(drawn.pixel(25, 40)), 2) << "hair over brows and item";
    EXPECT_EQ(platform::redOf(drawn.pixel(25, 48)), 7) << "glasses over eyes";
    EXPECT_EQ(platform::redOf(drawn.pixel(25, 60)), 6) << "mouth last";
    // The outline ends at 82, so at 83 only the two 64-pixel parts, hair and item, can leave a
    // colour, and the hair must win.
    EXPECT_EQ(platform::redOf(drawn.pixel(83, 83)), 2) << "hair's 64th column and row";

    face.Megane = 0;
    face.Etc = 0;
    Surface plain(120, 120);
    DrawFace(faces, plain, 20, 20, face);
    EXPECT_EQ(drawnPart(plain, 6).colors.size(), 0u) << "no glasses of type 0 on a whole face";
    EXPECT_EQ(drawnPart(plain, 7).colors.size(), 0u) << "no item of type 0 on a whole face";
    // Type 0 means "none" only when the whole face is drawn; a part asked for by name skips that
    // rule.
    EXPECT_EQ(drawnPart(drawOnly(face, "眼鏡"), 6).box, platform::rectAt(20, 43, 63, 15))
        << "asked for by name, cell 0 is drawn";
}

TEST_F(DrawFaceTest, BlackStaysTransparent) {
    Surface hair = codedPicture(1, 64);
    for (int y = 0; y < 64; ++y) hair.setPixel(10, y, platform::kBlack);
    faces.set(1, hair);
    state::FaceParts face;
    // A coloured target tells a skipped pixel from a black one that was copied. Column 10 of the
    // cell lands on x 30, and column 11 beside it is drawn as usual.
    Surface target(120, 120, 0x123456);
    DrawFace(faces, target, 20, 20, face, 1.0, "髪");
    EXPECT_EQ(target.pixel(30, 50), 0x123456u);
    EXPECT_EQ(target.pixel(31, 50), platform::rgb(2, 0, 2));
}

TEST_F(DrawFaceTest, MissingOrSmallPictureSkipsThePartAndSaysSoOnce) {
    faces.set(1, Surface());
    // This picture holds only types 0 and 1; type 2 would begin at x 128, just past its edge.
    faces.set(4, Surface(128, 64));
    state::FaceParts face;
    face.Me = 2;  // column 2 lies outside a 128-pixel-wide picture
    ::testing::internal::CaptureStderr();
    Surface drawn(120, 120);
    DrawFace(faces, drawn, 20, 20, face);
    DrawFace(faces, drawn, 20, 20, face);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(drawnPart(drawn, 1).colors.size(), 0u);
    EXPECT_EQ(drawnPart(drawn, 4).colors.size(), 0u);
    EXPECT_EQ(platform::redOf(drawn.pixel(70, 65)), 6) << "the other parts are still drawn";
    EXPECT_NE(err.find("髪"), std::string::npos);
    EXPECT_NE(err.find("目"), std::string::npos);
    // Two unusable parts drawn twice must give two lines, not four.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;

    face.Kami = -3;  // a broken class file's type
    faces.set(1, codedPicture(1, 64));
    Surface again(120, 120);
    base::CapturedReports reports;
    // The hair was already reported above for its empty picture; with a new picture and a bad type
    // it must be reported again.
    DrawFace(faces, again, 20, 20, face, 1.0, "髪");
    EXPECT_EQ(drawnPart(again, 1).colors.size(), 0u);
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_NE(reports.lines()[0].find("髪"), std::string::npos);
}

TEST_F(DrawFaceTest, PartNamesMapToPicturesAndTypes) {
    state::FaceParts face;
    face.Rinkaku = 1;
    face.Kami = 2;
    face.Mayu = 3;
    face.Hana = 4;
    face.Me = 5;
    face.Kuchi = 6;
    face.Megane = 7;
    face.Etc = 8;
    const char* names[] = {"輪郭", "髪", "眉", "鼻", "目", "口", "眼鏡", "ETC"};
    // Each field holds its index plus one, so a name mapped to the wrong field gives a wrong
    // number.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(PartIndex(names[i]), i);
        EXPECT_EQ(GetPartType(face, names[i]), i + 1);
    }
    // Names must match exactly: lower case or a trailing space already gives -1.
    for (const char* other : {"", "顔", "etc", "輪郭 "}) {
        EXPECT_EQ(PartIndex(other), -1) << other;
        EXPECT_EQ(GetPartType(face, other), -1) << other;
    }
}

}  // namespace
}  // namespace pelto::view
