#pragma once

#include "platform/pixels/Rect.h"
#include "platform/pixels/Region.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pelto::platform {

// A 24-bit colour as 0xRRGGBB; the top byte is always 0.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}
constexpr int redOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return static_cast<int>(c & 0xFF); }

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

// An off-screen picture of 32-bit pixels (0x00RRGGBB) in memory, the back
// buffer of every screen element. Drawing reaches only the pixels inside the
// surface, inside its outline (a balloon's shape) and inside the current clip
// rectangle; reading is not clipped.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Color fill = kBlack);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Black outside the surface.
    Color pixel(int x, int y) const;
    // Ignores pixels that drawing may not touch.
    void setPixel(int x, int y, Color c);
    Color* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Color* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Color>& pixels() const { return pixels_; }

    // New size; the pixels that still fit keep their place, new ones get `fill`.
    void resize(int width, int height, Color fill = kBlack);

    // The surface's shape: pixels outside are neither drawn, nor shown on the
    // screen, nor hit by the mouse.
    void setOutline(Region outline) { outline_ = std::move(outline); }
    void clearOutline() { outline_.reset(); }
    const Region* outline() const { return outline_ ? &*outline_ : nullptr; }

    // Limits drawing to a rectangle until cleared (a cell of a list).
    void setClip(const Rect& clip) { clip_ = clip; }
    void clearClip() { clip_.reset(); }
    Rect drawableArea() const { return clip_ ? clip_->intersect(bounds()) : bounds(); }
    bool drawable(int x, int y) const;

    // Calls f(y, left, right) for every run of drawable pixels inside `area`.
    template <class F>
    void forEachSpan(const Rect& area, F&& f) const {
        Rect a = area.intersect(drawableArea());
        if (a.empty()) return;
        for (int y = a.top; y < a.bottom; ++y) {
            if (!outline_) {
                f(y, a.left, a.right);
                continue;
            }
            for (const Span& s : outline_->spansOnRow(y)) {
                int left = std::max(s.left, a.left);
                int right = std::min(s.right, a.right);
                if (left < right) f(y, left, right);
            }
        }
    }

    // Where the last drawing command left the pen and the colour it draws
    // with: a picture's lines go on from where the previous one stopped.
    struct Pen {
        int x = 0;
        int y = 0;
        Color color = kBlack;
    };
    Pen& pen() { return pen_; }
    const Pen& pen() const { return pen_; }

    friend bool operator==(const Surface& a, const Surface& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
    std::optional<Region> outline_;
    std::optional<Rect> clip_;
    Pen pen_;
};

}  // namespace pelto::platform
