/*
 * Sets values in the game state that state() hands out, runs ClampStudent, GetTotal or resetState,
 * and checks what is left there. The tests share that state, so SetUp resets it before each one
 * and no test sees another's values.
 */
#include "state/GameState.h"

#include <gtest/gtest.h>

namespace pelto::state {
namespace {

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    Student& student(int i) { return state().Students[static_cast<std::size_t>(i)]; }
};

TEST_F(GameStateTest, ClampStudentKeepsValuesInBoundsInItsOrder) {
    struct Case { const char* iq; const char* attitude; const char* motivation;
                  const char* iqAfter; const char* attitudeAfter; const char* motivationAfter; };
    // IQ shows only a floor: 300 stays and -1 becomes 0. Attitude is cut to 200 and falls to 0
    // below 1, so 0.9999, a single Fixed unit short, gives 0 while 1 stays. Motivation is held
    // within 0 and 150.
    for (Case c : {Case{"300", "250", "180", "300", "200", "150"},
                   {"-1", "0.5", "-3", "0", "0", "0"},
                   {"10", "1", "150", "10", "1", "150"},
                   {"10", "0.9999", "0", "10", "0", "0"},
                   {"0", "-5", "151", "0", "0", "150"}}) {
        Student& s = student(2);
        s.IQ = *base::Fixed::parse(c.iq);
        s.Attitude = *base::Fixed::parse(c.attitude);
        s.Motivation = *base::Fixed::parse(c.motivation);
        ClampStudent(2);
        EXPECT_EQ(s.IQ, *base::Fixed::parse(c.iqAfter)) << c.iq;
        EXPECT_EQ(s.Attitude, *base::Fixed::parse(c.attitudeAfter)) << c.attitude;
        EXPECT_EQ(s.Motivation, *base::Fixed::parse(c.motivationAfter)) << c.motivation;
    }
}

TEST_F(GameStateTest, TotalCountsEveryStudentPresentOrNot) {
    for (int i = 0; i < kStudentCount; ++i) {
        student(i).IQ = i;
        student(i).Attitude = base::Fixed::fromUnits(5000);  // 0.5
        student(i).Motivation = 10;
        student(i).Present = i % 2 == 0;
    }
    // IQs 0 to 5 add up to 15, six halves to 3 and six tens to 60. Students 1, 3 and 5 are absent,
    // so leaving them out would miss 78.
    EXPECT_EQ(GetTotal(), base::Fixed{15 + 3 + 60});
}

TEST_F(GameStateTest, ResetGivesAFreshProgram) {
    state().Class.Score = 40;
    state().DisplaySpeed = 2;
    student(0).Name = "タロウ";
    resetState();
    EXPECT_EQ(state().Class.Score, 0);
    EXPECT_EQ(state().DisplaySpeed, 0.0f);
    EXPECT_EQ(student(0).Name, "");
}

}  // namespace
}  // namespace pelto::state
