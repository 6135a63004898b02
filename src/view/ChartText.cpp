/*
 * Places chart labels with a font the caller owns: write measures the text, turns the alignment
 * into a left edge, then draws. setSize affects measuring and drawing alike.
 */
#include "view/ChartText.h"

#include <cmath>

namespace pelto::view {
namespace {

// Plain gothic, the face of the history's ranking.
constexpr const char* kChartFont = "ＭＳ ゴシック";

}  // namespace

void ChartText::setSize(double size) {
    font_.SetPlainFont(kChartFont, size);
    font_.SetFontSimple(false);
}

int ChartText::width(std::string_view text) { return font_.GetTextWidth(text); }

int ChartText::height() { return font_.GetTextHeight("0"); }

int ChartText::write(std::string_view text, double x, double y, Color color, Align align) {
    const int w = width(text);
    double left = x;
    // Halves survive until the final rounding: width 15 centred on 100 gives 92.5, drawn at 93.
    if (align == Align::Centre) left = x - w / 2.0;
    if (align == Align::Right) left = x - w;
    font_.SetDefaultColor(color, color);
    font_.FontWrite(page_, text, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y)));
    return w;
}

}  // namespace pelto::view
