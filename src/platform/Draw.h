#pragma once

#include "platform/Surface.h"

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

// A one-pixel line; both end points are drawn.
void drawLine(Surface& dst, int x0, int y0, int x1, int y1, Color color);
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

// A small picture with its own coverage per pixel: 0xAARRGGBB, alpha 0
// transparent, 255 opaque (a styled glyph with all its layers). Painting
// walks runs of opaque and of partly covered pixels, so transparent pixels
// cost nothing and opaque ones are plain copies.
class Sprite {
public:
    Sprite() = default;
    Sprite(int width, int height, std::vector<std::uint32_t> argb);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const { return argb_[static_cast<std::size_t>(y) * width_ + x]; }

private:
    friend void paintSprite(Surface& dst, const Sprite& sprite, int x, int y);
    struct Run {
        int left;
        int right;
        bool opaque;
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> argb_;
    std::vector<Run> runs_;
    std::vector<std::size_t> rowRuns_;  // runs of row y: rowRuns_[y] .. rowRuns_[y + 1]
};

// Lays the sprite over dst with its top-left at (x, y).
void paintSprite(Surface& dst, const Sprite& sprite, int x, int y);

}  // namespace pelto::platform
