#include "StatusWords.h"

#include <array>

namespace pelto::sim {
namespace {

// The classroom draws its panels from its own copy of these two tables
// (view/StatusColors.cpp); they belong in one place below both, which the
// simulator cannot reach into yet.
struct WordRow {
    int upTo;  // the row holds values up to and including this
    const char* attitude;
    const char* iq;
};

// Too much attitude is a warning ("注意"); too much intelligence is not.
constexpr std::array<WordRow, 6> kWords = {{
    {24, "危険", "最悪"},
    {50, "不良", "悪い"},
    {90, "普通", "普通"},
    {120, "良い", "良い"},
    {150, "最良", "最良"},
    {999, "注意", "最良"},
}};

// Where the gradient passes through each legend colour: the value at which
// the blend is that colour exactly. Past the last anchor (and beyond 210,
// where the gradient starts over at its darkest) the nearest is the last.
struct Anchor {
    int value;
    StatusColour iq;
    StatusColour attitude;
};
constexpr std::array<Anchor, 9> kAnchors = {{
    {0, StatusColour::DarkRed, StatusColour::DarkRed},
    {15, StatusColour::Red, StatusColour::Red},
    {25, StatusColour::Magenta, StatusColour::Magenta},
    {45, StatusColour::Green, StatusColour::Green},
    {80, StatusColour::Cyan, StatusColour::Cyan},
    {100, StatusColour::Yellow, StatusColour::Yellow},
    {120, StatusColour::White, StatusColour::White},
    {170, StatusColour::White, StatusColour::White},
    {210, StatusColour::White, StatusColour::DarkRed},
}};

// Readings never need values beyond this: attitude stops at 200, and an
// intelligence this high reads "最良" in white like any other above 120.
constexpr int kHighestRead = 400;

}  // namespace

std::string attitudeWord(int value) {
    for (const WordRow& row : kWords) {
        if (value <= row.upTo) return row.attitude;
    }
    return "";
}

std::string iqWord(int value) {
    for (const WordRow& row : kWords) {
        if (value <= row.upTo) return row.iq;
    }
    return "";
}

StatusColour statusColour(int value, bool iqGradient) {
    if (value > kAnchors.back().value) value = kAnchors.front().value;
    // On to the next anchor while it is nearer; a tie keeps the lower.
    std::size_t k = 0;
    while (k + 1 < kAnchors.size() && 2 * value > kAnchors[k].value + kAnchors[k + 1].value) ++k;
    return iqGradient ? kAnchors[k].iq : kAnchors[k].attitude;
}

ValueRange valuesReadAs(const std::string& word, StatusColour colour, bool iqGradient) {
    ValueRange range{kHighestRead + 1, -1};
    for (int v = 0; v <= kHighestRead; ++v) {
        if (statusColour(v, iqGradient) != colour) continue;
        if (!word.empty() && word != (iqGradient ? iqWord(v) : attitudeWord(v))) continue;
        if (v < range.low) range.low = v;
        range.high = v;
    }
    return range;
}

}  // namespace pelto::sim
