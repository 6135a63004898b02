#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace pelto::base {

// A signed fixed-point number with four decimals, stored as a 64-bit count of
// ten-thousandths. Student values, school requirements, the score and the
// principal's mood are all of this type, so every sum and product the game
// makes is exact decimal arithmetic and replays the same everywhere.
class Fixed {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Fixed() = default;
    // Implicit on purpose: the rules compare and add whole numbers freely
    // ("Attitude above 200", "IQ + 3").
    constexpr Fixed(int whole) : units_(std::int64_t{whole} * kScale) {}

    static constexpr Fixed fromUnits(std::int64_t units) {
        Fixed f;
        f.units_ = units;
        return f;
    }
    // The highest value there is: the bound of a table's last band, which
    // takes everything above the band before it.
    static constexpr Fixed max() { return fromUnits(std::numeric_limits<std::int64_t>::max()); }
    // A single-precision value keeps the decimals it shows: 1.97f becomes
    // 1.9700, not 1.9699999809. Taken to four decimals, halves to even.
    static Fixed fromFloat(float value);
    // Same for a double, through its shortest decimal form.
    static Fixed fromDouble(double value);
    // Strict decimal text: optional blanks, sign, digits, "." and digits,
    // blanks; more than four decimals are rounded (halves to even).
    static std::optional<Fixed> parse(std::string_view text);

    constexpr std::int64_t units() const { return units_; }

    // Nearest whole number, an exact half going to the even neighbour.
    int roundToInt() const;
    // Whole part toward zero, as integer division of the value would give.
    constexpr std::int64_t truncToInt() const { return units_ / kScale; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    // Shortest decimal text: 35, 35.5, -3, 0.0083.
    std::string toString() const;

    constexpr Fixed operator-() const { return fromUnits(-units_); }
    constexpr Fixed& operator+=(Fixed o) { units_ += o.units_; return *this; }
    constexpr Fixed& operator-=(Fixed o) { units_ -= o.units_; return *this; }
    Fixed& operator*=(Fixed o);
    Fixed& operator/=(Fixed o);

    friend constexpr Fixed operator+(Fixed a, Fixed b) { return a += b; }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return a -= b; }
    friend Fixed operator*(Fixed a, Fixed b) { return a *= b; }
    // Division by zero gives 0; the rules never divide by a value that can be
    // zero, and a crash would be worse than a wrong score.
    friend Fixed operator/(Fixed a, Fixed b) { return a /= b; }

    friend constexpr bool operator==(Fixed, Fixed) = default;
    friend constexpr std::strong_ordering operator<=>(Fixed, Fixed) = default;

private:
    std::int64_t units_ = 0;
};

// Rounds a floating value to the nearest whole number, halves to even.
int roundHalfEven(double value);

}  // namespace pelto::base
