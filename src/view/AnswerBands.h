#pragma once

#include "platform/pixels/Surface.h"
#include "view/UCFont.h"

#include <string_view>
#include <vector>

namespace pelto::view {

// How the career choice's answers are drawn wherever they are shown (the
// career page, the guide): one colour per answer, from the red of
// 「ふざけんな」 to the blue of 「やってやる」, in the order of the rules'
// effects, worst first.
const std::vector<std::string_view>& careerAnswers();
Color answerColor(std::string_view answer);

// The intelligence axis of the band bars: the whole values from..to over
// the pixels left..right.
inline constexpr int kBandAxisLow = 10;
inline constexpr int kBandAxisHigh = 130;
int bandAxisX(int iq, int left, int right);
// A school's answer bands as a bar 12 pixels high from (left, y) to right,
// each band in its answer's colour, with the bounds written below it (a
// bound that would touch the one before is left out).
inline constexpr int kBandBarHeight = 12;
void drawBandBar(UCFont& font, platform::Surface& out, std::string_view school, int left, int right, int y);

}  // namespace pelto::view
