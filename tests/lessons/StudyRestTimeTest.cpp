#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyRestTimeTest : public LessonTest {};

TEST_F(StudyRestTimeTest, BreakRulesScaleWithItsLength) {
    struct Case {
        const char* length;
        int minutes;
        const char* iq;
        const char* attitude;
        const char* motivation;
        std::vector<float> draws;  // one student's; there is no pause between students
        const char* expected;
    };
    const std::vector<Case> cases = {
        // 20 minutes (n = 4) at A 180: rules 6 and 8 cool A by up to 4 and 8, rules 12 to 14
        // (A still above 160) each add up to 4 to IQ, all without a random test.
        {"20分", 20, "50", "180", "90",
         {kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss},
         "I 62 A 168 M 90 「いいねぇ」"},
        // 5 minutes (n = 1): rule 1 raises A and M by up to 5; rule 5's phrase wins.
        {"5分", 5, "25", "25", "90", {kHit, kMiss, kMiss, kHit, kHit, kHit, kHit, kMiss, kHit, kMiss},
         "I 25 A 31 M 95 「やったぁ!」"},
        // Nobody needs a break: only rule 15 can speak.
        {"10分", 10, "50", "70", "70",
         {kMiss, kMiss, kMiss, kMiss, kMiss, kHit, kMiss, rr(0, 2, 1), kHit},
         "I 50 A 72 M 71 「いいねぇ」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " A=" + c.attitude);
        freshClass();
        setEveryone(c.iq, c.attitude, c.motivation);
        view_.answer("休憩", c.length);
        runAlike(StudyRestTime, c.draws, c.minutes, c.expected);
        EXPECT_EQ(view_.lines("scroll: ").back(), std::to_string(c.minutes) + "分間の休憩");
    }
    EXPECT_TRUE(clock_.sleeps().empty()) << "a break has no pause between students";
}

TEST_F(StudyRestTimeTest, CancelIsNoBreak) {
    setEveryone("50", "50", "50");
    view_.cancel("休憩");
    EXPECT_EQ(StudyRestTime(), 0);
    EXPECT_EQ(view_.lines("scroll: "), std::vector<std::string>{"休憩(5分～20分)"});
    EXPECT_TRUE(view_.lines("student ").empty());
}

}  // namespace
}  // namespace pelto::lessons
