#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyTestTest : public LessonTest {
protected:
    void SetUp() override {
        LessonTest::SetUp();
        useSchools();
    }
    // Every school asks IQ 100, so a student with A = M = 0 and a lucky draw
    // of 0 scores IQ − 5: a test picks each score through the IQ.
    static void useSchools() {
        for (state::HighSchool& school : state::state().Schools) school.ReqIQ = 100;
    }
};

TEST_F(StudyTestTest, ScoreRowsForTheWholeClass) {
    struct Row {
        int score;
        std::vector<float> rowDraws;
        const char* expected;  // TestScore, then the student
    };
    // School k = 2 ("月並高校"), so h = 1. Each student: warm-up 50 % missed
    // ("無理だよ" at M = 0), then KoukouTest's own draw 0, I + R(0, 2) = 0 and
    // the 25 % slip missed, then the row's draws.
    const std::vector<std::vector<Row>> classes = {
        {{0, {kMiss, kMiss}, "0 I 5 A 0 M 0 「切れた!」"},
         {1, {kMiss, kMiss}, "1 I 6 A 0 M 0 「駄目だこりゃ」"},
         {29, {kMiss, kMiss}, "29 I 34 A 0 M 0 「駄目だこりゃ」"},
         {30, {kMiss, kMiss}, "30 I 35 A 0 M 0 「あらっ」"},
         {59, {kMiss, kMiss}, "59 I 64 A 0 M 0 「あらっ」"},
         {60, {kMiss}, "60 I 66 A 0 M 1 「関係ねぇ」"}},
        {{69, {kHit}, "69 I 74 A 0 M 1 「関係ねぇ」"},
         {70, {kMiss}, "70 I 76 A 0 M 0 「残念」"},
         {79, {kHit}, "79 I 84 A 0 M 0 「残念」"},
         {80, {kMiss, kMiss}, "80 I 87 A 0 M 2 「まいっか」"},
         {89, {kHit, kHit}, "89 I 94 A 0 M 0 「まいっか」"},
         {90, {kMiss}, "90 I 97 A 0 M 0 「よしっ!」"}},
        {{94, {kHit}, "94 I 99 A 0 M 0 「よしっ!」"},
         {95, {kMiss, kMiss}, "95 I 102 A 0 M 2 「いいねぇ」"},
         {98, {kHit, kHit}, "98 I 103 A 0 M 0 「いいねぇ」"},
         {99, {}, "99 I 106 A 2 M 0 「いいねぇ」"},
         {100, {}, "100 I 108 A 3 M 3 「やったぁ!」"},
         {100, {}, "100 I 108 A 3 M 3 「やったぁ!」"}},
    };
    for (const std::vector<Row>& rows : classes) {
        freshClass();
        useSchools();
        std::vector<float> draws(state::kStudentCount, kMiss);
        for (int i = 0; i < state::kStudentCount; ++i) {
            setValues(i, std::to_string(rows[i].score + 5).c_str(), "0", "0");
            draws.insert(draws.end(), {kHit, kHit, kMiss});
            draws.insert(draws.end(), rows[i].rowDraws.begin(), rows[i].rowDraws.end());
        }
        view_.answer("テスト(10/40分)", "全員(40)").answer("難易度", "月並高校");
        platform::ScriptedDraws scripted(draws);
        EXPECT_EQ(StudyTest(), 40);
        EXPECT_EQ(scripted.remaining(), 0u);
        for (int i = 0; i < state::kStudentCount; ++i) {
            EXPECT_EQ(std::to_string(student(i).TestScore) + " " + summary(i), rows[i].expected);
        }
    }
    EXPECT_EQ(view_.lines("scroll: ").back(), "40分後・・・");
    EXPECT_EQ(view_.lines("student 5 テスト: ").size(), 3u);
}

TEST_F(StudyTestTest, SlipBelowZeroKeepsTheWarmUpPhrase) {
    // The warm-up's +1 lifts M from 39 to 40: "本当". The score is 3 and the
    // 25 % slip takes 5: the stored -2 matches no row.
    setEveryone("4", "0", "39");
    std::vector<float> draws(state::kStudentCount, kHit);  // warm-up +1 for everyone
    for (int i = 0; i < state::kStudentCount; ++i) {
        for (float d : {kHit, kHit, kHit, kMiss}) draws.push_back(d);
    }
    view_.answer("テスト(10/40分)", "全員(40)").answer("難易度", "極悪高校");
    platform::ScriptedDraws scripted(draws);
    EXPECT_EQ(StudyTest(), 40);
    EXPECT_EQ(scripted.remaining(), 0u);
    // x = 4 + 40 / 10 + 1 / 10 − 5 = 3.
    EXPECT_EQ(student(0).TestScore, -2);
    EXPECT_EQ(summary(0), "I 4 A 1 M 40 「本当」");
}

TEST_F(StudyTestTest, WarmUpRowsByMotivationAndAttitude) {
    struct Case { const char* attitude; const char* motivation; const char* phrase; };
    // The 50 % of rule 1 is missed, so the values stay as given. Strictly
    // between 39 and 40, 59 and 60, 79 and 80 two rows hold: the later speaks.
    for (Case c : {Case{"50", "39", "無理だよ"}, {"50", "39.9", "本当"}, {"50", "59", "本当"},
                   {"50", "59.5", "やってやる"},
                   {"50", "60", "やってやる"}, {"50", "79.5", "ふっ"}, {"50", "99.9", "ふっ"},
                   {"50", "100", "はい"}, {"99", "120", "はい"}, {"100", "120", "よしっ!"},
                   {"100", "10", "よしっ!"}}) {
        freshClass();
        useSchools();
        setEveryone("0", c.attitude, c.motivation);
        view_.answer("テスト(10/40分)", "全員(40)").answer("難易度", "極悪高校");
        platform::ScriptedDraws scripted(std::vector<float>(state::kStudentCount, kMiss));
        // The warm-up is drawn in mode "", the scores after it in mode "テスト".
        EXPECT_EQ(StudyTest(), 40);
        const std::vector<std::string> shown = view_.lines("student 0 : ");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.phrase) << "A " << c.attitude << " M " << c.motivation;
    }
}

TEST_F(StudyTestTest, OneStudentTestMenusAndAPerfectScore) {
    setValues(3, "50", "100", "100");
    state::state().Schools[4].ReqIQ = 50;
    // Cancelling the student choice asks again; cancelling the level goes
    // back to the student choice, never to the test menu.
    view_.answer("テスト(10/40分)", "個人(10)")
        .choose(-1, "")
        .choose(1, "")
        .cancel("難易度")
        .choose(3, "")
        .answer("難易度", "一流高校");
    // Warm-up +1 (A 101: "よしっ!"), then KoukouTest 50 / 50 × 100 + 10 + 10 − 5 ≥ 100.
    platform::ScriptedDraws scripted({kHit, kHit});
    EXPECT_EQ(StudyTest(), 10);
    EXPECT_EQ(scripted.remaining(), 0u);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(student(3).TestScore, 100);
    // I + 3, then k = 4: A, I and M each + 5.
    EXPECT_EQ(summary(3), "I 58 A 106 M 106 「やったぁ!」");
    EXPECT_EQ(view_.lines("student 1 : "), std::vector<std::string>{"はい"});
    EXPECT_EQ(view_.lines("student 3 : "), (std::vector<std::string>{"はい", "よしっ!"}));
    EXPECT_EQ(view_.lines("student 3 テスト: "), std::vector<std::string>{"やったぁ!"});
    ASSERT_EQ(clock_.sleeps().size(), 1u);
    EXPECT_NEAR(clock_.sleeps()[0], 0.5, 1e-4);
    EXPECT_EQ(state::state().ActivityMinutes, 10);
}

TEST_F(StudyTestTest, WholeClassLevelCancelGoesBackToTheTestMenu) {
    view_.answer("テスト(10/40分)", "全員(40)").cancel("難易度").cancel("テスト(10/40分)");
    EXPECT_EQ(StudyTest(), 0);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_TRUE(view_.lines("student ").empty());
}

}  // namespace
}  // namespace pelto::lessons
