#include "view/ScoreDisplay.h"

#include "rules/Scoring.h"
#include "support/ClassroomFixture.h"
#include "view/BoardGlyphs.h"

#include <gtest/gtest.h>

#include <utility>

namespace pelto::view {
namespace {

using platform::Surface;

// How many pixels of the w x h block at (ax, ay) in a differ from the block
// at (bx, by) in b.
int differingPixels(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) n += a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y);
    }
    return n;
}

class ScoreDisplayTest : public ::testing::Test {
protected:
    // The 15x20 cell of the digit strip for a digit, 10 for the minus sign.
    int differsFromDigit(int x, int y, int cell) {
        return differingPixels(score.dayStatus().surface(), x, y, f.pictures["PicDigits"], 0, 20 * cell, 15, 20);
    }

    testing::ClassroomFixture f;
    ScoreDisplay score{f.context};
};

// 黒板 (25 minutes) taken with 10 left: the clock stands at 0時間00分 and
// 本日残り shows -15 in its own three cells; the words beside them (時間,
// 本日残り) are the classroom picture's, untouched.
TEST_F(ScoreDisplayTest, AnOverrunDayIsDrawnInsideTheCounters) {
    state::ClassState& c = state::state().Class;
    c.MinutesLeft = -15;
    c.ClockHours = 0;  // as the game view sets them from MinutesLeft
    c.ClockMinutes = -15;
    score.drawDayStatus();

    EXPECT_EQ(differsFromDigit(248, 3, 0), 0);
    EXPECT_EQ(differsFromDigit(303, 3, 0), 0);
    EXPECT_EQ(differsFromDigit(318, 3, 0), 0);
    EXPECT_EQ(differsFromDigit(290, 27, 10), 0);
    EXPECT_EQ(differsFromDigit(305, 27, 1), 0);
    EXPECT_EQ(differsFromDigit(320, 27, 5), 0);
    const Surface& drawn = score.dayStatus().surface();
    const Surface& classroom = f.pictures["Classroom"];
    for (auto [x, y] : {std::pair{263, 3}, std::pair{288, 3}, std::pair{275, 27}}) {
        EXPECT_EQ(differingPixels(drawn, x, y, classroom, 440 + x, 360 + y, 15, 20), 0) << x << "," << y;
    }
    // The fixed words of the panel come from the classroom picture.
    EXPECT_EQ(differingPixels(drawn, 0, 0, classroom, 440, 360, 100, 48), 0);
}

TEST_F(ScoreDisplayTest, DayIconOfTheDaysLeftIsOnTop) {
    state::state().Class.DaysLeft = 5;
    score.drawDayStatus();
    state::state().Class.DaysLeft = 3;
    score.drawDayStatus();

    const Surface& frame = f.screen.compose();
    const Surface& icons = f.pictures["PicDayIcons"];
    EXPECT_EQ(differingPixels(frame, 440 + 108, 360 + 4, icons, 3 * 35, 0, 35, 39), 0);
    EXPECT_NE(differingPixels(frame, 440 + 108, 360 + 4, icons, 5 * 35, 0, 35, 39), 0);

    state::state().Class.DaysLeft = 12;
    score.drawDayStatus();
    EXPECT_EQ(differingPixels(f.screen.compose(), 440 + 108, 360 + 4, icons, 2 * 35, 39, 35, 39), 0);
}

TEST_F(ScoreDisplayTest, CountingEndsWithTheCountOnTheBoardAndTheTotalBeside) {
    struct Case {
        const char* label;
        int digits;
        int from;
        int points;
        const char* boardText;
        const char* totalText;
    };
    // 700 points race through their first steps faster than a screen shows.
    const Case cases[] = {
        {"本日の得点", 8, 100, 12, "本日の得点00000012点", "総得点0000112点"},
        {"パーフェクト", 7, 112, 700, "パーフェクト0000700点", "総得点0000812点"},
    };
    for (const Case& c : cases) {
        score.ShowScoreBoard();
        score.CountScore(c.label, c.digits, base::Fixed(c.from), c.points);

        Surface board(424, 48);
        WriteBoard(f.pictures, board, 2, 0, c.boardText);
        Surface total(352, 48);
        WriteBoard(f.pictures, total, 10, 0, c.totalText);
        const Surface& frame = f.screen.compose();
        EXPECT_EQ(differingPixels(frame, 8, 360, board, 0, 0, 424, 48), 0) << c.points;
        EXPECT_EQ(differingPixels(frame, 440, 360, total, 0, 0, 352, 48), 0) << c.points;
        EXPECT_EQ(differingPixels(f.window.frame(), 8, 360, frame, 8, 360, 784, 48), 0) << "the last step shows";
    }

    // Without a label only the total counts; the board stays blank.
    score.HideScoreBoard(false);
    EXPECT_FALSE(score.board().visible());
    EXPECT_TRUE(score.rightScore().visible());
    score.ShowScoreBoard();
    score.CountScore({}, 0, base::Fixed(812), 3);
    EXPECT_EQ(differingPixels(score.board().surface(), 0, 0, Surface(424, 48), 0, 0, 424, 48), 0);
    Surface total(352, 48);
    WriteBoard(f.pictures, total, 10, 0, "総得点0000815点");
    EXPECT_EQ(differingPixels(score.rightScore().surface(), 0, 0, total, 0, 0, 352, 48), 0);

    score.drawDayStatus();
    EXPECT_FALSE(score.rightScore().visible());
}

}  // namespace
}  // namespace pelto::view
