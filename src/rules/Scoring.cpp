#include "rules/Scoring.h"

#include "state/GameState.h"
#include "base/Numbers.h"
#include "state/GameView.h"
#include "base/Text.h"
#include "platform/Wait.h"

#include <algorithm>

namespace pelto::rules {
namespace {

// What the board says for each kind of points, and how many digits it counts.
struct BoardLabel {
    std::string_view wkMsg;
    std::string_view label;
    int digits;
};

constexpr BoardLabel kBoardLabels[] = {
    {"本日の得点", "本日の得点", 8},
    {"パーフェクト", "パーフェクト", 7},
    {"合格", "合格ボーナス", 7},
};

const BoardLabel* boardLabelFor(std::string_view wkMsg) {
    for (const BoardLabel& b : kBoardLabels) {
        if (base::equalsIgnoreCase(wkMsg, b.wkMsg)) return &b;
    }
    return nullptr;
}

// The wait after a point, by the points still to add: a big sum races, the
// last ten tick by slowly.
base::Fixed countingWait(int pointsLeft) {
    if (pointsLeft > 500) return base::Fixed::fromUnits(1);    // 0.0001 s
    if (pointsLeft > 100) return base::Fixed::fromUnits(2);    // 0.0002 s
    if (pointsLeft >= 10) return base::Fixed::fromUnits(100);  // 0.01 s
    return base::Fixed::fromUnits(500);                        // 0.05 s
}

}  // namespace

// The board's glyphs hold only full-width digits.
std::string WideDigits(std::string_view ascii) {
    std::string out;
    for (char c : ascii) {
        if (c >= '0' && c <= '9') {
            // U+FF10 + d: EF BC 90..99 in UTF-8.
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

std::string ScoreBoardText(std::string_view label, int digits, int count) {
    return std::string(label) + WideDigits(base::zeroPadded(count, digits)) + "点";
}

std::string ScoreTotalText(base::Fixed total) {
    return "総得点" + WideDigits(base::zeroPadded(total.roundToInt(), 7)) + "点";
}

void CountUpScore(std::string_view label, int digits, base::Fixed from, int points, const ScoreStep& draw) {
    // The board starts from 0 points, so a count of nothing still shows its
    // label ("合格ボーナス0000000点" before the first result).
    draw(label, digits, 0, from);
    base::Fixed total = from;
    for (int count = 1; count <= points; ++count) {
        total += 1;
        draw(label, digits, count, total);
        platform::WaitSeconds(countingWait(points - count));
    }
    draw({}, 0, 0, total);
}

void ScorePlus(int iPlus, const std::string& wkMsg) {
    state::GameView& view = state::view();
    base::Fixed& score = state::state().Class.Score;
    const BoardLabel* board = boardLabelFor(wkMsg);
    int points = std::max(iPlus, 0);

    view.ShowScoreBoard();
    // Nothing else runs while the board counts, so adding the points in one
    // go is the same as adding them one by one as the board shows them.
    view.CountScore(board ? board->label : std::string_view{}, board ? board->digits : 0, score, points);
    score += points;
}

}  // namespace pelto::rules
