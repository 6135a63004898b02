#include "base/Text.h"

#include <gtest/gtest.h>

namespace pelto::base {
namespace {

TEST(Text, ComparesIgnoringAsciiAndFullWidthCase) {
    EXPECT_TRUE(equalsIgnoreCase("Number1", "NUMBER1"));
    EXPECT_TRUE(equalsIgnoreCase("ＥＴＣ", "ｅｔｃ"));
    EXPECT_TRUE(equalsIgnoreCase("ETCY", "etcy"));
    EXPECT_TRUE(equalsIgnoreCase("知能", "知能"));
    EXPECT_FALSE(equalsIgnoreCase("ETC", "ＥＴＣ"));  // width is not case
    EXPECT_FALSE(equalsIgnoreCase("ア", "あ"));
    EXPECT_FALSE(equalsIgnoreCase("Number1", "Number10"));
    EXPECT_TRUE(equalsIgnoreCase("ａＢｃＺ知", "ＡｂＣｚ知"));
    EXPECT_FALSE(equalsIgnoreCase("@[", "`{"));  // not letters, though a bit apart
    EXPECT_FALSE(equalsIgnoreCase("ＡＢ", "ＡＣ"));
    EXPECT_FALSE(equalsIgnoreCase("éa", "Éa"));  // only ASCII and full-width Latin fold
}

// Found by the grid fuzz target: a run of stray continuation bytes (CP932 text
// read as UTF-8) sent the comparison backwards forever.
TEST(Text, ComparesRunsOfStrayBytesWithoutLooping) {
    const std::string_view fuzzInput = "\xD3{\x97#FF\x91\x91\x97\x97\x97{#\x91\x91\x91\x91\x91\x91\x91\x91\x91";
    std::string other(fuzzInput);
    other.back() = '\x92';
    EXPECT_FALSE(equalsIgnoreCase(fuzzInput, other));
    EXPECT_TRUE(equalsIgnoreCase(fuzzInput, fuzzInput));
    EXPECT_FALSE(equalsIgnoreCase("\x91\x91\x91\x91\x91", "\x91\x91\x91\x91\x92"));
    EXPECT_TRUE(equalsIgnoreCase("\x91\x91\x91ｂ", "\x91\x91\x91Ｂ"));
}

TEST(Text, MatchesStarPatternsOverTheWholeText) {
    struct Case { const char* text; const char* pattern; bool match; };
    for (Case c : {Case{"先生、ありがとうございました!", "*ありがとうございました*", true},
                   {"ありがとうございました", "*ありがとうございました*", true},
                   {"ありがとう", "*ありがとうございました*", false},
                   {"Hello World", "hello*", true},
                   {"Hello", "*LLO", true},
                   {"abcabd", "*abd", true},
                   {"", "*", true},
                   {"", "", true},
                   {"a", "", false},
                   {"aaa", "a*a*a*a", false}}) {
        EXPECT_EQ(matchesPattern(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
    }
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(characterCount("おはよう!"), 5u);
    EXPECT_EQ(splitCharacters("aあ;").size(), 3u);
    EXPECT_EQ(splitCharacters("aあ;")[1], "あ");
    EXPECT_EQ(characterCount("\xff\xfe"), 2u);  // stray bytes count one each
    EXPECT_EQ(characterCount("\xe3\x81"), 2u);  // a cut sequence too
}

TEST(Text, TrimsBlanks) {
    EXPECT_EQ(trimBlanks("  ab c \t"), "ab c");
    EXPECT_EQ(trimBlanks("   "), "");
}

}  // namespace
}  // namespace pelto::base
