/*
 * Keeps a picture as one row-major block of pixels. Writing a pixel passes the clip, the bounds
 * and the outline, while reading checks the bounds alone.
 */
#include "platform/pixels/Surface.h"

#include <algorithm>

namespace pelto::platform {

Surface::Surface(int width, int height, Color fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Color Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
    return row(y)[x];
}

bool Surface::drawable(int x, int y) const {
    if (!drawableArea().contains(x, y)) return false;
    return !outline_ || outline_->contains(x, y);
}

void Surface::setPixel(int x, int y, Color c) {
    // The mask drops the top byte, so 0xFF112233 is stored as 0x112233.
    if (drawable(x, y)) row(y)[x] = c & 0xFFFFFF;
}

void Surface::resize(int width, int height, Color fill) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == width_ && height == height_) return;
    std::vector<Color> pixels(static_cast<std::size_t>(width) * height, fill);
    int keepW = std::min(width, width_);
    int keepH = std::min(height, height_);
    // Rows are copied singly because the row length changes: from 4 to 6 wide, row 1 moves from
    // index 4 to 6.
    for (int y = 0; y < keepH; ++y) {
        std::copy_n(row(y), keepW, pixels.data() + static_cast<std::size_t>(y) * width);
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
}

}  // namespace pelto::platform
