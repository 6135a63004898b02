#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyMensetsuTest : public LessonTest {};

TEST_F(StudyMensetsuTest, InterviewRules) {
    struct Case {
        const char* talk;
        const char* iq;
        const char* attitude;
        const char* motivation;
        std::vector<float> draws;
        const char* expected;
    };
    const std::vector<Case> cases = {
        // Rule 1 lowers A below I, so rule 2 holds as well and its phrase wins.
        {"成績について褒める", "50", "51", "50", {rr(1, 3, 3), kHit, kHit, kMiss},
         "I 50 A 49 M 51 「ありがとうございました」"},
        // I = A: neither the sarcastic nor the grateful rule, only the awakening.
        {"成績について褒める", "60", "60", "60", {kHit, kMiss, kMiss}, "I 60 A 64 M 65 「目覚めた!」"},
        {"態度について褒める", "60", "70", "60", {kMiss}, "I 60 A 73 M 63 「ありがとうございました」"},
        // Low attitude and motivation: the anger rule ends the interview, its 20 % is not drawn.
        {"成績について説教する", "50", "40", "45", {kHit, kHit, rr(0, 3, 2)}, "I 50 A 38 M 45 「むかつく」"},
        // A = 75 is never below 50 + R(0, 20).
        {"成績について説教する", "80", "75", "10", {kMiss, kMiss, kHit, kMiss},
         "I 80 A 75 M 10 「嫌味か?」"},
        {"態度について説教する", "50", "60", "90", {kHit, kHit, rr(0, 3, 3), kHit, kHit, kMiss},
         "I 50 A 61 M 99 「目覚めた!」"},
        // M 120 + 1 = 121 falls back by 1 / 121, taken to four decimals.
        {"色々と相談にのる", "50", "50", "120", {kMiss}, "I 51 A 51 M 120.9917 「ありがとうございました」"},
        {"色々と相談にのる", "50", "150", "50", {kHit, rr(0, 3, 3), rr(0, 5, 5)},
         "I 51 A 158.9937 M 51 「目覚めた!」"},
        // R(0, 3) takes the first draw and R(0, 5) the second: the other way
        // round the same draws would give 3 + 0 and A 54.
        {"色々と相談にのる", "50", "50", "50", {kHit, rr(0, 3, 0), rr(0, 5, 5)}, "I 51 A 56 M 51 「目覚めた!」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.talk) + " I=" + c.iq + " A=" + c.attitude);
        freshClass();
        setEveryone("30", "30", "30");
        setValues(4, c.iq, c.attitude, c.motivation);
        view_.choose(4, "誰と面接しますか?").answer("生徒5と面接", c.talk);
        platform::ScriptedDraws draws(c.draws);
        EXPECT_EQ(StudyMensetsu(), 10);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(summary(4), c.expected);
        EXPECT_EQ(summary(0), "I 30 A 30 M 30 「」") << "only the chosen student talks";
    }
}

TEST_F(StudyMensetsuTest, CancelsCostNothing) {
    setEveryone("50", "50", "50");
    view_.choose(-1, "誰と面接しますか?");
    EXPECT_EQ(StudyMensetsu(), 0);
    EXPECT_TRUE(view_.lines("student ").empty());

    view_.choose(2, "誰と面接しますか?").cancel("生徒3と面接");
    EXPECT_EQ(StudyMensetsu(), 0);
    EXPECT_EQ(summary(2), "I 50 A 50 M 50 「はい」") << "the student keeps \"はい\"";
    EXPECT_TRUE(clock_.sleeps().empty());
}

}  // namespace
}  // namespace pelto::lessons
