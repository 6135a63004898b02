/*
 * parsePlan reads a week's plan from text into a difficulty, six schools and a list of days, or
 * fills a PlanError with the line and word at fault. matchAnswer later turns a word of that plan
 * into the index of a choice in a menu of the game. Both are plain functions tested on literal
 * text, without running a game.
 */
#include "Plan.h"
#include "Players.h"

#include <gtest/gtest.h>

namespace pelto::sim {
namespace {

// The text mixes what a hand-written file may contain: a comment, a blank line, one CRLF ending,
// and separators with and without spaces around them.
TEST(Plan, ReadsDifficultySchoolsAndDays) {
    PlanError error;
    auto plan = parsePlan("# a calm week\n"
                          "難易度 1\r\n"
                          "進路 0 1 2 3 4 2\n"
                          "\n"
                          "日 授業 基礎 写させない | 本 生徒に読ませる 3 | 休憩 15分\n"
                          "日 テスト 個人 4 2|面接 0 態度について褒める\n",
                          "week.plan", error);
    // The plan is dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(plan) << error.message();
    EXPECT_EQ(plan->difficulty, 1);
    EXPECT_EQ(plan->schools, (std::array<int, 6>{0, 1, 2, 3, 4, 2}));
    ASSERT_EQ(plan->days.size(), 2u);
    EXPECT_EQ(plan->day(0).size(), 3u);
    EXPECT_EQ(plan->day(0)[1].command, "本");
    EXPECT_EQ(plan->day(0)[1].answers, (std::vector<std::string>{"生徒に読ませる", "3"}));
    // Days after the last line repeat it.
    EXPECT_EQ(plan->day(6)[0].command, "テスト");
}

// Single lines without 難易度 or 進路 are accepted, so both are optional, as is the final newline.
// Students go from 0 to 5 and schools from 0 to 4.
TEST(Plan, AcceptsTheAnswersOfEveryActivitysMenus) {
    for (const char* line : {"日 授業 色々 全部写させる", "日 本 みんなで読む 真面目な本", "日 本 先生が読む 面白い本",
                             "日 語る 高校の事 真面目に", "日 語る 冗談", "日 プリント 色々 3 ゆったり",
                             "日 テスト 全員 0", "日 テスト 全員(40) 4", "日 テスト 個人 5 0",
                             "日 面接 5 態度について説教する", "日 休憩 20分"}) {
        PlanError error;
        EXPECT_TRUE(parsePlan(line, "my.plan", error)) << error.message();
    }
}

TEST(Plan, RejectsBadLinesNamingLineAndWord) {
    struct Case { const char* text; int line; const char* word; };
    for (Case c : {Case{"日 授業 基礎\n", 1, "授業"},                       // missing answer
                   {"日 授業 基礎 写す\n", 1, "写す"},                      // unknown word
                   {"# x\n日 休憩 15分 | 散歩\n", 2, "散歩"},               // unknown activity
                   {"日 本 生徒に読ませる 6\n", 1, "6"},                    // student out of range
                   {"日 テスト 全員 5\n", 1, "5"},                          // school out of range
                   {"日 プリント 応用 4 ふつう\n", 1, "4"},                 // sheets 1..3
                   {"日 プリント 応用 0 ふつう\n", 1, "0"},
                   {"難易度 3\n日 休憩 5分\n", 1, "3"},
                   {"進路 0 1 2\n日 休憩 5分\n", 1, "進路"},
                   {"日 語る 雑談 優しく\n", 1, "優しく"},                  // no tone after small talk
                   {"授業 基礎 写させない\n", 1, "授業"},                   // not a plan line
                   {"# only comments\n", 1, "日"}}) {
        PlanError error;
        EXPECT_FALSE(parsePlan(c.text, "my.plan", error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.word, c.word) << c.text;
        EXPECT_NE(error.message().find("my.plan:" + std::to_string(c.line)), std::string::npos);
    }
}

// A word must match the whole choice or all of it before the bracket: 全員 finds 全員(40), but 全 finds
// nothing. What a number means depends on the title: for sheets "2" is the second choice, index 1,
// while for 難易度 it is the index 2 itself.
TEST(Plan, AnswerWordsFindTheirChoices) {
    const std::vector<std::string> test = {"個人(10)", "全員(40)"};
    const std::vector<std::string> sheets = {"１枚(10分)", "２枚(20分)", "３枚(30分)"};
    const std::vector<std::string> schools = {"極悪高校", "今一高校", "月並高校", "名門高校", "一流高校"};
    EXPECT_EQ(matchAnswer("全員", "テスト(10/40分)", test), 1);
    EXPECT_EQ(matchAnswer("全", "テスト(10/40分)", test), -1);
    EXPECT_EQ(matchAnswer("2", "基礎を何枚？[10分]", sheets), 1);
    EXPECT_EQ(matchAnswer("2", "難易度", schools), 2);
    EXPECT_EQ(matchAnswer("5", "難易度", schools), -1);
    // 5分 is also the tail of 15分, so matching by any shared part would be ambiguous here.
    EXPECT_EQ(matchAnswer("15分", "休憩", {"5分", "10分", "15分", "20分"}), 2);
}

}  // namespace
}  // namespace pelto::sim
