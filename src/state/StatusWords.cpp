#include "state/StatusWords.h"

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
