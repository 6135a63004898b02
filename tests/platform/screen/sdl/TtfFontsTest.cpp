#include "platform/screen/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::platform {
namespace {

// The columns of a row of the mask, from `from` to `to`, that are ink (at
// least 160 of 255), counted as strokes: runs of ink apart from each other
// by at least one column under 100.
int strokesAcross(const AlphaMask& mask, int row, int from, int to) {
    int strokes = 0;
    bool inStroke = false;
    for (int x = from; x < to; ++x) {
        const int coverage = mask.coverage[static_cast<std::size_t>(row) * mask.width + x];
        if (coverage >= 160 && !inStroke) {
            ++strokes;
            inStroke = true;
        } else if (coverage < 100) {
            inStroke = false;
        }
    }
    return strokes;
}

// The three upright strokes of 川 on the left of 順 stay three at the sizes
// the screens write small plain text in, instead of running together into
// one grey block between pixels. (Below 15 pixels 川 has six columns or
// fewer: no drawing keeps three strokes and two gaps there clear.)
TEST(TtfFonts, CloseStrokesStayApartAtSmallSizes) {
    for (int pixels = 15; pixels <= 24; ++pixels) {
        Font* font = FontLibrary::get("ＭＳ ゴシック", pixels, false);
        ASSERT_NE(font, nullptr);
        const AlphaMask& mask = font->glyph(U'順').mask;
        ASSERT_GT(mask.width, 0) << pixels;
        // Halfway down, across the left of the glyph, where 川 stands alone.
        EXPECT_EQ(strokesAcross(mask, mask.height / 2, 0, mask.width * 9 / 20), 3) << pixels << " pixels";
    }
}

}  // namespace
}  // namespace pelto::platform
