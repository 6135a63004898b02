#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyPrintTest : public LessonTest {};

TEST_F(StudyPrintTest, SubjectGainAndFitRules) {
    struct Case {
        const char* subject;
        const char* sheets;
        const char* density;
        int minutes;
        const char* iq;
        const char* attitude;
        const char* motivation;
        std::vector<float> draws;  // one student's, with the pause
        const char* expected;
    };
    const std::vector<Case> cases = {
        // Every choice fits (f = 3): the gain misses, the fit rule says "楽勝だ". Subject
        // rule 3 draws and holds but IQ 40 is not below 40.
        {"基礎", "１枚(10分)", "ゆったり", 10, "40", "50", "20",
         {kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kPause},
         "I 41 A 53 M 23 「楽勝だ」"},
        // The gain rule's phrase replaces "よしっ!" even when the gain is 0, and the fit
        // rules neither run nor draw.
        {"応用", "１枚(10分)", "ゆったり", 10, "50", "50", "40",
         {kMiss, rr(0, 2, 1), kMiss, kHit, kMiss, kPause}, "I 53 A 50 M 40 「ふむふむ」"},
        // Three sheets triple the learning gain: 3 × 1.9.
        {"色々", "３枚(30分)", "ふつう", 30, "200", "50", "60",
         {kMiss, kMiss, kHit, kHit, kPause}, "I 205.7 A 50 M 60 「ふむふむ」"},
        // ... and the IQ reward of a fit (f = 2).
        {"応用", "３枚(30分)", "ふつう", 30, "60", "50", "60",
         {kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kPause}, "I 63 A 52 M 62 「ふっ」"},
        // Nothing fits (f = 0): "むかつく" when its draw is 1.
        {"基礎", "２枚(20分)", "ビッシリ", 20, "60", "50", "30",
         {kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, rr(0, 2, 1), kMiss, kMiss, kMiss, kPause},
         "I 60 A 48 M 28 「むかつく」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subject) + " " + c.sheets + " " + c.density + " I=" + c.iq);
        freshClass();
        setEveryone(c.iq, c.attitude, c.motivation);
        // The day loop's balloons are gone before the handout starts.
        for (int i = 0; i < state::kStudentCount; ++i) student(i).Msg = "おっす";
        view_.answer("プリント(10～30分)？", c.subject)
            .answer(std::string(c.subject) + "を何枚？[10分]", c.sheets)
            .answer("中身の濃さは？", c.density);
        runAlike(StudyPrint, c.draws, c.minutes, c.expected);
        EXPECT_EQ(state::state().ActivityMinutes, c.minutes);
    }
}

TEST_F(StudyPrintTest, AnyCancelEndsTheHandout) {
    setEveryone("50", "50", "50");
    view_.answer("プリント(10～30分)？", "基礎").answer("基礎を何枚？[10分]", "２枚(20分)").cancel("中身の濃さは？");
    view_.answer("プリント(10～30分)？", "応用").cancel("応用を何枚？[10分]");
    view_.cancel("プリント(10～30分)？");
    platform::seedRandom(5);
    const float firstDraw = platform::nextRandom();
    platform::seedRandom(5);
    for (int run = 0; run < 3; ++run) EXPECT_EQ(StudyPrint(), 0) << "run " << run;
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(platform::nextRandom(), firstDraw);
    EXPECT_EQ(summary(1), "I 50 A 50 M 50 「」");
}

TEST_F(StudyPrintTest, ScrollerEchoesTheChoices) {
    view_.answer("プリント(10～30分)？", "色々").answer("色々を何枚？[10分]", "２枚(20分)").answer("中身の濃さは？", "ビッシリ");
    EXPECT_EQ(StudyPrint(), 20);
    EXPECT_EQ(view_.lines("scroll: "),
              (std::vector<std::string>{"プリント(10～30分)>", "プリント>色々> ２枚 > ビッシリ"}));
}

}  // namespace
}  // namespace pelto::lessons
