#include "view/StatusColors.h"

#include "state/StatusWords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pelto::view {
namespace {

struct WordCase {
    int value;
    const char* attitude;
    const char* iq;
};

TEST(StatusWords, TakeTheFirstBandHoldingTheValue) {
    // An upper limit belongs to its band: 24 still has the lowest word, 25 the next. At 1000 no
    // band is left and both words are empty.
    const WordCase cases[] = {
        {-5, "危険", "最悪"}, {24, "危険", "最悪"}, {25, "不良", "悪い"}, {50, "不良", "悪い"},
        {51, "普通", "普通"}, {90, "普通", "普通"}, {91, "良い", "良い"}, {120, "良い", "良い"},
        {121, "最良", "最良"}, {150, "最良", "最良"}, {151, "注意", "最良"}, {999, "注意", "最良"},
        {1000, "", ""},
    };
    for (const WordCase& c : cases) {
        EXPECT_EQ(GetStatusAt(c.value), c.attitude) << c.value;
        EXPECT_EQ(GetStatusIQ(c.value), c.iq) << c.value;
    }
}

// The legend names each band with exactly the words a panel writes for its
// values, each word in one row: the rows follow one another from 0 to where
// the colours start over, and a row without an intelligence word lies where
// intelligence keeps the colours of the row before.
TEST(StatusLegend, EachRowShowsThePanelsWordsForItsValues) {
    int next = 0;
    std::set<std::string> iqWords;
    std::set<std::string> attitudeWords;
    for (const LegendRow& row : LegendRows()) {
        EXPECT_EQ(row.from, next);
        EXPECT_TRUE(attitudeWords.insert(row.attitudeWord).second) << row.attitudeWord << " in two rows";
        if (row.iqWord) {
            EXPECT_TRUE(iqWords.insert(row.iqWord).second) << row.iqWord << " in two rows";
        }
        for (int value = row.from; value <= row.upTo; ++value) {
            EXPECT_EQ(GetStatusAt(value), row.attitudeWord) << value;
            if (row.iqWord) {
                EXPECT_EQ(GetStatusIQ(value), row.iqWord) << value;
            } else {
                EXPECT_EQ(GetStatusColor(value, true).Col1, GetStatusColor(row.from - 1, true).Col1) << value;
            }
        }
        next = row.upTo + 1;
    }
    EXPECT_EQ(next, state::kStatusAnchors.back().value + 1);
}

struct ColorCase {
    int value;
    bool iq;
    platform::Color top;
    platform::Color bottom;
};

TEST(StatusColor, BlendsBetweenTheAnchorsOfTheValuesSegment) {
    const ColorCase cases[] = {
        {0, true, 0x780000, 0x783232},
        {-40, true, 0x780000, 0x783232},
        {10, true, 0xD20000, 0xD23232},    // a = 170
        {20, true, 0xFF0080, 0xFF3299},    // a = 127.5, the half to even 128
        {50, true, 0x12FF24, 0x32FF4F},    // a = 36
        {100, true, 0xFFFF00, 0xFFFF32},   // anchor 5 exactly
        {250, true, 0x780000, 0x783232},   // above 210: the darkest red again
        // Between 120 and 170 the attitude turns from white towards dark red;
        // the intelligence stays white.
        {145, true, 0xFFFFFF, 0xC8C8C8},
        {145, false, 0xBF7F7F, 0xA46464},
        {190, false, 0x800000, 0x800000},
        {50, false, 0x12FF24, 0x32FF4F},
    };
    // Attitude 145 lies halfway from 120 to 170, so a = 127.5 becomes 128. From white towards
    // 0x800000, red is 255 - 127 * 128 / 255 = 191 (0xBF) and green 255 - 128 = 127 (0x7F).
    for (const ColorCase& c : cases) {
        StatusColors got = GetStatusColor(c.value, c.iq);
        EXPECT_EQ(got.Col1, c.top) << c.value << (c.iq ? " IQ" : " attitude");
        EXPECT_EQ(got.Col2, c.bottom) << c.value << (c.iq ? " IQ" : " attitude");
    }
}

}  // namespace
}  // namespace pelto::view
