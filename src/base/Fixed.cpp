#include "base/Fixed.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pelto::base {
namespace {

using Wide = __int128;

// numerator / denominator rounded to the nearest integer, halves to even.
// A template so that the everyday values of the game take plain 64-bit
// division; only huge ones need the 128-bit library routine.
template <typename Int>
std::int64_t divideHalfEven(Int numerator, Int denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Int quotient = numerator / denominator;
    Int remainder = numerator % denominator;
    Int twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
        quotient += remainder < 0 ? -1 : 1;
    }
    return static_cast<std::int64_t>(quotient);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Fixed Fixed::fromFloat(float value) {
    // Fast path for the common case: below 64 a float is precise to better
    // than half a ten-thousandth, so when the nearest four-decimal number
    // converts back to this very float, it is the float's shortest decimal
    // form and the slow text route would give the same.
    if (std::fabs(value) < 64.0f) {
        double units = std::nearbyint(static_cast<double>(value) * kScale);
        if (static_cast<float>(units / kScale) == value) return fromUnits(static_cast<std::int64_t>(units));
    }
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc{}) return Fixed{};
    return parse(std::string_view(text, end - text)).value_or(Fixed{});
}

Fixed Fixed::fromDouble(double value) {
    // Whole numbers (most percentages of the rules) need no text route.
    if (std::fabs(value) < 1e14 && value == std::trunc(value)) {
        return fromUnits(static_cast<std::int64_t>(value) * kScale);
    }
    char text[400];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc{}) return Fixed{};
    return parse(std::string_view(text, end - text)).value_or(Fixed{});
}

std::optional<Fixed> Fixed::parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    Wide whole = 0;
    int wholeDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        whole = whole * 10 + (text[i] - '0');
        if (whole > Wide{1} << 80) return std::nullopt;
        ++wholeDigits;
        ++i;
    }
    // The first four decimals are kept exactly; the rest only decide rounding.
    Wide fraction = 0;
    int fractionDigits = 0;
    bool restNonZero = false;
    int fifthDigit = -1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            int digit = text[i] - '0';
            if (fractionDigits < 4) {
                fraction = fraction * 10 + digit;
            } else if (fifthDigit < 0) {
                fifthDigit = digit;
            } else if (digit != 0) {
                restNonZero = true;
            }
            ++fractionDigits;
            ++i;
        }
    }
    if (wholeDigits + fractionDigits == 0) return std::nullopt;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;

    for (int d = std::min(fractionDigits, 4); d < 4; ++d) fraction *= 10;
    Wide units = whole * kScale + fraction;
    if (fifthDigit > 5 || (fifthDigit == 5 && (restNonZero || units % 2 != 0))) ++units;
    if (units > INT64_MAX) return std::nullopt;
    return fromUnits(static_cast<std::int64_t>(negative ? -units : units));
}

int Fixed::roundToInt() const {
    return static_cast<int>(divideHalfEven<std::int64_t>(units_, kScale));
}

std::string Fixed::toString() const {
    std::int64_t magnitude = units_ < 0 ? -units_ : units_;
    std::string text = std::to_string(magnitude / kScale);
    std::int64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + kScale).substr(1);
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return units_ < 0 ? '-' + text : text;
}

// Values whose product with another such value or with kScale fits in 64 bits.
constexpr std::int64_t kNarrow = std::int64_t{1} << 31;

Fixed& Fixed::operator*=(Fixed o) {
    bool narrow = units_ > -kNarrow && units_ < kNarrow && o.units_ > -kNarrow && o.units_ < kNarrow;
    units_ = narrow ? divideHalfEven<std::int64_t>(units_ * o.units_, kScale)
                    : divideHalfEven<Wide>(Wide{units_} * o.units_, kScale);
    return *this;
}

Fixed& Fixed::operator/=(Fixed o) {
    if (o.units_ == 0) {
        units_ = 0;
    } else if (units_ > -kNarrow && units_ < kNarrow) {
        units_ = divideHalfEven<std::int64_t>(units_ * kScale, o.units_);
    } else {
        units_ = divideHalfEven<Wide>(Wide{units_} * kScale, o.units_);
    }
    return *this;
}

int roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    double rounded = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
    if (rounded >= 2147483647.0) return INT32_MAX;
    if (rounded <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(rounded);
}

}  // namespace pelto::base
