#pragma once

#include "platform/pixels/Rect.h"

#include <span>
#include <vector>

namespace pelto::platform {

// A run of pixels on one row: left inside, right just outside.
struct Span {
    int left = 0;
    int right = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

// An area of pixels made of rectangles: the outline of a speech balloon, of a
// rounded button, or a clip for drawing. Kept as horizontal bands, each with
// its sorted, non-touching spans, so two regions covering the same pixels are
// equal however they were built.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);

    static Region fromRects(std::span<const Rect> rects);
    // A rectangle with corners cut by ellipses of ellipseWidth x ellipseHeight.
    static Region roundRect(const Rect& rect, int ellipseWidth, int ellipseHeight);

    Region united(const Region& other) const;
    Region intersected(const Rect& rect) const;
    Region offset(int dx, int dy) const;

    bool empty() const { return bands_.empty(); }
    bool contains(int x, int y) const;
    Rect bounds() const;
    // The region as non-overlapping rectangles, top to bottom, left to right.
    std::vector<Rect> rects() const;
    // The spans of row y, or an empty span list when the row is not covered.
    std::span<const Span> spansOnRow(int y) const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    struct Band {
        int top = 0;
        int bottom = 0;
        std::vector<Span> spans;
        friend bool operator==(const Band&, const Band&) = default;
    };

    void appendBand(int top, int bottom, std::vector<Span> spans);

    std::vector<Band> bands_;
};

}  // namespace pelto::platform
