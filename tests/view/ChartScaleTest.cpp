#include "view/ChartScale.h"

#include <gtest/gtest.h>

namespace pelto::view {
namespace {

// Every value the state allows lands inside the frame: 知能 0..999 once
// clamped (and beyond, should a class ask for more), negative day scores,
// values beyond the chart's range pinned to its edge.
TEST(ChartScale, ValuesMapInsideTheFrameAtEveryBound) {
    struct Case { double low, high, bottom, top, value, y; };
    for (Case c : {
             // A student chart of 0..1000 over rows 150 (bottom) up to 50.
             Case{0, 1000, 150, 50, 0, 150},
             {0, 1000, 150, 50, 999, 50.1},
             {0, 1000, 150, 50, 1000, 50},
             {0, 1000, 150, 50, 500, 100},
             {0, 1000, 150, 50, 12345, 50},
             {0, 1000, 150, 50, -3, 150},
             // Day scores from -200 to 400: the zero line a third of the way up.
             {-200, 400, 100, 40, 0, 80},
             {-200, 400, 100, 40, -200, 100},
             {-200, 400, 100, 40, -650, 100},
             {-200, 400, 100, 40, 400, 40},
             // A range with nothing in it keeps everything on the bottom.
             {0, 0, 90, 10, 5, 90},
         }) {
        ValueAxis axis{c.low, c.high, c.bottom, c.top};
        EXPECT_NEAR(axis.y(c.value), c.y, 1e-9) << c.value << " on " << c.low << ".." << c.high;
    }
}

TEST(ChartScale, PointsSpreadFromEdgeToEdgeAndOneStandsInTheMiddle) {
    PointAxis days{6, 40, 240};
    EXPECT_DOUBLE_EQ(days.x(0), 40);
    EXPECT_DOUBLE_EQ(days.x(5), 240);
    EXPECT_DOUBLE_EQ(days.x(2), 120);
    EXPECT_DOUBLE_EQ(days.x(9), 240) << "past the last point stays on it";
    EXPECT_DOUBLE_EQ(days.step(), 40);
    EXPECT_DOUBLE_EQ((PointAxis{1, 40, 240}.x(0)), 140);
}

TEST(ChartScale, RangesEndOnRoundNumbers) {
    struct Case { double value, rounded; };
    for (Case c : {Case{0, 0}, {-5, 0}, {1, 1}, {3, 5}, {130, 200}, {200, 200}, {331, 500}, {999, 1000},
                   {12050, 20000}, {0.3, 0.5}}) {
        EXPECT_DOUBLE_EQ(roundUp(c.value), c.rounded) << c.value;
    }
    EXPECT_DOUBLE_EQ(roundTop(12050, 4), 15000);
    EXPECT_DOUBLE_EQ(roundTop(331, 4), 400);
    EXPECT_DOUBLE_EQ(roundTop(200, 4), 200);
    EXPECT_DOUBLE_EQ(roundTop(0, 4), 0);
    EXPECT_EQ(guideValues(0, 200, 4), (std::vector<double>{0, 50, 100, 150, 200}));
    EXPECT_EQ(guideValues(-200, 400, 3), (std::vector<double>{-200, 0, 200, 400}));
    EXPECT_EQ(guideValues(-30, 331, 3), (std::vector<double>{0, 200}));
    EXPECT_TRUE(guideValues(5, 5, 3).empty());
}

}  // namespace
}  // namespace pelto::view
