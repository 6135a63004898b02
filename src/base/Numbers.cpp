#include "base/Numbers.h"

#include "base/Fixed.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace pelto::base {
namespace {

bool isSpaceOrBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "&H" followed by hexadecimal digits. Up to eight digits form a 32-bit
// value, so "&HFFFFFFFF" is -1 as the colour texts of old files expect.
double readHex(std::string_view rest) {
    std::uint64_t value = 0;
    int digits = 0;
    for (char c : rest) {
        if (isSpaceOrBreak(c)) continue;
        int d = hexDigit(c);
        if (d < 0) break;
        if (digits < 16) value = value * 16 + static_cast<unsigned>(d);
        ++digits;
    }
    if (digits <= 8) return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
    return static_cast<double>(value);
}

}  // namespace

double readNumber(std::string_view text) {
    std::string number;
    bool seenDigit = false;
    bool seenPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isSpaceOrBreak(c)) continue;
        if (number.empty() && !seenDigit && c == '&' && i + 1 < text.size() &&
            (text[i + 1] == 'H' || text[i + 1] == 'h')) {
            return readHex(text.substr(i + 2));
        }
        if ((c == '+' || c == '-') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    std::size_t start = (number[0] == '+') ? 1 : 0;
    double value = 0.0;
    std::from_chars(number.data() + start, number.data() + number.size(), value);
    return value;
}

int readWholeNumber(std::string_view text) { return roundHalfEven(readNumber(text)); }

std::optional<std::int64_t> readExactWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int readLeadingWholeNumber(std::string_view text) {
    std::size_t i = 0;
    auto digitAt = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Far beyond the range of int, so a long run of digits cannot overflow.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    std::int64_t whole = 0;
    bool seenDigit = false;
    for (; digitAt(i); ++i) {
        whole = std::min(whole * 10 + (text[i] - '0'), kSaturated);
        seenDigit = true;
    }
    // The decimal digits only decide the rounding, exactly: the first one
    // above 5, or 5 with any non-zero digit after it, rounds away from zero;
    // an exact half goes to the even neighbour.
    int firstDecimal = 0;
    bool moreAfterFirst = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digitAt(i)) {
            firstDecimal = text[i++] - '0';
            seenDigit = true;
        }
        for (; digitAt(i); ++i) moreAfterFirst = moreAfterFirst || text[i] != '0';
    }
    if (!seenDigit) return 0;
    if (firstDecimal > 5 || (firstDecimal == 5 && (moreAfterFirst || whole % 2 == 1))) ++whole;
    return static_cast<int>(std::clamp<std::int64_t>(negative ? -whole : whole, INT32_MIN, INT32_MAX));
}

std::string zeroPadded(std::int64_t value, int digits) {
    // Through unsigned arithmetic, so the most negative value has a magnitude.
    std::uint64_t size = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string magnitude = std::to_string(size);
    if (static_cast<int>(magnitude.size()) < digits) {
        magnitude.insert(0, static_cast<std::size_t>(digits) - magnitude.size(), '0');
    }
    return value < 0 ? "-" + magnitude : magnitude;
}

}  // namespace pelto::base
