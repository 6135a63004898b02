#pragma once

#include <algorithm>

namespace pelto::platform {

// A rectangle of pixels: left and top inside, right and bottom just outside,
// so a 10x5 rectangle at the origin is {0, 0, 10, 5}.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    Rect intersect(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle from its corner and size, the way the screens give positions.
inline Rect rectAt(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace pelto::platform
