#include "state/StatusWords.h"

#include <string_view>

namespace pelto::state {
namespace {

const StatusWordRow* wordRow(int value) {
    for (const StatusWordRow& row : kStatusWords) {
        if (value <= row.upTo) return &row;
    }
    return nullptr;
}

constexpr int kLastAnchor = kStatusAnchors.back().value;

// The nearest anchor of every value 0..210, reckoned once: the teacher reads
// colours many thousand times a game.
constexpr std::array<unsigned char, kLastAnchor + 1> kNearest = [] {
    std::array<unsigned char, kLastAnchor + 1> nearest{};
    for (int value = 0; value <= kLastAnchor; ++value) {
        // On to the next anchor while it is nearer; a tie keeps the lower.
        std::size_t k = 0;
        while (k + 1 < kStatusAnchors.size() && 2 * value > kStatusAnchors[k].value + kStatusAnchors[k + 1].value) ++k;
        nearest[static_cast<std::size_t>(value)] = static_cast<unsigned char>(k);
    }
    return nearest;
}();

}  // namespace

const char* attitudeWord(int value) {
    const StatusWordRow* row = wordRow(value);
    return row ? row->attitude : "";
}

const char* iqWord(int value) {
    const StatusWordRow* row = wordRow(value);
    return row ? row->iq : "";
}

bool iqShownAsNumber(int difficulty, int daysLeft) { return difficulty == 0 || daysLeft == 1; }

bool attitudeShown(int difficulty, int daysLeft) { return difficulty < 2 || daysLeft == 1; }

std::optional<ValueSpan> iqSpanShown(int iq, int difficulty, int daysLeft) {
    if (iqShownAsNumber(difficulty, daysLeft)) return ValueSpan{iq, iq};
    const StatusWordRow* row = wordRow(iq);
    if (difficulty != 1 || row == nullptr) return std::nullopt;
    // A word may stand for several rows in a run ("最良").
    ValueSpan span{0, row->upTo};
    for (const StatusWordRow& r : kStatusWords) {
        if (std::string_view(r.iq) == row->iq) {
            span.high = r.upTo;
        } else if (r.upTo < iq) {
            span.low = r.upTo + 1;
        }
    }
    return span;
}

StatusBlend statusBlend(int value) {
    for (std::size_t k = 0; k + 1 < kStatusAnchors.size(); ++k) {
        const int lo = kStatusAnchors[k].value, hi = kStatusAnchors[k + 1].value;
        if (value > hi) continue;
        return {k, value < lo ? 0 : value - lo, hi - lo};
    }
    return {};
}

StatusColour statusColour(int value, bool iqGradient) {
    std::size_t k = value < 0 || value > kLastAnchor ? 0 : kNearest[static_cast<std::size_t>(value)];
    return iqGradient ? kStatusAnchors[k].iq : kStatusAnchors[k].attitude;
}

}  // namespace pelto::state
