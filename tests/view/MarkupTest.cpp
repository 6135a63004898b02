/*
 * Checks the text markup helpers with tables of inputs and results: removing tags, reading colour
 * and hex digits, and stepping a colour. Removal and colour reading are each called both directly
 * and through UCFont, so the two ways must keep agreeing, odd input included.
 */
#include "view/Markup.h"
#include "view/UCFont.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::view {
namespace {

// In "{1-2}X" the "2" goes together with the "}" after it, which leaves "{1-X". A "{" that is
// never closed stays, as in "x{y".
TEST(Markup, RemovalFollowsTheMeasuringPattern) {
    struct Case {
        const char* text;
        const char* natural;
    };
    for (Case c : {
             Case{"{1&99F}{2&AFF}どうしますか?", "どうしますか?"},
             {"普通の文", "普通の文"},
             {"{F&2}{K&1}影", "影"},
             {"{1-2}X", "{1-X"},  // "-" is outside the set: the tag is measured as text
             {"A}B", "B"},         // the pattern also eats a word before a lone "}"
             {"合格}", "合格"},
             {"abc}", ""},
             {"{{1&F00}}", ""},
             {"x{y", "x{y"},
             {"{あ}", "{あ"},
             {"", ""},
         }) {
        EXPECT_EQ(removeMarkup(c.text), c.natural) << c.text;
        EXPECT_EQ(UCFont::GetTextNatural(c.text), c.natural);
    }
}

TEST(Markup, RemovalHandlesHugeTextsInOnePass) {
    // A regular-expression engine that recurses per character overflows the
    // stack here; the matcher walks the text once.
    std::string braces(2'000'000, '{');
    EXPECT_EQ(removeMarkup(braces), braces);
    std::string tags;
    for (int i = 0; i < 200'000; ++i) tags += "{1&F00}字";
    std::string expected;
    for (int i = 0; i < 200'000; ++i) expected += "字";
    EXPECT_EQ(removeMarkup(tags), expected);
}

// F gives 15 * 15 = 225 = E1, and 9 gives 135 = 87. Missing or invalid digits count as 0, and
// those after the third are ignored.
TEST(Markup, ColourDigitsAreFifteenTimesEachDigit) {
    struct Case {
        const char* digits;
        platform::Color color;
    };
    for (Case c : {Case{"F00", 0xE10000}, {"0F0", 0x00E100}, {"99F", 0x8787E1}, {"AFF", 0x96E1E1},
                   {"F0", 0xE10000}, {"F", 0xE10000}, {"", 0x000000}, {"fff", 0xE1E1E1}, {"G0F", 0x0000E1},
                   {"123456", 0x0F1E2D}}) {
        EXPECT_EQ(colorFromDigits(c.digits), c.color) << c.digits;
        EXPECT_EQ(UCFont::GetColorFFF(c.digits), c.color);
    }
}

// The second argument caps the result, so ten F digits give 32.
TEST(Markup, HexValuesReadTheLeadingDigitsOnly) {
    struct Case {
        const char* text;
        int value;
    };
    for (Case c : {Case{"2", 2}, {"A", 10}, {"1F", 31}, {"3x", 3}, {"", 0}, {"z1", 0}, {"FFFFFFFFFF", 32}}) {
        EXPECT_EQ(leadingHex(c.text, 32), c.value) << c.text;
    }
}

// Channels up to 127 rise by one and those from 128 fall by one, so 127 and 128 swap and neither
// end can overflow.
TEST(Markup, ColorPlusStepsEachChannelTowardsTheMiddle) {
    EXPECT_EQ(UCFont::GetColorPlus(platform::rgb(0, 127, 128)), platform::rgb(1, 128, 127));
    EXPECT_EQ(UCFont::GetColorPlus(platform::rgb(255, 10, 200)), platform::rgb(254, 11, 199));
}

}  // namespace
}  // namespace pelto::view
