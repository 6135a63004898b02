#include "widgets/Tooltip.h"

#include "platform/Draw.h"
#include "platform/sdl/Font.h"

#include <vector>

namespace pelto::widgets {
namespace {

constexpr platform::Color kPaper = 0xFFFFE1;
constexpr int kFontPixels = 12;
constexpr int kPadX = 6;
constexpr int kPadY = 4;
constexpr int kTipHeight = 7;

}  // namespace

platform::Surface renderTooltip(const std::string& text) {
    platform::Font* font = platform::FontLibrary::get("MS UI Gothic", kFontPixels, false);
    const int textW = font ? font->textWidth(text) : 0;
    const int textH = font ? font->height() : kFontPixels;
    const int w = textW + 2 * kPadX;
    const int h = kTipHeight + textH + 2 * kPadY;
    const platform::Rect body{0, kTipHeight, w, h};

    // The tip: a triangle one pixel wide at the top, widening by a pixel on
    // each side per row down to the body.
    std::vector<platform::Rect> shape = platform::Region::roundRect(body, 8, 8).rects();
    const int centre = w / 2;
    for (int row = 0; row <= kTipHeight; ++row) shape.push_back({centre - row, row, centre + row + 1, row + 1});
    platform::Region outline = platform::Region::fromRects(shape);

    platform::Surface balloon(w, h);
    balloon.setOutline(outline);
    platform::fillRegion(balloon, outline, kPaper);
    platform::frameRegion(balloon, outline, platform::kBlack);
    if (font) platform::drawText(balloon, *font, text, kPadX, kTipHeight + kPadY, platform::kBlack);
    return balloon;
}

}  // namespace pelto::widgets
