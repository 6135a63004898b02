#include "teacher/VisibleClassroom.h"

#include <gtest/gtest.h>

namespace pelto::teacher {
namespace {

// The panel tells a player less the harder the class, and everything on
// the last day before the exam.
TEST(VisibleClassroom, PanelShowsWhatTheDifficultyAllows) {
    state::Student s;
    s.Name = "タロウ";
    s.IQ = base::Fixed::fromDouble(87.4);
    s.Attitude = 130;
    s.Motivation = 45;
    s.Present = true;
    s.Msg = "ふむふむ";
    struct Case { int difficulty; int daysLeft; const char* iq; const char* attitude; };
    for (Case c : {Case{0, 3, "87", "最良"}, {1, 3, "普通", "最良"}, {2, 3, "---", "---"}, {2, 1, "87", "最良"}}) {
        state::ClassState cls;
        cls.Difficulty = c.difficulty;
        cls.DaysLeft = c.daysLeft;
        VisibleStudent v = showStudent(s, cls, "");
        EXPECT_EQ(v.iq, c.iq) << c.difficulty << " " << c.daysLeft;
        EXPECT_EQ(v.attitude, c.attitude) << c.difficulty << " " << c.daysLeft;
        EXPECT_EQ(v.iqColour.has_value(), std::string(c.iq) != "---");
        EXPECT_EQ(v.nameColour, StatusColour::Green);
        // The balloon shows the phrase as a student of this attitude says it.
        EXPECT_EQ(v.balloon(), "ためになるなぁ");
    }
}

TEST(StatusReading, EveryValueLiesInTheRangeItsReadingStandsFor) {
    for (bool iqGradient : {true, false}) {
        for (int v = 0; v <= 200; ++v) {
            std::string word = iqGradient ? state::iqWord(v) : state::attitudeWord(v);
            ValueRange r = valuesReadAs(word, state::statusColour(v, iqGradient), iqGradient);
            EXPECT_LE(r.low, v) << v;
            EXPECT_GE(r.high, v) << v;
        }
    }
    using state::statusColour;
    EXPECT_EQ(statusColour(62, true), StatusColour::Green);
    EXPECT_EQ(statusColour(63, true), StatusColour::Cyan);
    // Too much attitude turns dark again: the panel blends white at 120
    // into dark red at 170.
    EXPECT_EQ(statusColour(145, false), StatusColour::White);
    EXPECT_EQ(statusColour(146, false), StatusColour::DarkRed);
    EXPECT_EQ(statusColour(146, true), StatusColour::White);
}

}  // namespace
}  // namespace pelto::teacher
