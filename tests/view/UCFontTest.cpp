#include "view/UCFont.h"

#include "platform/pixels/Draw.h"
#include "platform/screen/FontNames.h"
#include "platform/screen/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::view {
namespace {

using platform::Color;
using platform::Rect;
using platform::Surface;

constexpr Color kPaper = 0x808080;

// The box of every pixel that is no longer the paper colour.
Rect paintedBox(const Surface& s) {
    Rect box{s.width(), s.height(), 0, 0};
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == kPaper) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
    }
    return box;
}

// The renderer set up the way the message window uses it: "ＭＳ ゴシック"
// size 8, a 20-pixel font.
class UCFontTest : public ::testing::Test {
protected:
    UCFontTest() {
        font.SetFontName("ＭＳ ゴシック");
        font.SetFontSize(8);
    }

    UCFont font;
    Surface paper{300, 120, kPaper};
};

TEST_F(UCFontTest, FontsResolveToInstalledJapaneseFamilies) {
    EXPECT_EQ(platform::substituteFamily("ＭＳ ゴシック"), "IPAGothic");
    EXPECT_EQ(platform::substituteFamily("MS　明朝"), "IPAMincho");
    EXPECT_EQ(platform::substituteFamily("Times New Roman"), "Liberation Serif");
    for (const char* name : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "MS UI Gothic", "ＭＳ 明朝", "MS　明朝",
                             "Times New Roman"}) {
        EXPECT_FALSE(platform::findFontFile(platform::substituteFamily(name), false).path.empty()) << name;
    }
    EXPECT_TRUE(platform::findFontFile("No Such Family", false).path.empty());
    // The IPA fonts have no bold face: bold is made by emboldening.
    EXPECT_FALSE(platform::findFontFile("IPAGothic", true).bold);
    EXPECT_TRUE(platform::findFontFile("Liberation Serif", true).bold);
}

TEST_F(UCFontTest, UnknownFontFallsBackAndIsReportedOnce) {
    ::testing::internal::CaptureStderr();
    font.SetFontName("存在しない書体");
    font.SetFontName("存在しない書体");
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(font.fontName(), "MS UI Gothic");
    EXPECT_NE(log.find("存在しない書体"), std::string::npos);
    EXPECT_EQ(log.find("存在しない書体"), log.rfind("存在しない書体"));
    EXPECT_GT(font.GetTextWidth("あ"), 0);
}

TEST_F(UCFontTest, SizeMeansTwelvePixelsMore) {
    struct Case {
        double size;
        int height;
    };
    for (Case c : {Case{6, 18}, {8, 20}, {11, 23}, {12, 24}, {20, 32}}) {
        font.SetFontSize(c.size);
        EXPECT_EQ(font.fontHeight(), c.size + 12);
        EXPECT_EQ(font.GetTextHeight("あ"), c.height) << c.size;
    }
    font.SetFontSize();
    EXPECT_EQ(font.fontHeight(), 32);
}

TEST_F(UCFontTest, TagsColourTheGlyphTopToBottomAndAreNotDrawnOrMeasured) {
    font.FontWrite(paper, "{1&99F}{2&AFF}■", 0, 0);
    EXPECT_EQ(font.GetTextWidth("{1&99F}{2&AFF}■"), font.GetTextWidth("■"));
    EXPECT_EQ(font.GetLastX(), font.GetTextWidth("■"));
    Rect box = paintedBox(paper);
    ASSERT_FALSE(box.empty());
    EXPECT_LE(box.right, font.GetTextWidth("■"));
    // Inside the square the colour is the cell's gradient at that row.
    const int cx = (box.left + box.right) / 2;
    for (int row : {box.top + 1, (box.top + box.bottom) / 2, box.bottom - 2}) {
        EXPECT_EQ(paper.pixel(cx, row), platform::gradientColor(0x8787E1, 0x96E1E1, row, 20)) << row;
    }
}

TEST_F(UCFontTest, ColoursResetEachCallButEffectsStay) {
    font.SetDefaultColor(0xFF0000, 0xFF0000);
    font.FontWrite(paper, "{3&0F0}{F&2}■", 0, 0);
    EXPECT_EQ(font.stroke(), 2);
    Surface second(40, 30, kPaper);
    font.FontWrite(second, "■", 0, 0);
    Rect box = paintedBox(second);
    EXPECT_EQ(second.pixel((box.left + box.right) / 2, 10), 0xFF0000u);  // pair 0 again
    EXPECT_EQ(font.stroke(), 2);

    font.FontWrite(second, "{N&}", 0, 0);
    EXPECT_TRUE(font.simple());
    EXPECT_EQ(font.stroke(), 0);
    Surface third(40, 30, kPaper);
    font.SetDefaultColor(0x0000FF, 0xFFFFFF);
    font.FontWrite(third, "■", 0, 0);
    box = paintedBox(third);
    // Simple mode: one colour, no gradient.
    EXPECT_EQ(third.pixel(box.left + 3, box.top + 1), 0x0000FFu);
    EXPECT_EQ(third.pixel(box.left + 3, box.bottom - 2), 0x0000FFu);
    font.SetFontShadow(1);
    EXPECT_FALSE(font.simple());
}

TEST_F(UCFontTest, DefaultPairsAndUnknownTags) {
    font.SetDefaultColor(0x00FF00, 0x00FF00, 3);
    font.SetDefaultColor(0x0000FF, 0x0000FF, 20);  // stored as pair 15
    struct Case {
        const char* text;
        Color centre;
    };
    font.SetDefaultColor(0xFF0000, 0xFF0000);
    for (Case c : {Case{"{0&3}■", 0x00FF00}, {"{0&F}■", 0x0000FF}, {"{0&10}■", 0xFF0000},
                   {"{Z&1}■", 0xFF0000}, {"{1F00}■", 0xFF0000}, {"{3&0F0■", 0xFF0000}}) {
        Surface s(40, 30, kPaper);
        font.FontWrite(s, c.text, 0, 0);
        Rect box = paintedBox(s);
        Color centre = box.empty() ? kPaper : s.pixel((box.left + box.right) / 2, 10);
        EXPECT_EQ(centre, c.text == std::string("{3&0F0■") ? kPaper : c.centre) << c.text;
    }
}

TEST_F(UCFontTest, ClosingBraceAloneIsDrawnAndSpacesDrawNothing) {
    // ＭＳ ゴシック is fixed-width: every half-width character is as wide as "A".
    font.FontWrite(paper, "A}B", 0, 0);
    EXPECT_EQ(font.GetLastX(), 3 * font.GetTextWidth("A"));
    EXPECT_EQ(font.GetTextWidth("A}B"), font.GetTextWidth("B"));

    Surface blank(100, 30, kPaper);
    font.SetFontStroke(2);
    font.SetFontShadow(2);
    font.FontWrite(blank, "　 ", 5, 0);
    EXPECT_TRUE(paintedBox(blank).empty());
    EXPECT_EQ(font.GetLastX(), 5 + font.GetTextWidth("　 "));
}

TEST_F(UCFontTest, AlignmentFollowsTheRenderersOwnRules) {
    const int w = font.GetTextWidth("■■");
    const int h = font.GetTextHeight("■■");
    struct Case {
        int x, y, allW, allH;
        const char* align;
        int expectX, expectY;
    };
    for (Case c : {
             Case{10, 0, 120, 0, "C", 10 + (120 - 10) / 2 - w / 2, 0},  // centres in 10..120
             {0, 0, 120, 0, "C", 60 - w / 2, 0},
             {10, 0, 120, 0, "R", 10 + 120 - w, 0},
             {10, 0, 120, 0, "RC", 10 + (120 - 10) / 2 - w / 2 + 120 - w, 0},
             {10, 0, 0, 0, "C", 10, 0},
             {10, 0, 120, 0, "c", 10, 0},
             {0, 5, 0, 60, "M", 0, 5 + 30 - h / 2},
             {0, 5, 0, 60, "V", 0, 5 + 30 - h / 2},
             {0, 5, 0, 60, "D", 0, 5 + 60 - h},
         }) {
        Surface s(400, 120, kPaper);
        font.FontWrite(s, "{3&F00}■■", c.x, c.y, c.allW, c.allH, c.align);
        EXPECT_EQ(font.GetLastX(), c.expectX + w) << c.align << " x=" << c.x;
        // "■" leaves two empty rows above it in a 20-pixel cell (its
        // smoothed top edge begins in the third).
        EXPECT_EQ(paintedBox(s).top, c.expectY + 2) << c.align;
    }
}

bool darker(Color c) { return platform::redOf(c) < 0x80 && platform::greenOf(c) < 0x80 && platform::blueOf(c) < 0x80; }
bool lighter(Color c) { return platform::redOf(c) > 0x80 && platform::greenOf(c) > 0x80 && platform::blueOf(c) > 0x80; }

TEST_F(UCFontTest, EffectsDrawAroundTheGlyphInsideItsCell) {
    // The square's edge columns are partly covered (smoothed); its inside
    // starts one column further in.
    font.SetDefaultColor(0xFF0000, 0xFF0000);
    font.FontWrite(paper, "■", 0, 0);
    const Rect plain = paintedBox(paper);
    const int row = (plain.top + plain.bottom) / 2;
    EXPECT_EQ(paper.pixel(plain.left + 1, row), 0xFF0000u);

    Surface shadowed(60, 40, kPaper);
    font.SetFontShadow(2);
    font.FontWrite(shadowed, "■", 0, 0);
    EXPECT_EQ(shadowed.pixel(plain.right, row), platform::kBlack);
    EXPECT_EQ(shadowed.pixel(plain.left + 1, row), 0xFF0000u);
    EXPECT_EQ(paintedBox(shadowed).bottom, plain.bottom + 2);

    Surface embossed(60, 40, kPaper);
    font.SetFontShadow(0);
    font.SetFontSolid(1);
    font.FontWrite(embossed, "■", 0, 0);
    EXPECT_TRUE(darker(embossed.pixel(plain.right, row)));
    EXPECT_TRUE(lighter(embossed.pixel(plain.left - 1, row)));
    EXPECT_EQ(embossed.pixel(plain.left + 1, row), 0xFF0000u);

    // The outline is in the pen colour: black, until a character was drawn
    // in simple mode, then that character's colour.
    Surface outlined(60, 40, kPaper);
    font.SetFontSolid(0);
    font.SetFontStroke(1);
    font.FontWrite(outlined, "■", 0, 0);
    EXPECT_TRUE(darker(outlined.pixel(plain.left - 1, row)));
    EXPECT_TRUE(darker(outlined.pixel(plain.right, row)));
    EXPECT_EQ(outlined.pixel(plain.left + 1, row), 0xFF0000u);

    Surface pen(100, 40, kPaper);
    font.FontWrite(pen, "{N&}{3&0F0}x{F&1}{3&F00}■", 0, 0);
    Color edge = pen.pixel(font.GetTextWidth("x") + plain.left - 1, row);
    EXPECT_GT(platform::greenOf(edge), platform::redOf(edge));
    EXPECT_GT(platform::greenOf(edge), platform::blueOf(edge));
}

// A background of many colours, so every blended edge pixel tells.
Surface patterned(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) s.setPixel(x, y, platform::rgb(x * 5, y * 11, (x * y) & 0xFF));
    }
    return s;
}

// A line in every kind of style: drawing it again from the kept glyphs gives
// the same pixels as the first time (when the glyphs were made), and as a
// renderer that never drew before.
TEST_F(UCFontTest, KeptGlyphsDrawTheSamePixelsAsNewOnes) {
    // Simple mode first: it sets the outline's pen colour before any outline.
    const std::string line = "{N&}{3&F00}今日は{F&1}数学{K&2}です{S&1}。しっかり{F&3}聞きなさい";
    font.SetDefaultColor(0xFFFFFF, 0xB4B4B4);
    Surface cold = patterned(400, 60);
    font.FontWrite(cold, line, -3, 2);
    for (int pass = 0; pass < 2; ++pass) {
        font.SetFontStroke(0);
        font.SetFontShadow(0);
        font.SetFontSolid(0);
        Surface warm = patterned(400, 60);
        font.FontWrite(warm, line, -3, 2);
        EXPECT_TRUE(warm == cold) << "pass " << pass;
    }
    UCFont fresh;
    fresh.SetFontName("ＭＳ ゴシック");
    fresh.SetFontSize(8);
    fresh.SetDefaultColor(0xFFFFFF, 0xB4B4B4);
    Surface other = patterned(400, 60);
    fresh.FontWrite(other, line, -3, 2);
    EXPECT_TRUE(other == cold);
}

// A kept glyph is never drawn for a character whose colours differ: the
// gradient's colours and the outline's pen colour each change the pixels.
TEST_F(UCFontTest, KeptGlyphsAreNotReusedAcrossColours) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
    };
    for (Case c : {Case{"top", "{1&F00}{F&1}字", "{1&0F0}{F&1}字"}, {"bottom", "{2&F00}{F&1}字", "{2&00F}{F&1}字"},
                   {"pen", "{N&}{3&F00}x{F&1}字", "{N&}{3&0F0}x{F&1}字"},
                   {"simple", "{N&}{3&F00}字", "{N&}{3&00F}字"}}) {
        UCFont fresh;
        fresh.SetFontName("ＭＳ ゴシック");
        fresh.SetFontSize(8);
        Surface expected = patterned(60, 30);
        fresh.FontWrite(expected, c.second, 0, 0);

        Surface first = patterned(60, 30);
        font.FontWrite(first, c.first, 0, 0);
        Surface second = patterned(60, 30);
        font.FontWrite(second, c.second, 0, 0);
        EXPECT_FALSE(second == first) << c.name;
        EXPECT_TRUE(second == expected) << c.name;
    }
}

// The kept glyphs stay within their memory budget however many styles come
// by, and a glyph made again after the cache started over looks the same.
TEST(StyledGlyphsTest, KeptGlyphsStayWithinTheirBudget) {
    platform::Font* f = platform::FontLibrary::get("ＭＳ ゴシック", 20, false);
    ASSERT_NE(f, nullptr);
    constexpr std::size_t kBudget = 64 << 10;
    StyledGlyphs glyphs(kBudget);
    const GlyphStyle style{0xFFFFFF, 0x808080, 0, 1, false, 0, false};
    Surface before = patterned(40, 40);
    platform::paintSprite(before, glyphs.get(*f, U'漢', style).sprite, 5, 5);
    for (Color top = 0; top < 200; ++top) {
        glyphs.get(*f, U'漢', {top, 0x808080, 0, 1, false, 0, false});
        EXPECT_LE(glyphs.bytes(), kBudget);
    }
    Surface after = patterned(40, 40);
    platform::paintSprite(after, glyphs.get(*f, U'漢', style).sprite, 5, 5);
    EXPECT_TRUE(after == before);
}

}  // namespace
}  // namespace pelto::view
