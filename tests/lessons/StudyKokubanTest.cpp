#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyKokubanTest : public LessonTest {};

TEST_F(StudyKokubanTest, RuleListsByLevelAndCopying) {
    struct Case {
        const char* level;
        const char* copy;
        const char* iq;
        const char* attitude;
        const char* motivation;
        std::vector<float> draws;  // one student's, ending with the pause
        const char* expected;
    };
    const std::vector<Case> cases = {
        // S = M + A exactly 120 is still "そうか", with a doubled gain (1.9 at IQ 70). Rule 3's
        // draw is taken and holds, but IQ is no longer below 60.
        {"基礎", "写させない", "70", "60", "60", {kMiss, kHit, rr(0, 1, 0), kHit, kPause},
         "I 73.8 A 61 M 60 「そうか」"},
        // S just above 120 is "つまらない"; rule 3 then fires and its phrase wins.
        {"基礎", "写させない", "50", "60", "60.0001",
         {kMiss, rr(0, 2, 2), rr(0, 2, 1), rr(0, 1, 1), kHit, rr(0, 4, 3), kPause},
         "I 55 A 60 M 59.0001 「やってやる」"},
        // The level's first rule lifts IQ to 71.9 before S is taken; the doubled gain then
        // comes from the 70..80 band (1.7).
        {"基礎", "写させない", "70", "20", "19.9999",
         {kHit, kHit, kHit, rr(0, 1, 1), kMiss, kPause}, "I 75.3 A 21 M 20.9999 「ふむふむ」"},
        // M = 10 copying everything: rules 3 and 4 both fire, losses add up.
        {"基礎", "全部写させる", "70", "60", "10",
         {kMiss, kHit, kHit, kHit, kHit, kHit, kPause}, "I 68 A 55 M 5 「かったりぃ」"},
        // 応用: rule 6's phrase replaces rule 3's.
        {"応用", "全部写させる", "40", "60", "45",
         {kMiss, kHit, kHit, kHit, kHit, kHit, kHit, rr(0, 3, 3), rr(0, 2, 1), kPause},
         "I 40 A 55 M 42 「ふざけんな」"},
        // 色々 key points: a doubled gain of 1.9 at IQ 200; every other draw misses.
        {"色々", "要点のみ写させる", "200", "60", "60",
         {kMiss, kHit, kHit, kMiss, kMiss, kMiss, kMiss, kPause}, "I 203.8 A 60 M 60 「」"},
        // 応用 without copying: 40 < I < 75 is strict, so IQ 40 finds nothing hard.
        {"応用", "写させない", "40", "60", "60", {kMiss, kMiss, kMiss, kHit, kMiss, kMiss, kPause},
         "I 40 A 60 M 60 「」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.copy + " I=" + c.iq);
        freshClass();
        setEveryone(c.iq, c.attitude, c.motivation);
        view_.answer("黒板・授業", c.level).answer("黒板の文字を生徒に", c.copy);
        runAlike(StudyKokuban, c.draws, 25, c.expected);
    }
}

TEST_F(StudyKokubanTest, CancellingTheCopyMenuGoesBackToTheLevels) {
    setEveryone("60", "60", "60");
    view_.answer("黒板・授業", "基礎").cancel("黒板の文字を生徒に");
    view_.answer("黒板・授業", "色々").answer("黒板の文字を生徒に", "全部写させる");
    EXPECT_EQ(StudyKokuban(), 25);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(view_.lines("koma: "), (std::vector<std::string>{"黒板・授業(25分)", ">色々>全部写させる"}));
    EXPECT_EQ(view_.lines("student ").size(), 6u);
    EXPECT_EQ(state::state().ActivityMinutes, 25);
}

TEST_F(StudyKokubanTest, CancellingTheLevelsChangesNothing) {
    setEveryone("60", "60", "60");
    const std::string before = summary(3);
    view_.answer("黒板・授業", "応用").cancel("黒板の文字を生徒に").cancel("黒板・授業");
    platform::seedRandom(5);
    const float firstDraw = platform::nextRandom();
    platform::seedRandom(5);
    EXPECT_EQ(StudyKokuban(), 0);
    EXPECT_EQ(platform::nextRandom(), firstDraw) << "a cancelled lesson draws nothing";
    EXPECT_EQ(summary(3), before);
    EXPECT_TRUE(view_.lines("student ").empty());
    EXPECT_TRUE(clock_.sleeps().empty());
}

}  // namespace
}  // namespace pelto::lessons
