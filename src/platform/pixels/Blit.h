#pragma once

#include "platform/pixels/Surface.h"

#include <cstdint>

namespace pelto::platform {

// How a copied pixel combines with the one already there.
enum class RasterOp {
    Copy,     // source replaces
    And,      // destination AND source
    Xor,      // destination XOR source
    NotCopy,  // inverted source replaces
};

// Copies `from` of src to dst with its top-left at (x, y). src and dst may be
// the same surface. Source pixels outside src read as black.
void copy(Surface& dst, int x, int y, const Surface& src, const Rect& from, RasterOp op = RasterOp::Copy);
// Copies `from` of src scaled to fill `to` (nearest pixel, no smoothing, as
// every picture of the game is pixel art).
void stretchCopy(Surface& dst, const Rect& to, const Surface& src, const Rect& from,
                 RasterOp op = RasterOp::Copy);

// The monochrome mask of a colour-keyed picture: white where the pixel is
// `key`, black elsewhere.
Surface makeMask(const Surface& src, Color key);

// Copies the part `rect` of src to dst at (x, y), scaled to width x height
// (-1: the rectangle's own size), leaving dst as it was wherever the source
// has the key colour. A key of -1 takes the colour of the source's top-left
// pixel. Returns the key colour actually used.
Color DrawTransparent(Surface& dst, const Surface& src, const Rect& rect, int x, int y,
                      std::int32_t key = -1, int width = -1, int height = -1);

}  // namespace pelto::platform
