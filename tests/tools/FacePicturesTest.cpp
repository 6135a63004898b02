// Checks the face-part pictures the build draws: their files, cells, colour
// key and that the parts of any random face line up.
#include "platform/pixels/Bmp.h"
#include "platform/pixels/Rect.h"
#include "tools/EnclosedBlack.h"
#include "view/FaceDraw.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace pelto::view {
namespace {

using platform::Rect;
using platform::Surface;

std::string partPath(int part) {
    return std::string(PELTO_APP_DIR) + "/pelto-bmp/" + kFacePartNames[static_cast<std::size_t>(part)] + ".bmp";
}

// The values index `kFacePartNames` and `pictures_`, so their order must follow that array.
enum { kRinkaku, kKami, kMayu, kHana, kMe, kKuchi, kMegane, kEtc };

// The areas of type n that faces use: one rectangle per pose row and half.
std::vector<Rect> usedAreas(int part, int n) {
    // Types lie eight to a row. Type 10 is in column 2 of row 1, so its cell starts at (128, 64),
    // or at (128, 16) for `kMegane`, whose rows are only 16 high.
    int x = 64 * (n % 8);
    if (part == kMegane) return {platform::rectAt(x, 16 * (n / 8), 63, 15)};
    int y = 64 * (n / 8);
    std::vector<Rect> areas;
    switch (part) {
    case kMayu:
    case kMe:
        // Each cell has four pose rows of 16 lines, each split into two halves 31 pixels wide.
        // Columns 62 and 63 and the last line of each row belong to no area, so the stray-pixel
        // test requires them to be black.
        for (int r = 0; r < 4; ++r) {
            areas.push_back(platform::rectAt(x, y + 16 * r, 31, 15));
            areas.push_back(platform::rectAt(x + 31, y + 16 * r, 31, 15));
        }
        return areas;
    case kKuchi:
        for (int r = 0; r < 4; ++r) areas.push_back(platform::rectAt(x, y + 16 * r, 64, 15));
        return areas;
    case kKami:
    case kEtc: return {platform::rectAt(x, y, 64, 64)};
    default: return {platform::rectAt(x, y, 63, 63)};
    }
}

bool anyDrawn(const Surface& s, const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (s.pixel(x, y) != platform::kBlack) return true;
    return false;
}

using pelto::testing::enclosedBlack;

// The pictures are read once for the whole suite and shared by its tests, which only read them.
class FacePicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int part = 0; part < kFacePartCount; ++part) {
            std::optional<Surface> s = platform::readBmp(partPath(part));
            // An unreadable file leaves a default `Surface` in its slot, so set-up still goes on
            // to the other parts.
            pictures_[part] = s ? std::move(*s) : Surface();
        }
    }
    static Surface pictures_[kFacePartCount];
};
Surface FacePicturesTest::pictures_[kFacePartCount];

TEST_F(FacePicturesTest, FilesAre24BitPicturesOfTheGridSize) {
    for (int part = 0; part < kFacePartCount; ++part) {
        std::ifstream file(partPath(part), std::ios::binary);
        // Thirty bytes are enough to reach the bits-per-pixel field of a BMP, which starts at byte
        // 28; its low byte comes first and must be 24.
        char header[30] = {};
        ASSERT_TRUE(file.read(header, sizeof header)) << partPath(part);
        EXPECT_EQ(header[28], 24) << partPath(part);
        EXPECT_EQ(pictures_[part].width(), 512) << partPath(part);
        // The width is 8 columns of 64. The height is 8 rows of 64, or 8 rows of 16 for `kMegane`.
        EXPECT_EQ(pictures_[part].height(), part == kMegane ? 128 : 512) << partPath(part);
    }
}

TEST_F(FacePicturesTest, EveryTypeAndRowIsDrawnAndNothingLiesOutsideTheCells) {
    for (int part = 0; part < kFacePartCount; ++part) {
        const Surface& s = pictures_[part];
        // Marks each pixel that lies in some type's area, so that the count below finds anything
        // drawn in the gaps between them.
        std::vector<char> used(static_cast<std::size_t>(s.width() * s.height()), 0);
        for (int n = 0; n < 64; ++n) {
            for (const Rect& area : usedAreas(part, n)) {
                // Type 0 of these two parts must be blank. Every other type must draw something in
                // each of its areas, so one empty pose row is enough to fail.
                bool none = (part == kMegane || part == kEtc) && n == 0;
                EXPECT_EQ(anyDrawn(s, area), !none) << kFacePartNames[static_cast<std::size_t>(part)] << " type " << n
                                                    << " area at " << area.left << "," << area.top;
                for (int y = area.top; y < area.bottom; ++y)
                    for (int x = area.left; x < area.right; ++x) used[static_cast<std::size_t>(y * s.width() + x)] = 1;
            }
        }
        int stray = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                if (!used[static_cast<std::size_t>(y * s.width() + x)] && s.pixel(x, y) != platform::kBlack) ++stray;
        EXPECT_EQ(stray, 0) << kFacePartNames[static_cast<std::size_t>(part)];
    }
}

TEST_F(FacePicturesTest, ShapesHaveNoSeeThroughHoles) {
    for (int part = 0; part < kFacePartCount; ++part) {
        for (int n = 0; n < 64; ++n) {
            for (const Rect& area : usedAreas(part, n)) {
                std::vector<std::pair<int, int>> lenses;
                // One point inside each lens, relative to the area. The search for holes also
                // starts from these, so the black joined to them counts as an opening.
                if (part == kMegane) lenses = {{22, 7}, {40, 7}};
                EXPECT_EQ(enclosedBlack(pictures_[part], area, lenses), 0)
                    << kFacePartNames[static_cast<std::size_t>(part)] << " type " << n << " area at " << area.left
                    << "," << area.top;
            }
        }
    }
}

// Every pixel any type of a part draws, over all its rows, in face
// coordinates (the left eye's and brow's halves placed as DrawFace places
// them with no spread).
using Mask = std::vector<char>;
constexpr int kMaskSize = 64;

// Lays all 64 types and their pose rows over each other in one mask. For `kMe`, type 10, right
// half, pose row 2, the area starts at (159, 96), so picture pixel (164, 100) lands on face pixel
// (36, 4) when `originY` is 0.
Mask unionOf(const Surface& s, int part, int originY) {
    Mask m(kMaskSize * kMaskSize, 0);
    for (int n = 0; n < 64; ++n) {
        for (const Rect& area : usedAreas(part, n)) {
            // Cells start at multiples of 64, so a remainder of 31 marks the second half of an eye
            // or brow.
            bool rightHalf = (part == kMe || part == kMayu) && area.left % 64 == 31;
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x) {
                    if (s.pixel(x, y) == platform::kBlack) continue;
                    int fx = x - area.left + (rightHalf ? 31 : 0);
                    int fy = y - area.top + originY;
                    if (fx < kMaskSize && fy < kMaskSize) m[static_cast<std::size_t>(fy * kMaskSize + fx)] = 1;
                }
        }
    }
    return m;
}

// "" when `m`, moved apart by `spread` per half and down by dy, lies where
// `allowed` says, else the first face pixel where it does not.
std::string misfit(const Mask& m, int spread, int dy, const std::function<bool(int, int)>& allowed) {
    // Columns below 31 move left and the rest move right. With spread 2 and dy 23, pixel (10, 5)
    // is tested at (8, 28) and pixel (40, 5) at (42, 28). The text returned gives the moved
    // position, not the one in the mask.
    for (int y = 0; y < kMaskSize; ++y)
        for (int x = 0; x < kMaskSize; ++x) {
            if (!m[static_cast<std::size_t>(y * kMaskSize + x)]) continue;
            int fx = x < 31 ? x - spread : x + spread;
            if (!allowed(fx, y + dy)) return std::to_string(fx) + "," + std::to_string(y + dy);
        }
    return "";
}

// Avoids trying every combination of types: if the union of all eyes lies on the skin common to
// all face shapes, then any single eye lies on any single face. The same holds for noses and
// mouths.
TEST_F(FacePicturesTest, RandomFacesLineUpAtEveryOffset) {
    // Skin every face shape covers.
    Mask skin(kMaskSize * kMaskSize, 1);
    // Starts with everything as skin and clears each pixel that some shape leaves black. Column
    // and row 63 are cleared too, as they lie outside the 63 by 63 area of a shape.
    for (int n = 0; n < 64; ++n) {
        Rect cell = usedAreas(kRinkaku, n)[0];
        for (int y = 0; y < kMaskSize; ++y)
            for (int x = 0; x < kMaskSize; ++x)
                if (pictures_[kRinkaku].pixel(cell.left + x, cell.top + y) == platform::kBlack || x > 62 || y > 62)
                    skin[static_cast<std::size_t>(y * kMaskSize + x)] = 0;
    }
    // Hair is a union, the opposite of the skin: a pixel covered by even one type counts as hair,
    // so the eyes must keep clear of all of them.
    Mask hair = unionOf(pictures_[kKami], kKami, 0);
    // The bounds come first because moved pixels can leave the mask: at dy -3 the noses start at
    // line -1, and a pixel there counts as off the face.
    auto onSkin = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kMaskSize && y < kMaskSize && skin[static_cast<std::size_t>(y * kMaskSize + x)];
    };
    auto notHair = [&](int x, int y) { return !hair[static_cast<std::size_t>(y * kMaskSize + x)]; };

    Mask eyes = unionOf(pictures_[kMe], kMe, 0);
    Mask noses = unionOf(pictures_[kHana], kHana, 0);
    Mask mouths = unionOf(pictures_[kKuchi], kKuchi, 0);
    for (int dy = -3; dy <= 3; ++dy) {
        for (int spread = 0; spread <= 3; ++spread) {
            EXPECT_EQ(misfit(eyes, spread, 23 + dy, onSkin), "") << "eyes off the face, MeX " << spread << ", MeY " << dy;
            EXPECT_EQ(misfit(eyes, spread, 23 + dy, notHair), "") << "eyes under hair, MeX " << spread << ", MeY " << dy;
        }
        EXPECT_EQ(misfit(noses, 0, 2 + dy, onSkin), "") << "HanaY " << dy;
        EXPECT_EQ(misfit(mouths, 0, 38 + dy, onSkin), "") << "KuchiY " << dy;
    }
}

}  // namespace
}  // namespace pelto::view
