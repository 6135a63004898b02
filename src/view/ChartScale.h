#pragma once

#include <vector>

namespace pelto::view {

// Where the charts put a value: rows of pixels for the values, columns for
// the days or games. Coordinates are Cairo's: a whole number is a pixel's
// edge, so a 1-pixel line at y + 0.5 lies on one row.

// Values low..high over the rows from `bottom` (low) up to `top` (high).
// A value beyond either end stays on that end: a line or a bar never leaves
// the chart's frame, whatever the state holds.
struct ValueAxis {
    double low = 0;
    double high = 1;
    double bottom = 1;
    double top = 0;

    double y(double value) const;
};

// `count` points spread evenly from `left` to `right`; a single point
// stands in the middle.
struct PointAxis {
    int count = 1;
    double left = 0;
    double right = 1;

    double x(int index) const;
    // The distance between neighbouring points (the whole width for one).
    double step() const;
};

// The smallest round number (1, 2 or 5 times a power of ten) at or above
// `value`; 0 for 0 and below (a range reaching down to -130 ends at
// -roundUp(130), -200).
double roundUp(double value);

// The top of a range from 0 to `value` in about `intervals` round steps:
// the first multiple of the step at or above it (12050 in four steps of
// 5000 ends at 15000).
double roundTop(double value, int intervals);

// The round values to draw guide lines at: 0 and its multiples of the step
// that fits at most `most` intervals between low and high.
std::vector<double> guideValues(double low, double high, int most);

}  // namespace pelto::view
