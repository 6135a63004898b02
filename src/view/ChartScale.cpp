/*
 * Turns values and indexes into pixel coordinates and picks round steps for the guides. roundTop
 * and guideValues both divide their range into intervals and let roundUp choose the step.
 */
#include "view/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace pelto::view {

double ValueAxis::y(double value) const {
    if (high <= low) return bottom;
    const double t = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return bottom + (top - bottom) * t;
}

double PointAxis::x(int index) const {
    if (count <= 1) return (left + right) / 2;
    return left + step() * std::clamp(index, 0, count - 1);
}

double PointAxis::step() const { return count <= 1 ? right - left : (right - left) / (count - 1); }

double roundUp(double value) {
    if (value <= 0) return 0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        // The tiny tolerance keeps a value that rounding error left just above a round number from
        // jumping to the next one.
        if (m * power >= value * (1 - 1e-12)) return m * power;
    }
    return 10 * power;
}

double roundTop(double value, int intervals) {
    if (value <= 0 || intervals < 1) return 0;
    const double step = roundUp(value / intervals);
    return std::ceil(value / step * (1 - 1e-12)) * step;
}

std::vector<double> guideValues(double low, double high, int most) {
    std::vector<double> values;
    if (high <= low || most < 1) return values;
    const double step = roundUp((high - low) / most);
    // For -130 to 130 with at most 4 intervals the step is roundUp(65) = 100, giving -100, 0 and
    // 100.
    for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step) {
        values.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    return values;
}

}  // namespace pelto::view
