#include "platform/pixels/Blit.h"

#include <algorithm>
#include <vector>

namespace pelto::platform {
namespace {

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
    return sourceStart + static_cast<int>((2LL * target + 1) * sourceSize / (2LL * targetSize));
}

// Where each target pixel of a copy reads from: the source row for a target
// row, the source column for each target column (worked out once per copy,
// not per pixel), -1 outside the source, which reads as black.
class SourceMap {
public:
    SourceMap(const Surface& src, const Rect& to, const Rect& from) : src_(src), to_(to), from_(from) {
        columns_.resize(static_cast<std::size_t>(to.width()));
        for (int i = 0; i < to.width(); ++i) {
            int sx = sampleAt(i, to.width(), from.left, from.width());
            columns_[static_cast<std::size_t>(i)] = sx >= 0 && sx < src.width() ? sx : -1;
        }
    }
    // The source row for target row ty, nullptr when it lies outside.
    const Color* row(int ty) const {
        int sy = sampleAt(ty - to_.top, to_.height(), from_.top, from_.height());
        return sy >= 0 && sy < src_.height() ? src_.row(sy) : nullptr;
    }
    Color at(const Color* sourceRow, int tx) const {
        int sx = columns_[static_cast<std::size_t>(tx - to_.left)];
        return sourceRow && sx >= 0 ? sourceRow[sx] : kBlack;
    }

private:
    const Surface& src_;
    Rect to_;
    Rect from_;
    std::vector<int> columns_;
};

// Combines every drawable target pixel of `to` with its source pixel.
template <class Pixel>
void eachTarget(Surface& dst, const SourceMap& map, const Rect& to, Pixel pixel) {
    dst.forEachSpan(to, [&](int y, int left, int right) {
        Color* out = dst.row(y);
        const Color* in = map.row(y);
        for (int x = left; x < right; ++x) out[x] = pixel(out[x], map.at(in, x));
    });
}

// A copy of the same surface onto itself reads from a copy of the part.
Surface partOf(const Surface& src, const Rect& from) {
    Surface part(from.width(), from.height());
    const SourceMap map(src, part.bounds(), from);
    eachTarget(part, map, part.bounds(), [](Color, Color s) { return s; });
    return part;
}

}  // namespace

void copy(Surface& dst, int x, int y, const Surface& src, const Rect& from, RasterOp op) {
    stretchCopy(dst, rectAt(x, y, from.width(), from.height()), src, from, op);
}

void stretchCopy(Surface& dst, const Rect& to, const Surface& src, const Rect& from, RasterOp op) {
    if (to.empty() || from.empty()) return;
    if (&dst == &src) {
        Surface part = partOf(src, from);
        stretchCopy(dst, to, part, part.bounds(), op);
        return;
    }
    const SourceMap map(src, to, from);
    eachTarget(dst, map, to, [op](Color d, Color s) { return combine(d, s, op); });
}

Surface makeMask(const Surface& src, Color key) {
    Surface mask(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        std::transform(src.row(y), src.row(y) + src.width(), mask.row(y),
                       [key](Color c) { return c == key ? kWhite : kBlack; });
    }
    return mask;
}

Color DrawTransparent(Surface& dst, const Surface& src, const Rect& rect, int x, int y, std::int32_t key,
                      int width, int height) {
    Color used = key == -1 ? src.pixel(0, 0) : static_cast<Color>(key) & 0xFFFFFF;
    if (width == -1) width = rect.width();
    if (height == -1) height = rect.height();
    if (width <= 0 || height <= 0 || rect.empty()) return used;
    const Rect to = rectAt(x, y, width, height);
    if (&dst == &src) return DrawTransparent(dst, partOf(src, rect), rectAt(0, 0, rect.width(), rect.height()), x, y,
                                             static_cast<std::int32_t>(used), width, height);
    const SourceMap map(src, to, rect);
    eachTarget(dst, map, to, [used](Color d, Color s) { return s == used ? d : s; });
    return used;
}

}  // namespace pelto::platform
