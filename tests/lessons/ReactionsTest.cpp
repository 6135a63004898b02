#include "lessons/Reactions.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <utility>

namespace pelto::lessons {
namespace {

base::Fixed fixed(const char* text) { return *base::Fixed::parse(text); }

TEST(Reactions, PhraseVariantChoosesByAttitudeBandAndExpressionFollows) {
    struct Case { const char* phrase; const char* attitude; const char* shown; const char* expression; };
    for (Case c : {
             // A group of five: bands up to 25, 50, 75, 100 and above.
             Case{"ふむふむ", "10", "ふうん", "困る"},
             {"ふむふむ", "25", "ふうん", "困る"},
             {"ふむふむ", "25.0001", "ふむふむ", "普通"},
             {"ふむふむ", "30", "ふむふむ", "普通"},
             {"ふむふむ", "60", "そうか", "普通"},
             {"ふむふむ", "90", "なるほど", "普通"},
             {"ふむふむ", "150", "ためになるなぁ", "普通"},
             {"なるほど", "20", "ふうん", "困る"},
             {"はい", "20", "なんだよ", "困る"},
             {"はい", "101", "はい", "笑顔"},
             // A group of two splits at 45, compared with all four decimals.
             {"やってやる", "45", "やってやる", "頑張る"},
             {"やってやる", "45.0001", "がんばるぞ", "頑張る"},
             {"がんばるぞ", "0", "やってやる", "頑張る"},
             // A group of three: up to 45, up to 70, above.
             {"残念", "40", "畜生", "悲しい"},
             {"畜生", "45.5", "くやしい", "悲しい"},
             {"畜生", "70.0001", "残念", "悲しい"},
             // The largest group (six variants) and the last band.
             {"さようなら", "0", "じゃ", "普通"},
             {"じゃ", "100.0001", "さようなら", "普通"},
             // Attitude below 0 falls under "else": the last variant.
             {"ふむふむ", "-1", "ためになるなぁ", "普通"},
             // The first group holding a phrase decides: どうも is in group 0.
             {"どうも", "0", "ありがとね", "笑顔"},
             {"どうも", "50", "どうも", "笑顔"},
             {"どうも", "60.0001", "ありがとうございました", "笑顔"},
             {"ショック", "100", "えーっ", "困る"},
             // Line breaks are ignored when the phrase is looked up.
             {"おはよう;ございます", "10", "ふん", "普通"},
             // In no group: shown unchanged; in no expression row: no face.
             {"ははは", "100", "ははは", ""},
             {"切れた!", "100", "切れた!", "怒る"},
             {"天は人の上に", "100", "天は人の上に", ""},
             {"厭味か", "100", "厭味か", ""},
             {"目覚めた", "0", "目覚めた", "目覚めた"},
         }) {
        std::string shown = PhraseVariant(c.phrase, fixed(c.attitude));
        EXPECT_EQ(shown, c.shown) << c.phrase << " at attitude " << c.attitude;
        EXPECT_EQ(ExpressionOf(shown), c.expression) << shown;
    }
}

TEST(Reactions, ExpressionOfTakesTheFirstRowOfWhatTheTextSays) {
    const std::pair<const char*, const char*> cases[] = {
        {"ふうん", "困る"},  // also in 普通, a later row
        {"どうも", "笑顔"},  // also in 普通
        {"嫌味か", "嫌味"},
        // A balloon's and a card's punctuation and line breaks are not
        // what the student says.
        {"嫌味か?", "嫌味"},
        {"やったぁ!", "笑顔"},
        {"くそったれ！！", "怒る"},
        {"どうして？", "嫌味"},
        {"なめんじゃねぇ;馬鹿野郎!!", "怒る"},
        {"受かったと;思います?", "困る"},
        // A word of the table inside a longer phrase is not that phrase.
        {"天は人の上に", ""},
        {"ははは", ""},
        {"", ""},
    };
    for (const auto& [shown, expression] : cases) EXPECT_EQ(ExpressionOf(shown), expression) << shown;
}

TEST(Reactions, EveryVariantFitsTheBandsAndHasAFace) {
    // A group outside 2..8 variants would have no attitude bands, and a
    // variant missing from the expression rows (a slip in either text)
    // would be shown with a resting face.
    ASSERT_EQ(PhraseGroups().size(), 29u);
    ASSERT_EQ(ExpressionTable().size(), 9u);
    for (const std::vector<std::string>& group : PhraseGroups()) {
        EXPECT_GE(group.size(), 2u) << group.front();
        EXPECT_LE(group.size(), 8u) << group.front();
        for (const std::string& v : group) EXPECT_NE(ExpressionOf(v), "") << v;
    }
}

TEST(Reactions, LearningGainBandsShowInTheAmountOfAHit) {
    // A hit returns (p + 100) / 100, so the band's percentage p shows.
    struct Case { const char* v; int mode; float gain; };
    for (Case c : {
             Case{"9.9999", 0, 1.4f}, {"10", 0, 1.5f}, {"20", 0, 1.5f}, {"20.0001", 0, 1.7f},
             {"30", 0, 1.7f}, {"40", 0, 1.9f}, {"45", 0, 2.0f}, {"50", 0, 2.0f}, {"50.0001", 0, 1.9f},
             {"70", 0, 1.9f}, {"80", 0, 1.7f}, {"99", 0, 1.5f}, {"99.0001", 0, 1.1f}, {"-5", 0, 1.4f},
             {"5", 1, 1.01f}, {"10", 1, 1.05f}, {"30", 1, 1.05f}, {"30.0001", 1, 1.15f},
             {"40", 1, 1.15f},
             {"50", 1, 1.2f}, {"60", 1, 1.3f}, {"70", 1, 1.5f}, {"90", 1, 1.8f}, {"100", 1, 1.97f},
             {"120", 1, 1.98f}, {"140", 1, 1.99f}, {"140.0001", 1, 2.0f},
             {"0", 2, 1.1f}, {"30", 2, 1.1f}, {"30.0001", 2, 1.2f}, {"40", 2, 1.2f}, {"50", 2, 1.3f},
             {"60", 2, 1.4f}, {"70", 2, 1.6f}, {"140", 2, 1.8f}, {"200", 2, 1.9f},
         }) {
        platform::ScriptedDraws draws({0.0f});
        EXPECT_EQ(LearningGain(fixed(c.v), c.mode), c.gain) << c.v << " mode " << c.mode;
        EXPECT_EQ(draws.used(), 1u);
    }
}

TEST(Reactions, LearningGainMissesWithItsChanceButNeverAtAHundredPercent) {
    struct Case { const char* v; int mode; float draw; float gain; };
    for (Case c : {Case{"45", 0, 0.9999f, 2.0f}, {"200", 1, 0.9999f, 2.0f}, {"5", 1, 0.0101f, 0.0f},
                   {"5", 1, 0.0099f, 1.01f}, {"200", 2, 0.8999f, 1.9f}, {"200", 2, 0.9001f, 0.0f}}) {
        platform::ScriptedDraws draws({c.draw});
        EXPECT_EQ(LearningGain(fixed(c.v), c.mode), c.gain)
            << c.v << " mode " << c.mode << " draw " << c.draw;
    }
}

}  // namespace
}  // namespace pelto::lessons
