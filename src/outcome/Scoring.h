#pragma once

#include "core/Fixed.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelto::outcome {

// Adds iPlus points to Score one at a time while the score board counts them
// up under the label wkMsg chooses ("本日の得点", "パーフェクト", "合格"; any
// other text shows only the total). The fewer points are left to add, the
// slower the counting gets, so the last few can be followed by eye. Nothing
// is added when iPlus is 0 or less; the board and the total still show.
void ScorePlus(int iPlus, const std::string& wkMsg);

// The board text of a count: the label, the count zero-padded to `digits`
// and "点", digits full-width as the board's glyphs have them:
// ("本日の得点", 8, 125) gives 本日の得点００００００１２５点.
std::string ScoreBoardText(std::string_view label, int digits, int count);
// The right score panel's text: 総得点 and the total zero-padded to 7
// digits, full-width, and 点.
std::string ScoreTotalText(core::Fixed total);

// A whole number with at least `digits` digits, zero-padded after the sign:
// (125, 7) gives 0000125, (-5, 3) gives -005.
std::string zeroPadded(std::int64_t value, int digits);

}  // namespace pelto::outcome
