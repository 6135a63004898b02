#pragma once

#include "platform/pixels/Surface.h"

#include <cstdint>
#include <vector>

namespace pelto::platform {

// Shapes drawn straight into a surface's pixels. Every operation respects the
// surface's outline and clip, so it is checked pixel by pixel in tests.

void fillRect(Surface& dst, const Rect& area, Color color);
void fillRegion(Surface& dst, const Region& region, Color color);

// The colour of row `row` (0-based) of a vertical gradient over `rows` rows:
// the first row has exactly `top`, the last exactly `bottom`.
Color gradientColor(Color top, Color bottom, int row, int rows);
void fillGradient(Surface& dst, const Rect& area, Color top, Color bottom);

// One dot of a pen `width` pixels wide centred on (x, y): a square up to
// three pixels, round beyond.
void drawDot(Surface& dst, int x, int y, int width, Color color);
// A line drawn with that pen (one pixel by default); both end points are drawn.
void drawLine(Surface& dst, int x0, int y0, int x1, int y1, Color color, int width = 1);
// The one-pixel border just inside `area`.
void frameRect(Surface& dst, const Rect& area, Color color);
void fillRoundRect(Surface& dst, const Rect& area, int ellipseWidth, int ellipseHeight, Color color);
void frameRoundRect(Surface& dst, const Rect& area, int ellipseWidth, int ellipseHeight, Color color);
// The region's own pixels that touch a pixel outside it (4-neighbourhood).
void frameRegion(Surface& dst, const Region& region, Color color);

// How much of each pixel a shape covers, 0..255: a glyph or its outline.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// `over` laid on `under` with coverage alpha 0..255.
Color blend(Color under, Color over, int alpha);

// Paints through a mask placed with its top-left at (x, y): full coverage
// replaces the pixel, partial coverage blends with what is there.
void fillMask(Surface& dst, const AlphaMask& mask, int x, int y, Color color);

// A small picture with its own coverage per pixel, made from 0xAARRGGBB
// values (alpha 0 transparent, 255 opaque): a styled glyph with all its
// layers. Colour and coverage are multiplied ahead, and each row keeps only
// the stretch from its first to its last covered pixel, so painting is one
// multiply-add per channel, four pixels at a time, with no test per pixel.
class Sprite {
public:
    Sprite() = default;
    Sprite(int width, int height, const std::vector<std::uint32_t>& argb);

    int width() const { return width_; }
    int height() const { return height_; }
    // The memory the sprite holds, for caches that keep many.
    std::size_t bytes() const;

private:
    friend void paintSprite(Surface& dst, const Sprite& sprite, int x, int y);
    // Pixels left..right - 1 of a row, their channels from `first`; the
    // first and last are not transparent, except for the up to three
    // transparent ones that make the count a multiple of four.
    struct Span {
        int left = 0;
        int right = 0;
        std::size_t first = 0;
    };

    int width_ = 0;
    int height_ = 0;
    // Four 16-bit channels per pixel in the surface's byte order (blue,
    // green, red, unused): the colour times alpha plus 0x80 (for rounding),
    // and 255 - alpha, the share of the pixel beneath. A transparent pixel
    // has 0x80 and 255 in all four, so the pixel beneath stays as it was.
    std::vector<std::uint16_t> premultiplied_;
    std::vector<std::uint16_t> rest_;
    std::vector<Span> rows_;
};

// Lays the sprite over dst with its top-left at (x, y).
void paintSprite(Surface& dst, const Sprite& sprite, int x, int y);

}  // namespace pelto::platform
