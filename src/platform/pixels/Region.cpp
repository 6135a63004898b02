/*
 * Builds and queries pixel areas held as horizontal bands of spans. The builders that compute rows
 * pass them top to bottom through appendBand, which drops empty bands and joins equal neighbours;
 * this keeps one form for each area, on which comparison and the row search rely. A union goes
 * back to rectangles and is rebuilt by fromRects.
 */
#include "platform/pixels/Region.h"

#include <algorithm>
#include <cmath>

namespace pelto::platform {
namespace {

// Sorts spans and joins those that overlap or touch.
std::vector<Span> mergeSpans(std::vector<Span> spans) {
    // Sorted by left edge, a span can only meet the last merged one: {0, 5} and {5, 9} become {0,
    // 9}. The max below keeps the right edge when a span lies inside the previous one, as {2, 4}
    // in {0, 9}.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    std::vector<Span> merged;
    for (const Span& s : spans) {
        if (!merged.empty() && s.left <= merged.back().right) {
            merged.back().right = std::max(merged.back().right, s.right);
        } else {
            merged.push_back(s);
        }
    }
    return merged;
}

}  // namespace

Region::Region(const Rect& rect) {
    if (!rect.empty()) bands_.push_back({rect.top, rect.bottom, {{rect.left, rect.right}}});
}

// Bands must arrive top to bottom without overlap, their spans already sorted and merged, since
// only the last band is compared. Equal spans after a gap in the rows stay a separate band.
void Region::appendBand(int top, int bottom, std::vector<Span> spans) {
    if (spans.empty() || bottom <= top) return;
    if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
        bands_.back().bottom = bottom;
        return;
    }
    bands_.push_back({top, bottom, std::move(spans)});
}

// Cuts the rows at each top and bottom edge; between two neighbouring edges the same rectangles
// cover every row, so one span list serves the whole band. {0, 0, 4, 4} and {2, 2, 6, 6} give rows
// 0..2 with {0, 4}, 2..4 with {0, 6} and 4..6 with {2, 6}. Rows between separate rectangles find
// no spans and are dropped.
Region Region::fromRects(std::span<const Rect> rects) {
    std::vector<int> edges;
    edges.reserve(rects.size() * 2);
    for (const Rect& r : rects) {
        if (r.empty()) continue;
        edges.push_back(r.top);
        edges.push_back(r.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    Region region;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        int top = edges[i];
        int bottom = edges[i + 1];
        std::vector<Span> spans;
        for (const Rect& r : rects) {
            if (!r.empty() && r.top <= top && r.bottom >= bottom) spans.push_back({r.left, r.right});
        }
        region.appendBand(top, bottom, mergeSpans(std::move(spans)));
    }
    return region;
}

// The ellipse size is clamped to the rectangle, so large values give a full ellipse. For a 10x10
// rectangle at the origin with 4x4 ellipses, row 0 has dy 1.5 and inset 0.68, rounded to 1, hence
// {1, 9}; rows 1..8 round to inset 0 and join into one band.
Region Region::roundRect(const Rect& rect, int ellipseWidth, int ellipseHeight) {
    if (rect.empty()) return {};
    double rx = std::clamp(ellipseWidth, 0, rect.width()) / 2.0;
    double ry = std::clamp(ellipseHeight, 0, rect.height()) / 2.0;
    Region region;
    for (int y = rect.top; y < rect.bottom; ++y) {
        // Distance of the row's middle from the corner ellipses' centre line.
        double rowMiddle = y + 0.5;
        double dy = 0.0;
        if (rowMiddle < rect.top + ry) dy = rect.top + ry - rowMiddle;
        if (rowMiddle > rect.bottom - ry) dy = rowMiddle - (rect.bottom - ry);
        int inset = 0;
        if (dy > 0.0 && ry > 0.0) {
            double t = std::min(1.0, dy / ry);
            inset = static_cast<int>(std::lround(rx - rx * std::sqrt(1.0 - t * t)));
        }
        if (rect.left + inset < rect.right - inset) {
            region.appendBand(y, y + 1, {{rect.left + inset, rect.right - inset}});
        }
    }
    return region;
}

Region Region::united(const Region& other) const {
    std::vector<Rect> all = rects();
    std::vector<Rect> more = other.rects();
    all.insert(all.end(), more.begin(), more.end());
    return fromRects(all);
}

Region Region::intersected(const Rect& rect) const {
    Region region;
    for (const Band& band : bands_) {
        int top = std::max(band.top, rect.top);
        int bottom = std::min(band.bottom, rect.bottom);
        std::vector<Span> spans;
        for (const Span& s : band.spans) {
            Span cut{std::max(s.left, rect.left), std::min(s.right, rect.right)};
            if (cut.left < cut.right) spans.push_back(cut);
        }
        // A band outside the rectangle's rows has bottom <= top here and is dropped. Bands that
        // differed only outside the cut become equal and are joined.
        region.appendBand(top, bottom, std::move(spans));
    }
    return region;
}

Region Region::offset(int dx, int dy) const {
    Region moved = *this;
    for (Band& band : moved.bands_) {
        band.top += dy;
        band.bottom += dy;
        for (Span& s : band.spans) {
            s.left += dx;
            s.right += dx;
        }
    }
    return moved;
}

// Finds the first band ending below y by binary search; y may still lie in the gap above it. The
// result points into this region's own storage, so it must not outlive the region or a change to
// it.
std::span<const Span> Region::spansOnRow(int y) const {
    auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                               [](int row, const Band& band) { return row < band.bottom; });
    if (it == bands_.end() || y < it->top) return {};
    return it->spans;
}

bool Region::contains(int x, int y) const {
    for (const Span& s : spansOnRow(y)) {
        if (x >= s.left && x < s.right) return true;
    }
    return false;
}

// No stored band has an empty span list, so front() and back() are valid, and with sorted spans
// they are the band's outermost edges.
Rect Region::bounds() const {
    if (bands_.empty()) return {};
    Rect box{bands_.front().spans.front().left, bands_.front().top, bands_.front().spans.back().right,
             bands_.back().bottom};
    for (const Band& band : bands_) {
        box.left = std::min(box.left, band.spans.front().left);
        box.right = std::max(box.right, band.spans.back().right);
    }
    return box;
}

std::vector<Rect> Region::rects() const {
    std::vector<Rect> out;
    for (const Band& band : bands_) {
        for (const Span& s : band.spans) out.push_back({s.left, band.top, s.right, band.bottom});
    }
    return out;
}

}  // namespace pelto::platform
