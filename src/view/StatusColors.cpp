#include "view/StatusColors.h"

#include "state/StatusWords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pelto::view {

using platform::Color;
using platform::rgb;

namespace {

struct Anchor {
    Color top;
    Color bottom;
};

// The pixels of each anchor of state::kStatusAnchors, in its order.
constexpr std::array<Anchor, 9> kIqAnchors = {{
    {0x780000, 0x783232},
    {0xFF0000, 0xFF3232},
    {0xFF00FF, 0xFF32FF},
    {0x00FF00, 0x32FF32},
    {0x80FFFF, 0x32FFFF},
    {0xFFFF00, 0xFFFF32},
    {0xFFFFFF, 0xC8C8C8},
    {0xFFFFFF, 0xC8C8C8},
    {0xFFFFFF, 0xC8C8C8},
}};

// The attitude's set: towards 170 the colour turns back to dark red.
constexpr std::array<Anchor, 9> kAttitudeAnchors = {{
    kIqAnchors[0], kIqAnchors[1], kIqAnchors[2], kIqAnchors[3], kIqAnchors[4], kIqAnchors[5],
    kIqAnchors[6],
    {0x800000, 0x800000},
    {0x800000, 0x800000},
}};

// One row for each band of the panels' words, with their words; white runs
// on over the top band, where only the attitude turns dark red again.
constexpr const auto& kWords = state::kStatusWords;
constexpr const auto& kAnchors = state::kStatusAnchors;
constexpr LegendRow band(std::size_t i) {
    return {i == 0 ? 0 : kWords[i - 1].upTo + 1, kWords[i].upTo, true, kWords[i].iq, kWords[i].attitude};
}
constexpr std::array<LegendRow, 6> kLegend = {{
    band(0),
    band(1),
    band(2),
    band(3),
    band(4),
    {kWords[4].upTo + 1, kAnchors[8].value, false, nullptr, kWords[5].attitude},
}};

// num / den rounded to the nearest whole number, an exact half to the even
// neighbour; den > 0. Whole-number arithmetic keeps the halves exact.
std::int64_t roundRatio(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

// Channel a + (b − a) · t with t = step / 255.
int blendChannel(int a, int b, int step) { return a + static_cast<int>(roundRatio(std::int64_t{b - a} * step, 255)); }

Color blendColor(Color a, Color b, int step) {
    return rgb(blendChannel(platform::redOf(a), platform::redOf(b), step),
               blendChannel(platform::greenOf(a), platform::greenOf(b), step),
               blendChannel(platform::blueOf(a), platform::blueOf(b), step));
}

}  // namespace

std::string GetStatusAt(int wkData) { return state::attitudeWord(wkData); }

std::string GetStatusIQ(int wkData) { return state::iqWord(wkData); }

const std::array<LegendRow, 6>& LegendRows() { return kLegend; }

StatusColors GetStatusColor(int wkData, bool IQ) {
    const auto& anchors = IQ ? kIqAnchors : kAttitudeAnchors;
    // Above 210 the blend starts over at the darkest red.
    state::StatusBlend b = state::statusBlend(wkData);
    int step = static_cast<int>(roundRatio(std::int64_t{255} * b.into, b.range));  // 0..255
    return {blendColor(anchors[b.anchor].top, anchors[b.anchor + 1].top, step),
            blendColor(anchors[b.anchor].bottom, anchors[b.anchor + 1].bottom, step)};
}

}  // namespace pelto::view
