/*
 * Draws a school's career answers as a coloured bar along an intelligence axis. drawBandBar walks
 * the bands the rules give, places each bound with bandAxisX and fills with answerColor, which
 * finds the answer's place in the list careerAnswers builds once. The bar leaves the passed font
 * set to its own face and colours, so a caller must set its own again before writing more.
 */
#include "view/AnswerBands.h"

#include "platform/pixels/Draw.h"
#include "platform/pixels/Rect.h"
#include "rules/Schools.h"

#include <algorithm>
#include <string>

namespace pelto::view {
namespace {

// The answers' colours, worst first, one per row of the rules' effects.
constexpr Color kAnswerColors[] = {0xF04848, 0xF09040, 0xE0D050, 0xA0E070, 0x50D070, 0x50C8E0, 0x7090FF};
// answerColor uses an answer's position as the index into the colours, so each effect needs its
// own.
static_assert(std::size(kAnswerColors) == rules::kSinroEffects.size());

constexpr Color kBoundColor = 0xE0E0E0;

}  // namespace

const std::vector<std::string_view>& careerAnswers() {
    static const std::vector<std::string_view> answers = [] {
        std::vector<std::string_view> words;
        for (const rules::SinroEffect& e : rules::kSinroEffects) words.emplace_back(e.answer);
        return words;
    }();
    return answers;
}

Color answerColor(std::string_view answer) {
    const std::vector<std::string_view>& answers = careerAnswers();
    const auto at = std::ranges::find(answers, answer);
    return at == answers.end() ? kBoundColor : kAnswerColors[at - answers.begin()];
}

// Values off the axis stick to its ends. Multiplying before the integer division keeps the
// precision: 70 on 108..520 gives 108 + 60 * 412 / 120 = 314.
int bandAxisX(int iq, int left, int right) {
    const int clamped = std::clamp(iq, kBandAxisLow, kBandAxisHigh);
    return left + (clamped - kBandAxisLow) * (right - left) / (kBandAxisHigh - kBandAxisLow);
}

void drawBandBar(UCFont& font, platform::Surface& out, std::string_view school, int left, int right, int y) {
    int from = left;
    int lastLabelRight = 0;
    font.SetPlainFont("Times New Roman", 0);
    font.SetDefaultColor(kBoundColor, kBoundColor);
    for (const rules::AnswerBand& band : rules::SinroBands(school)) {
        const bool last = band.upTo == base::Fixed::max();
        const int bound = last ? kBandAxisHigh : band.upTo.roundToInt();
        const int to = last ? right : bandAxisX(bound, left, right);
        platform::fillRect(out, platform::rectAt(from, y, std::max(to - from - 1, 1), kBandBarHeight),
                           answerColor(band.answer));
        if (!last) {
            const std::string text = std::to_string(bound);
            const int width = font.GetTextWidth(text);
            // With labels 18 pixels wide, bounds 40 and 45 on 108..520 fall at 211 and 228: the
            // first label ends at 220, the second would start at 219, short of 224, and is
            // skipped.
            if (to - width / 2 >= lastLabelRight + 4) {
                font.FontWrite(out, text, to - width / 2, y + kBandBarHeight);
                lastLabelRight = to + width / 2;
            }
        }
        from = to;
    }
}

}  // namespace pelto::view
