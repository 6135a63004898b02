/*
 * ScorePlus adds points to the class score in global state one at a time, redrawing the board and
 * the total and sleeping after each point. The fixture's clock records the sleeps, so the tests
 * check the pace without waiting. The texts read back from the view are the final ones, after the
 * last point.
 */
#include "rules/Scoring.h"

#include "OutcomeFixture.h"

namespace pelto::rules::testing {
namespace {

using ScorePlusTest = OutcomeFixture;

TEST_F(ScorePlusTest, CountsUpPointByPointSlowingDownAtTheEnd) {
    state::state().Class.Score = 300;
    ScorePlus(12, "本日の得点");

    EXPECT_EQ(state::state().Class.Score, base::Fixed{312});
    EXPECT_EQ(view_.boardText(), "本日の得点００００００１２点");
    EXPECT_EQ(view_.totalText(), "総得点００００３１２点");
    // 11 and 10 points still to add wait 0.01 s, the last ten 0.05 s.
    ASSERT_EQ(clock_.sleeps().size(), 12u);
    EXPECT_EQ(waitsOf(0.01), 2);
    EXPECT_EQ(waitsOf(0.05), 10);
    // Sleep 1 follows the second point with 10 left, sleep 2 the third with 9 left, so this pair
    // pins the exact switch.
    EXPECT_NEAR(clock_.sleeps()[1], 0.01, 1e-4);
    EXPECT_NEAR(clock_.sleeps()[2], 0.05, 1e-4);
    EXPECT_EQ(view_.lines("show score board").size(), 1u);
}

// There is one wait per point, so the four counts must add up: 99 + 400 + 91 + 10 = 600.
TEST_F(ScorePlusTest, WaitsByThePointsStillToAdd) {
    // After each of 600 points: 599..501 left race, 500..101 run, 100..10
    // tick, 9..0 crawl.
    ScorePlus(600, "パーフェクト");
    EXPECT_EQ(state::state().Class.Score, base::Fixed{600});
    EXPECT_EQ(waitsOf(0.0001), 99);
    EXPECT_EQ(waitsOf(0.0002), 400);
    EXPECT_EQ(waitsOf(0.01), 91);
    EXPECT_EQ(waitsOf(0.05), 10);
    EXPECT_EQ(view_.boardText(), "パーフェクト００００６００点");
}

TEST_F(ScorePlusTest, NothingToAddStillShowsTheBoardAndTotal) {
    for (int points : {0, -40}) {
        // A fresh view and clock for each value; otherwise the second pass would also count the
        // first one's board.
        SetUp();
        state::state().Class.Score = 1500;
        ScorePlus(points, "合格");
        // A negative amount counts as nothing to add and does not lower the score.
        EXPECT_EQ(state::state().Class.Score, base::Fixed{1500}) << points;
        EXPECT_EQ(view_.lines("show score board").size(), 1u) << points;
        EXPECT_EQ(view_.boardText(), "合格ボーナス０００００００点") << points;
        EXPECT_EQ(view_.totalText(), "総得点０００１５００点");
        EXPECT_TRUE(clock_.sleeps().empty()) << points;
    }
}

// The score grows even though the label has no board text, so a wrong label costs the display but
// not the points.
TEST_F(ScorePlusTest, AnUnknownLabelCountsOnlyTheTotal) {
    ScorePlus(3, "おまけ");
    EXPECT_EQ(state::state().Class.Score, base::Fixed{3});
    EXPECT_EQ(view_.boardText(), "");
    EXPECT_EQ(view_.totalText(), "総得点００００００３点");
}

TEST(ScoreTexts, PadToTheirDigits) {
    EXPECT_EQ(ScoreBoardText("本日の得点", 8, 125), "本日の得点０００００１２５点");
    EXPECT_EQ(ScoreTotalText(base::Fixed{12345678}), "総得点１２３４５６７８点");
}

}  // namespace
}  // namespace pelto::rules::testing
