#include "teacher/TeacherModel.h"

#include <gtest/gtest.h>

namespace pelto::teacher {
namespace {

// The handout's expected intelligence follows the game's learning-gain curve
// of 応用, whose bands include their upper bound: 知能 30 learns as rarely as
// 知能 10, 60 as often as 50.5; just above a bound the next band begins.
TEST(TeacherModel, HandoutGainKeepsTheBandsOfTheLearningCurve) {
    struct Case { double low, high; bool sameBand; };
    for (Case c : {Case{10, 30, true}, {30, 30.5, false}, {50.5, 60, true}, {60, 60.5, false},
                   {90.5, 100, true}, {100, 100.5, false}}) {
        const Values low{c.low, 60, 60}, high{c.high, 60, 60};
        const double lowGain = expectedGain(Activity::Handout, low).I;
        const double highGain = expectedGain(Activity::Handout, high).I;
        if (c.sameBand) EXPECT_DOUBLE_EQ(lowGain, highGain) << c.low << " and " << c.high;
        else EXPECT_LT(lowGain, highGain) << c.low << " and " << c.high;
    }
}

}  // namespace
}  // namespace pelto::teacher
