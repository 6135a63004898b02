#include "view/StatusColors.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pelto::view {

using platform::Color;
using platform::rgb;

namespace {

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

const WordRow* wordRow(int v) {
    for (const WordRow& row : kWords) {
        if (v <= row.upTo) return &row;
    }
    return nullptr;  // 1000 and more: no word
}

struct Anchor {
    Color top;
    Color bottom;
};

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

// The attitude's set: beyond 170 the colour turns back to dark red.
constexpr std::array<Anchor, 9> kAttitudeAnchors = {{
    kIqAnchors[0], kIqAnchors[1], kIqAnchors[2], kIqAnchors[3], kIqAnchors[4], kIqAnchors[5],
    kIqAnchors[6],
    {0x800000, 0x800000},
    {0x800000, 0x800000},
}};

struct Segment {
    int upTo;  // values up to and including this fall in the segment
    int lo;
    int hi;
};

// Segment s blends anchor s into anchor s + 1.
constexpr std::array<Segment, 8> kSegments = {{
    {14, 0, 15},
    {25, 15, 25},
    {45, 25, 45},
    {80, 45, 80},
    {100, 80, 100},
    {120, 100, 120},
    {170, 120, 170},
    {210, 170, 210},
}};

// The legend names the words' bands with its own words; white runs on to
// 170, where the attitude's colour turns dark red.
constexpr std::array<LegendRow, 6> kLegend = {{
    {"危険", 0, kWords[0].upTo, true},
    {"悪い", kWords[0].upTo + 1, kWords[1].upTo, true},
    {"普通", kWords[1].upTo + 1, kWords[2].upTo, true},
    {"良い", kWords[2].upTo + 1, kWords[3].upTo, true},
    {"最良", kWords[3].upTo + 1, kSegments[6].upTo, true},
    {"危険", kSegments[6].upTo + 1, kSegments[7].upTo, false},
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

std::string GetStatusAt(int wkData) {
    const WordRow* row = wordRow(wkData);
    return row ? row->attitude : "";
}

std::string GetStatusIQ(int wkData) {
    const WordRow* row = wordRow(wkData);
    return row ? row->iq : "";
}

const std::array<LegendRow, 6>& LegendRows() { return kLegend; }

StatusColors GetStatusColor(int wkData, bool IQ) {
    const auto& anchors = IQ ? kIqAnchors : kAttitudeAnchors;
    std::size_t s = 0;
    int step = 0;  // a: how far from anchor s towards s + 1, 0..255
    for (std::size_t k = 0; k < kSegments.size(); ++k) {
        const Segment& seg = kSegments[k];
        if (wkData > seg.upTo) continue;
        int range = seg.hi - seg.lo;
        int into = std::clamp(wkData - seg.lo, 0, range);
        s = k;
        step = static_cast<int>(roundRatio(std::int64_t{255} * into, range));
        break;
    }
    // Above 210 no segment matched: s and step stay 0, the darkest red.
    return {blendColor(anchors[s].top, anchors[s + 1].top, step),
            blendColor(anchors[s].bottom, anchors[s + 1].bottom, step)};
}

}  // namespace pelto::view
