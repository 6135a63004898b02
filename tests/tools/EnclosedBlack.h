#pragma once

#include "platform/pixels/Surface.h"

#include <utility>
#include <vector>

namespace pelto::testing {

// Black pixels of `area` that no path of black pixels joins to the area's
// edge: in a picture drawn with black transparent they would let whatever is
// beneath show through a shape. Points in `windows` (relative to the area)
// mark openings drawn on purpose, such as the lenses of glasses.
inline int enclosedBlack(const platform::Surface& s, const platform::Rect& area,
                         const std::vector<std::pair<int, int>>& windows = {}) {
    const int w = area.width();
    const int h = area.height();
    std::vector<char> open(static_cast<std::size_t>(w * h), 0);
    std::vector<std::pair<int, int>> todo;
    auto black = [&](int x, int y) { return s.pixel(area.left + x, area.top + y) == platform::kBlack; };
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        std::size_t i = static_cast<std::size_t>(y * w + x);
        if (open[i] || !black(x, y)) return;
        open[i] = 1;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
    for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
    for (auto [x, y] : windows) push(x, y);
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        push(x + 1, y), push(x - 1, y), push(x, y + 1), push(x, y - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) enclosed += !open[static_cast<std::size_t>(y * w + x)] && black(x, y);
    return enclosed;
}

}  // namespace pelto::testing
