#include "platform/pixels/Draw.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace pelto::platform {
namespace {

int mix(int a, int b, int num, int den) { return a + ((b - a) * num + (b >= a ? den / 2 : -den / 2)) / den; }

// `over` laid on `under` with alpha 0..255, each channel rounded exactly as
// x / 255, computed without a division and with red and blue side by side in
// one integer: text drawing blends every edge pixel of every glyph.
inline Color blendPixel(Color under, Color over, std::uint32_t alpha) {
    const std::uint32_t rest = 255 - alpha;
    std::uint32_t rb = (under & 0xFF00FF) * rest + (over & 0xFF00FF) * alpha + 0x800080;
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
    if (rows <= 1 || row <= 0) return top;
    if (row >= rows - 1) return bottom;
    int den = rows - 1;
    return rgb(mix(redOf(top), redOf(bottom), row, den), mix(greenOf(top), greenOf(bottom), row, den),
               mix(blueOf(top), blueOf(bottom), row, den));
}

void fillGradient(Surface& dst, const Rect& area, Color top, Color bottom) {
    dst.forEachSpan(area, [&](int y, int left, int right) {
        Color c = gradientColor(top, bottom, y - area.top, area.height());
        std::fill(dst.row(y) + left, dst.row(y) + right, c);
    });
}

void drawDot(Surface& dst, int x, int y, int width, Color color) {
    if (width <= 1) {
        dst.setPixel(x, y, color);
        return;
    }
    // Offsets lo..hi around (x, y); twice the distance from the dot's middle
    // is compared with the width, so 2 and 3 give squares, wider pens discs.
    int lo = -(width - 1) / 2;
    int hi = width / 2;
    for (int dy = lo; dy <= hi; ++dy) {
        for (int dx = lo; dx <= hi; ++dx) {
            int ex = 2 * dx - (lo + hi);
            int ey = 2 * dy - (lo + hi);
            if (ex * ex + ey * ey <= width * width) dst.setPixel(x + dx, y + dy, color);
        }
    }
}

void drawLine(Surface& dst, int x0, int y0, int x1, int y1, Color color, int width) {
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        drawDot(dst, x0, y0, width, color);
        if (x0 == x1 && y0 == y1) return;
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

Color blend(Color under, Color over, int alpha) {
    return blendPixel(under & 0xFFFFFF, over & 0xFFFFFF, static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)));
}

void fillMask(Surface& dst, const AlphaMask& mask, int x, int y, Color color) {
    dst.forEachSpan(rectAt(x, y, mask.width, mask.height), [&](int row, int left, int right) {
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

namespace {

// The channels of a pixel are its bytes in memory order.
static_assert(std::endian::native == std::endian::little);
// Sixteen 16-bit channels: four pixels.
using Channels = std::uint16_t __attribute__((vector_size(32)));
using PixelBytes = std::uint8_t __attribute__((vector_size(16)));

// Lays four premultiplied pixels over `out`: each channel becomes
// (under * rest + premultiplied) / 255, rounded exactly as in blendPixel
// (`premultiplied` holds the 0x80 of the rounding already).
inline void blendFour(Color* out, const std::uint16_t* premultiplied, const std::uint16_t* rest) {
    PixelBytes under;
    Channels over;
    Channels share;
    std::memcpy(&under, out, sizeof under);
    std::memcpy(&over, premultiplied, sizeof over);
    std::memcpy(&share, rest, sizeof share);
    Channels t = __builtin_convertvector(under, Channels) * share + over;
    t = (t + (t >> 8)) >> 8;
    PixelBytes result = __builtin_convertvector(t, PixelBytes);
    std::memcpy(out, &result, sizeof result);
}

// The channel lists end in this many spare pixels, so the last pixels of a
// row can be blended four at a time too.
constexpr int kSparePixels = 3;

// Wider vector registers blend twice the pixels per step where the processor
// has them; the program picks the version when it starts.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void blendRun(Color* out, const std::uint16_t* premultiplied, const std::uint16_t* rest, int count) {
    for (; count >= 4; count -= 4, out += 4, premultiplied += 16, rest += 16) blendFour(out, premultiplied, rest);
    if (count > 0) {
        Color last[4] = {};
        std::memcpy(last, out, sizeof(Color) * static_cast<std::size_t>(count));
        blendFour(last, premultiplied, rest);
        std::memcpy(out, last, sizeof(Color) * static_cast<std::size_t>(count));
    }
}

}  // namespace

Sprite::Sprite(int width, int height, const std::vector<std::uint32_t>& argb) : width_(width), height_(height) {
    rows_.resize(static_cast<std::size_t>(std::max(height_, 0)));
    std::size_t pixels = 0;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(y) * width_;
        Span& span = rows_[static_cast<std::size_t>(y)];
        while (span.left < width_ && row[span.left] >> 24 == 0) ++span.left;
        span.right = width_;
        while (span.right > span.left && row[span.right - 1] >> 24 == 0) --span.right;
        // Transparent pixels up to a whole number of groups of four, so
        // that a row not cut by the surface's edge blends in whole groups.
        span.right += (4 - (span.right - span.left) % 4) % 4;
        span.first = pixels * 4;
        pixels += static_cast<std::size_t>(span.right - span.left);
    }
    premultiplied_.assign((pixels + kSparePixels) * 4, 0x80);
    rest_.assign(premultiplied_.size(), 255);
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(y) * width_;
        const Span& span = rows_[static_cast<std::size_t>(y)];
        for (int x = span.left; x < std::min(span.right, width_); ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0) continue;
            std::uint16_t* over = &premultiplied_[span.first + static_cast<std::size_t>(x - span.left) * 4];
            std::uint16_t* share = &rest_[span.first + static_cast<std::size_t>(x - span.left) * 4];
            for (int c = 0; c < 3; ++c) {
                over[c] = static_cast<std::uint16_t>(((row[x] >> (8 * c)) & 0xFF) * alpha + 0x80);
                share[c] = static_cast<std::uint16_t>(255 - alpha);
            }
            // A painted pixel's unused byte ends up 0, as after every other
            // drawing operation; a transparent one keeps it.
            share[3] = 0;
        }
    }
}

std::size_t Sprite::bytes() const {
    return sizeof(Sprite) + (premultiplied_.capacity() + rest_.capacity()) * sizeof(std::uint16_t) +
           rows_.capacity() * sizeof(Span);
}

void paintSprite(Surface& dst, const Sprite& sprite, int x, int y) {
    // Rows may run up to three transparent pixels past the sprite's width.
    dst.forEachSpan(rectAt(x, y, sprite.width_ + 3, sprite.height_), [&](int row, int left, int right) {
        const Sprite::Span& span = sprite.rows_[static_cast<std::size_t>(row - y)];
        const int from = std::max(left, span.left + x);
        const int to = std::min(right, span.right + x);
        if (from >= to) return;
        const std::size_t first = span.first + static_cast<std::size_t>(from - span.left - x) * 4;
        blendRun(dst.row(row) + from, sprite.premultiplied_.data() + first, sprite.rest_.data() + first, to - from);
    });
}

}  // namespace pelto::platform
