#pragma once

#include <array>
#include <optional>

namespace pelto::state {

// How a student panel tells a value without its number: the word it writes
// and the gradient the word is written in. The classroom draws them in
// pixels; the simulator's teacher reads them back the way a player does.
// Both take them from here.

// One band of the panels' words: the values up to and including upTo.
// Too much attitude is a warning ("注意"); too much intelligence is not.
struct StatusWordRow {
    int upTo;
    const char* attitude;
    const char* iq;
};
inline constexpr std::array<StatusWordRow, 6> kStatusWords = {{
    {24, "危険", "最悪"},
    {50, "不良", "悪い"},
    {90, "普通", "普通"},
    {120, "良い", "良い"},
    {150, "最良", "最良"},
    {999, "注意", "最良"},
}};

// The words for a value rounded to a whole number; "" from 1000 on, where
// the panel writes nothing.
const char* attitudeWord(int value);
const char* iqWord(int value);

// Whether a panel writes the intelligence as its number: at 初級, and at
// every difficulty on the last day before the exam.
bool iqShownAsNumber(int difficulty, int daysLeft);
// Whether a panel writes the attitude's word: below 上級, and at 上級 on the
// last day before the exam.
bool attitudeShown(int difficulty, int daysLeft);
// The whole values a panel's intelligence may stand for, as the player
// reads it: the number itself where it is written, the values of its word
// at 中級, nothing where "---" is written.
struct ValueSpan {
    int low;
    int high;
};
std::optional<ValueSpan> iqSpanShown(int iq, int difficulty, int daysLeft);

// The colours of the principal's legend, the names a player gives the
// gradient's colours.
enum class StatusColour { DarkRed, Red, Magenta, Green, Cyan, Yellow, White };

// The gradient passes through one legend colour at each anchor value and
// blends between neighbours. Attitude turns dark red again towards 170 (too
// much attitude is a warning); beyond 210 both start over at the darkest.
struct StatusAnchor {
    int value;
    StatusColour iq;
    StatusColour attitude;
};
inline constexpr std::array<StatusAnchor, 9> kStatusAnchors = {{
    {0, StatusColour::DarkRed, StatusColour::DarkRed},
    {15, StatusColour::Red, StatusColour::Red},
    {25, StatusColour::Magenta, StatusColour::Magenta},
    {45, StatusColour::Green, StatusColour::Green},
    {80, StatusColour::Cyan, StatusColour::Cyan},
    {100, StatusColour::Yellow, StatusColour::Yellow},
    {120, StatusColour::White, StatusColour::White},
    {170, StatusColour::White, StatusColour::DarkRed},
    {210, StatusColour::White, StatusColour::DarkRed},
}};

// The anchor a value's blend starts from (0..7; the blend runs towards the
// next) and how far it has gone, as a fraction into / range. A value beyond
// the last anchor blends nothing: anchor 0 at 0.
struct StatusBlend {
    std::size_t anchor = 0;
    int into = 0;
    int range = 1;
};
StatusBlend statusBlend(int value);

// The legend colour nearest to the blend a value is written in (a tie
// keeps the lower anchor). A name is written in the colour of the
// student's motivation, with the intelligence gradient.
StatusColour statusColour(int value, bool iqGradient);

}  // namespace pelto::state
