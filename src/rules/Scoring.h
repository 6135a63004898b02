#pragma once

#include "base/Fixed.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pelto::rules {

// Adds iPlus points to Score one at a time while the score board counts them
// up under the label wkMsg chooses ("本日の得点", "パーフェクト", "合格"; any
// other text shows only the total). The fewer points are left to add, the
// slower the counting gets, so the last few can be followed by eye. Nothing
// is added when iPlus is 0 or less; the board and the total still show.
void ScorePlus(int iPlus, const std::string& wkMsg);

// One step of the count-up: the board shows `label` with `count` (an empty
// label leaves the board as it is), the right panel shows `total`; both are
// repainted.
using ScoreStep = std::function<void(std::string_view label, int digits, int count, base::Fixed total)>;

// The count-up a view with a screen shows for ScorePlus: the board at 0,
// then one step per point, each followed by a wait that slows down as fewer
// points are left (0.0001 s above 500, 0.0002 s above 100, 0.01 s from 10,
// 0.05 s for the last nine), then the total once more.
void CountUpScore(std::string_view label, int digits, base::Fixed from, int points, const ScoreStep& draw);

// The ASCII digits of a text made full-width (１２３), the rest kept.
std::string WideDigits(std::string_view ascii);

// The board text of a count: the label, the count zero-padded to `digits`
// and "点", digits full-width as the board's glyphs have them:
// ("本日の得点", 8, 125) gives 本日の得点００００００１２５点.
std::string ScoreBoardText(std::string_view label, int digits, int count);
// The right score panel's text: 総得点 and the total zero-padded to 7
// digits, full-width, and 点.
std::string ScoreTotalText(base::Fixed total);

}  // namespace pelto::rules
