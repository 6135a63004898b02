/*
 * Copies pixels between surfaces: plain, stretched, or with one colour left out. The drawing
 * functions hand a per-pixel rule to eachTarget, which walks the spans the target surface allows
 * and stores the result. Stretching maps each target pixel back to one source pixel through
 * sampleAt, without any averaging.
 */
#include "platform/Blit.h"

#include <algorithm>

namespace pelto::platform {
namespace {

// d is the pixel already on the target and s the incoming one. NotCopy masks its result because ~
// would also set the bits above the 24 colour bits.
Color combine(Color d, Color s, RasterOp op) {
    switch (op) {
        case RasterOp::Copy: return s;
        case RasterOp::And: return d & s;
        case RasterOp::Xor: return d ^ s;
        case RasterOp::NotCopy: return ~s & 0xFFFFFF;
    }
    return s;
}

// Source column or row for a target one, sampling at the target pixel's middle.
int sampleAt(int target, int targetSize, int sourceStart, int sourceSize) {
    // Enlarging 2 pixels to 4 reads sources 0, 0, 1, 1; shrinking 4 to 2 reads 1 and 3. The result
    // stays below sourceStart + sourceSize for any target inside targetSize, and 2LL keeps the
    // product in 64 bits.
    return sourceStart + static_cast<int>((2LL * target + 1) * sourceSize / (2LL * targetSize));
}

// pixel receives the target position and the colour now there, and returns the colour to store.
template <class Pixel>
void eachTarget(Surface& dst, const Rect& to, Pixel pixel) {
    dst.forEachSpan(to, [&](int y, int left, int right) {
        Color* out = dst.row(y);
        for (int x = left; x < right; ++x) out[x] = pixel(x, y, out[x]);
    });
}

}  // namespace

void copy(Surface& dst, int x, int y, const Surface& src, const Rect& from, RasterOp op) {
    // Within one surface the areas may overlap, and a direct loop could read pixels it has already
    // overwritten. The detour through part avoids that, and both inner calls have distinct
    // surfaces, so the recursion ends there.
    if (&dst == &src) {
        Surface part(from.width(), from.height());
        copy(part, 0, 0, src, from);
        copy(dst, x, y, part, part.bounds(), op);
        return;
    }
    int dx = from.left - x;
    int dy = from.top - y;
    eachTarget(dst, rectAt(x, y, from.width(), from.height()),
               [&](int tx, int ty, Color d) { return combine(d, src.pixel(tx + dx, ty + dy), op); });
}

void stretchCopy(Surface& dst, const Rect& to, const Surface& src, const Rect& from, RasterOp op) {
    // An empty target would also make sampleAt divide by zero.
    if (to.empty() || from.empty()) return;
    if (to.width() == from.width() && to.height() == from.height()) {
        copy(dst, to.left, to.top, src, from, op);
        return;
    }
    // As in copy, the source is set aside first so that writing cannot change what is still to be
    // read.
    if (&dst == &src) {
        Surface part(from.width(), from.height());
        copy(part, 0, 0, src, from);
        stretchCopy(dst, to, part, part.bounds(), op);
        return;
    }
    eachTarget(dst, to, [&](int tx, int ty, Color d) {
        int sx = sampleAt(tx - to.left, to.width(), from.left, from.width());
        int sy = sampleAt(ty - to.top, to.height(), from.top, from.height());
        return combine(d, src.pixel(sx, sy), op);
    });
}

// Pixels equal to key become white and all others black; the match is exact, so a nearly equal
// shade counts as picture.
Surface makeMask(const Surface& src, Color key) {
    Surface mask(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        std::transform(src.row(y), src.row(y) + src.width(), mask.row(y),
                       [key](Color c) { return c == key ? kWhite : kBlack; });
    }
    return mask;
}

// Pixels of the source equal to the key leave the target as it is. The key actually used is
// returned, even when nothing is drawn.
Color DrawTransparent(Surface& dst, const Surface& src, const Rect& rect, int x, int y, std::int32_t key,
                      int width, int height) {
    // A key of -1 takes the colour at the corner of the whole source surface, not at the corner of
    // rect.
    Color used = key == -1 ? src.pixel(0, 0) : static_cast<Color>(key) & 0xFFFFFF;
    // -1 means the size of rect, so that direction is not stretched.
    if (width == -1) width = rect.width();
    if (height == -1) height = rect.height();
    if (width <= 0 || height <= 0 || rect.empty()) return used;
    const Rect to = rectAt(x, y, width, height);
    eachTarget(dst, to, [&](int tx, int ty, Color d) {
        Color s = src.pixel(sampleAt(tx - x, width, rect.left, rect.width()),
                            sampleAt(ty - y, height, rect.top, rect.height()));
        return s == used ? d : s;
    });
    return used;
}

}  // namespace pelto::platform
