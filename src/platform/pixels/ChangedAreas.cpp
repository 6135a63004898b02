/*
 * Collects the rows in which two pictures differ into rectangles, from top to bottom, joining rows
 * that lie close together. The size comes from after alone, so before must be at least as large.
 */
#include "platform/pixels/ChangedAreas.h"

#include <algorithm>
#include <cstring>

namespace pelto::platform {

std::vector<Rect> ChangedAreas(const Surface& before, const Surface& after) {
    std::vector<Rect> areas;
    const int width = after.width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Color);
    for (int y = 0; y < after.height(); ++y) {
        const Color* was = before.row(y);
        const Color* is = after.row(y);
        if (std::memcmp(was, is, rowBytes) == 0) continue;
        // The row is known to differ, so both scans stop at a changed pixel without a bounds test.
        int left = 0;
        while (was[left] == is[left]) ++left;
        int right = width;
        while (was[right - 1] == is[right - 1]) --right;
        // bottom is exclusive, so the difference counts the unchanged rows between: 0 for the very
        // next row.
        if (!areas.empty() && y - areas.back().bottom < kChangedRowGap) {
            Rect& run = areas.back();
            run = {std::min(run.left, left), run.top, std::max(run.right, right), y + 1};
        } else {
            areas.push_back({left, y, right, y + 1});
        }
    }
    return areas;
}

}  // namespace pelto::platform
