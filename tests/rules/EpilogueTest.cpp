/*
 * Checks what students say after the results: the tests set result, school, IQ and attitude, run
 * the epilogue's functions and compare the student's Msg and LastWord with the lines the fixture's
 * view logged. Loops over cases call SetUp again for each row, so that words and log lines of one
 * row don't reach the next. The last test needs no fixture, as it only turns stored words into the
 * form shown.
 */
#include "rules/Epilogue.h"

#include "OutcomeFixture.h"

namespace pelto::rules::testing {
namespace {

using EpilogueTest = OutcomeFixture;

// Values such as 30 and 30.0001 stand on both sides of a bound and show that the bound itself
// belongs to the lower range. In the failing rows LastWord equals the final Msg. A pass that
// speaks several lines keeps the first of them instead: at attitude 135 Msg ends as "さようなら" while
// LastWord is "また教えてください".
TEST_F(EpilogueTest, EachStudentHasALastWord) {
    // says: the lines said one after the other before the last word.
    struct Case {
        int goukaku; const char* koukou; const char* iq; const char* attitude;
        std::vector<std::string> says; std::string msg; std::string lastWord;
    };
    const std::vector<Case> cases = {
        {0, "2", "50", "0", {"くたばれ"}, "なめんじゃねぇ;馬鹿野郎", "なめんじゃねぇ;馬鹿野郎"},
        {0, "2", "50", "30", {"くたばれ"}, "なめんじゃねぇ;馬鹿野郎", "なめんじゃねぇ;馬鹿野郎"},
        {0, "2", "50", "30.0001", {}, "ふざけんじゃねぇ;へぼ先公", "ふざけんじゃねぇ;へぼ先公"},
        {0, "2", "50", "65", {"ふざけんな"}, "どうして？", "どうして？"},
        {0, "2", "50", "125", {"くそったれ！！"}, "くやしい", "くやしい"},
        {0, "2", "50", "140", {"どうして？", "畜生"}, "くやしい", "くやしい"},
        {0, "2", "50", "140.0001", {"畜生"}, "畜生", "畜生"},
        {1, "3", "50", "20", {}, "またな", "またな"},
        {1, "3", "50", "60", {}, "さようなら", "さようなら"},
        {1, "3", "50", "65", {"ありがとうございました"}, "ありがとうございました", "元気でな"},
        {1, "3", "50", "100", {"ありがとうございました"}, "さようなら", "ありがとうございました"},
        {1, "3", "50", "125", {"いいねぇ"}, "ありがとうございました", "いいねぇ"},
        {1, "3", "50", "135", {"また教えてください", "本当に", "ありがとうございました"}, "さようなら",
         "また教えてください"},
        {1, "3", "50", "150", {"別れがつらいです", "本当に"}, "ありがとうございました", "別れがつらいです"},
        // Bright students at the three lower schools ("極悪高校" asks 70, "月並高校" 110).
        {1, "0", "105.0001", "150", {}, "こんな学校行きたくなかった", "こんな学校行きたくなかった"},
        {1, "0", "105", "150", {"別れがつらいです", "本当に"}, "ありがとうございました", "別れがつらいです"},
        {1, "3", "300", "100", {"ありがとうございました"}, "さようなら", "ありがとうございました"},
        {1, "2", "135.0001", "79", {}, "高校には行かない", "高校には行かない"},
        {1, "2", "135.0001", "80", {"ありがとうございました"}, "さようなら", "ありがとうございました"},
        // Not a result: no answer at all.
        {2, "2", "50", "100", {}, "", "元気でな"},
    };
    for (const Case& c : cases) {
        SetUp();
        state::Student& s = student(4);
        s.Goukaku = c.goukaku;
        s.Koukou = c.koukou;
        s.IQ = fixed(c.iq);
        s.Attitude = fixed(c.attitude);
        // A value set beforehand tells an untouched LastWord from a written one: the pass at
        // attitude 65 and the result 2 both leave it as it is.
        s.LastWord = "元気でな";  // from the class file
        EpilogueAnswer(4);
        std::string label = std::to_string(c.goukaku) + " at school " + c.koukou + " IQ " + c.iq + " A " + c.attitude;
        EXPECT_EQ(view_.lines("student 4 : "), c.says) << label;
        EXPECT_EQ(s.Msg, c.msg) << label;
        EXPECT_EQ(s.LastWord, c.lastWord) << label;
    }
}

TEST_F(EpilogueTest, StuMsgPausesByTheLengthOfTheWords) {
    struct Case { std::string words; double seconds; };
    for (const Case& c : {Case{"ありがとうございました", 1.1}, {"またな", 0.3}, {"畜生", 0.2}, {"", 0.2}}) {
        SetUp();
        // One scripted draw, with which the pause keeps its plain length.
        platform::ScriptedDraws noStretch({kYes});
        StuMsg(1, c.words);
        EXPECT_EQ(student(1).Msg, c.words);
        EXPECT_EQ(view_.lines("student 1 : "), std::vector<std::string>{c.words});
        EXPECT_EQ(waitsOf(c.seconds), 1) << c.words;
    }
}

// The opening steps are checked by their place in the log, because their order matters:
// announcement, score board hidden, button, music. At these values the students give the answer of
// the first table's row for 30.0001.
TEST_F(EpilogueTest, EpilogueHearsEveryStudentInTurn) {
    setStudents(50, 50, 50);
    Main06Epirogue();
    const std::vector<std::string>& log = view_.log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "scroll: おや、生徒から一言あるようです。");
    EXPECT_EQ(log[1], "hide score board");
    EXPECT_EQ(log[2], "push 1 押して下さい");
    EXPECT_EQ(log[3], "music Mid-Aoge.mid");
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(student(i).LastWord, "ふざけんじゃねぇ;へぼ先公");
        EXPECT_EQ(view_.lines("student " + std::to_string(i) + " : "),
                  std::vector<std::string>{"ふざけんじゃねぇ;へぼ先公"});
    }
    // One short wait for each of the six students.
    EXPECT_EQ(waitsOf(0.03), 6);
}

// The semicolon marks a line break. Known words gain a break, gain "!!" or lose their beginning
// ("うううか", "本当に"), while in words that aren't known a stored break is taken out, as "くや;しい" shows.
// Words without either pass unchanged, and empty stays empty.
TEST(LastWordForDisplay, BreaksAndEmphasisesTheKnownWords) {
    struct Case { const char* stored; const char* shown; };
    for (Case c : {Case{"ふざけんじゃねぇ;へぼ先公", "ふざけんじゃねぇ;へぼ先公!!"},
                   {"なめんじゃねぇ;馬鹿野郎", "なめんじゃねぇ;馬鹿野郎!!"},
                   {"こんな学校行きたくなかった", "こんな学校;行きたくなかった"},
                   {"受かったと思います?", "受かったと;思います?"},
                   {"うううか受かるわけねぇだろ", "受かるわけ;ねぇだろ"},
                   {"だからなんでしょうか", "だから;なんでしょうか"},
                   {"本当にありがとうございました", "ありがとうございました"},
                   {"くや;しい", "くやしい"},
                   {"ちぇっ!", "ちぇっ!"},
                   {"", ""}}) {
        EXPECT_EQ(LastWordForDisplay(c.stored), c.shown) << c.stored;
    }
}

}  // namespace
}  // namespace pelto::rules::testing
