#include "widgets/Tooltip.h"

#include "platform/pixels/Draw.h"
#include "platform/screen/Font.h"

#include <algorithm>
#include <vector>

namespace pelto::widgets {
namespace {

constexpr platform::Color kPaper = 0xFFFFE1;
constexpr int kFontPixels = 12;
constexpr int kPadX = 6;
constexpr int kPadY = 4;
constexpr int kTipHeight = 7;
constexpr int kCorner = 8;
// From the balloon's side to the middle of a tip: the corner's curve and
// half the tip's base.
constexpr int kTipRoom = kCorner / 2 + kTipHeight;

}  // namespace

platform::PlacedTooltip renderTooltip(const std::string& text, int x, int y) {
    platform::Font* font = platform::FontLibrary::get("MS UI Gothic", kFontPixels, false);
    const int textW = font ? font->textWidth(text) : 0;
    const int textH = font ? font->height() : kFontPixels;
    const int w = textW + 2 * kPadX;
    const int h = kTipHeight + textH + 2 * kPadY;
    const platform::Rect body{0, kTipHeight, w, h};
    const int left = std::clamp(x - w / 2, 0, std::max(0, platform::Screen::kWidth - w));
    const int top = std::clamp(y, 0, std::max(0, platform::Screen::kHeight - h));
    // The tip stays on the straight part of the top edge, clear of the
    // rounded corners, even for a point at the very edge of the window.
    const int tip = std::clamp(x - left, std::min(kTipRoom, w / 2), std::max(w / 2, w - 1 - kTipRoom));

    // The tip: a triangle one pixel wide at the top, widening by a pixel on
    // each side per row down to the body.
    std::vector<platform::Rect> shape = platform::Region::roundRect(body, kCorner, kCorner).rects();
    for (int row = 0; row <= kTipHeight; ++row) shape.push_back({tip - row, row, tip + row + 1, row + 1});
    platform::Region outline = platform::Region::fromRects(shape);

    platform::PlacedTooltip placed{platform::Surface(w, h), left, top};
    platform::Surface& balloon = placed.balloon;
    balloon.setOutline(outline);
    platform::fillRegion(balloon, outline, kPaper);
    platform::frameRegion(balloon, outline, platform::kBlack);
    if (font) platform::drawText(balloon, *font, text, kPadX, kTipHeight + kPadY, platform::kBlack);
    return placed;
}

}  // namespace pelto::widgets
