/*
 * Draws shapes, gradients, glyph masks and sprites into a surface. Filled areas, masks and sprites
 * go through forEachSpan, which supplies the row pieces that may be written, while lines and
 * region frames set single pixels. Partly covered pixels of masks and sprites meet in blendPixel.
 * A Sprite sorts its pixels into runs once, when built, so that paintSprite need not test each
 * pixel's alpha.
 */
#include "platform/Draw.h"

#include <algorithm>
#include <cstdlib>

namespace pelto::platform {
namespace {

// Rounds to the nearest step, halves away from a. Division truncates towards zero, so the
// correction takes the sign of b - a: mix(0, 10, 1, 4) gives 12 / 4 = 3, and mix(10, 0, 1, 4)
// gives 10 - 3 = 7.
int mix(int a, int b, int num, int den) { return a + ((b - a) * num + (b >= a ? den / 2 : -den / 2)) / den; }

// `over` laid on `under` with alpha 0..255, each channel rounded exactly as
// x / 255, computed without a division and with red and blue side by side in
// one integer: text drawing blends every edge pixel of every glyph.
inline Color blendPixel(Color under, Color over, std::uint32_t alpha) {
    const std::uint32_t rest = 255 - alpha;
    // Red and blue sit 16 bits apart. Each sum is at most 255 * 255 + 128 = 65153, so blue cannot
    // carry into red.
    std::uint32_t rb = (under & 0xFF00FF) * rest + (over & 0xFF00FF) * alpha + 0x800080;
    // Adding the high byte before the shift turns a division by 256 into one by 255: for 255 at
    // alpha 128 over black, 32768 + 128 shifted by 8 is 128.
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t g = ((under >> 8) & 0xFF) * rest + ((over >> 8) & 0xFF) * alpha + 0x80;
    g = ((g + (g >> 8)) >> 8) & 0xFF;
    return rb | (g << 8);
}

}  // namespace

void fillRect(Surface& dst, const Rect& area, Color color) {
    dst.forEachSpan(area, [&](int y, int left, int right) {
        std::fill(dst.row(y) + left, dst.row(y) + right, color);
    });
}

void fillRegion(Surface& dst, const Region& region, Color color) {
    for (const Rect& r : region.rects()) fillRect(dst, r, color);
}

Color gradientColor(Color top, Color bottom, int row, int rows) {
    // A single row has no distance to divide by, so it must leave before den becomes 0.
    if (rows <= 1 || row <= 0) return top;
    if (row >= rows - 1) return bottom;
    int den = rows - 1;
    return rgb(mix(redOf(top), redOf(bottom), row, den), mix(greenOf(top), greenOf(bottom), row, den),
               mix(blueOf(top), blueOf(bottom), row, den));
}

void fillGradient(Surface& dst, const Rect& area, Color top, Color bottom) {
    dst.forEachSpan(area, [&](int y, int left, int right) {
        // The row counts from the top of area, not of the visible part, so clipping does not shift
        // the colours.
        Color c = gradientColor(top, bottom, y - area.top, area.height());
        std::fill(dst.row(y) + left, dst.row(y) + right, c);
    });
}

// Integer Bresenham for all directions, with dy kept negative. From (0, 0) to (3, 1), err starts
// at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
void drawLine(Surface& dst, int x0, int y0, int x1, int y1, Color color) {
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        dst.setPixel(x0, y0, color);
        if (x0 == x1 && y0 == y1) return;
        // Both tests below must use the error from before either step, so it is saved here; a
        // diagonal move takes both.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void frameRect(Surface& dst, const Rect& area, Color color) {
    // Without this, an area of no height but some width would still get a top row.
    if (area.empty()) return;
    fillRect(dst, {area.left, area.top, area.right, area.top + 1}, color);
    fillRect(dst, {area.left, area.bottom - 1, area.right, area.bottom}, color);
    fillRect(dst, {area.left, area.top, area.left + 1, area.bottom}, color);
    fillRect(dst, {area.right - 1, area.top, area.right, area.bottom}, color);
}

void fillRoundRect(Surface& dst, const Rect& area, int ellipseWidth, int ellipseHeight, Color color) {
    fillRegion(dst, Region::roundRect(area, ellipseWidth, ellipseHeight), color);
}

void frameRoundRect(Surface& dst, const Rect& area, int ellipseWidth, int ellipseHeight, Color color) {
    frameRegion(dst, Region::roundRect(area, ellipseWidth, ellipseHeight), color);
}

// Neighbours are looked up in the whole region, so the seams between its rectangles are not drawn
// as edges.
void frameRegion(Surface& dst, const Region& region, Color color) {
    for (const Rect& r : region.rects()) {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                bool edge = !region.contains(x - 1, y) || !region.contains(x + 1, y) ||
                            !region.contains(x, y - 1) || !region.contains(x, y + 1);
                if (edge) dst.setPixel(x, y, color);
            }
        }
    }
}

// The clamp is needed because blendPixel computes 255 - alpha unsigned, which would wrap for a
// larger alpha.
Color blend(Color under, Color over, int alpha) {
    return blendPixel(under & 0xFFFFFF, over & 0xFFFFFF, static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)));
}

void fillMask(Surface& dst, const AlphaMask& mask, int x, int y, Color color) {
    dst.forEachSpan(rectAt(x, y, mask.width, mask.height), [&](int row, int left, int right) {
        // Offset by -x so that the surface column px indexes the mask directly.
        const std::uint8_t* coverage = mask.coverage.data() + static_cast<std::size_t>(row - y) * mask.width - x;
        Color* out = dst.row(row);
        for (int px = left; px < right; ++px) {
            std::uint32_t a = coverage[px];
            if (a == 255) {
                out[px] = color;
            } else if (a != 0) {
                out[px] = blendPixel(out[px], color, a);
            }
        }
    });
}

// argb must hold width * height pixels, row by row. A row with alphas 0, 0, 255, 255, 128 yields
// the runs 2..4 opaque and 4..5 blended; the right end is exclusive.
Sprite::Sprite(int width, int height, std::vector<std::uint32_t> argb)
    : width_(width), height_(height), argb_(std::move(argb)) {
    // The leading 0 gives rowRuns_ one entry more than there are rows, so the last row also has an
    // end.
    rowRuns_.push_back(0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_;) {
            std::uint32_t a = at(x, y) >> 24;
            int end = x + 1;
            if (a == 0) {
                while (end < width_ && at(end, y) >> 24 == 0) ++end;
            } else {
                bool opaque = a == 255;
                while (end < width_ && at(end, y) >> 24 != 0 && (at(end, y) >> 24 == 255) == opaque) ++end;
                runs_.push_back({x, end, opaque});
            }
            x = end;
        }
        // Pushed for transparent rows too; their start and end are then equal and painting skips
        // them.
        rowRuns_.push_back(runs_.size());
    }
}

void paintSprite(Surface& dst, const Sprite& sprite, int x, int y) {
    dst.forEachSpan(rectAt(x, y, sprite.width_, sprite.height_), [&](int row, int left, int right) {
        const std::uint32_t* in = sprite.argb_.data() + static_cast<std::size_t>(row - y) * sprite.width_ - x;
        Color* out = dst.row(row);
        for (std::size_t r = sprite.rowRuns_[row - y]; r < sprite.rowRuns_[row - y + 1]; ++r) {
            const Sprite::Run& run = sprite.runs_[r];
            // Runs are in sprite columns, so x moves them onto the surface before they are cut to
            // the span. A run wholly outside gives from >= to and paints nothing.
            const int from = std::max(left, run.left + x);
            const int to = std::min(right, run.right + x);
            if (run.opaque) {
                // Drops the alpha byte, since surface colours use only the low 24 bits.
                for (int px = from; px < to; ++px) out[px] = in[px] & 0xFFFFFF;
            } else {
                for (int px = from; px < to; ++px) out[px] = blendPixel(out[px], in[px] & 0xFFFFFF, in[px] >> 24);
            }
        }
    });
}

}  // namespace pelto::platform
