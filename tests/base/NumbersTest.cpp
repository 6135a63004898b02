/*
 * Pins how several number readers differ on the same kinds of text, from one that drops blanks and
 * accepts hex to one that refuses anything but plain digits with an optional minus. Each test runs
 * a table of texts and quotes the failing one, so blanks stay visible. The last test covers the
 * opposite direction, writing a number with leading zeros.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

namespace pelto::base {
namespace {

TEST(Numbers, ReadNumberTakesTheLeadingNumberLeniently) {
    struct Case { const char* text; double value; };
    // Blanks inside the number are dropped, so "1 2 3" gives 123. Hex is taken as a signed 32-bit
    // value, which turns &HFFFFFFFF into -1.
    for (Case c : {Case{"45", 45}, {" 7x", 7}, {"abc", 0}, {"", 0}, {"-3.25", -3.25},
                   {"+2", 2}, {"1 2 3", 123}, {"- 5", -5}, {"1.5.2", 1.5}, {".5", 0.5},
                   {"12日", 12}, {"&H303030", 0x303030}, {"&hff", 255}, {"&HFFFFFFFF", -1},
                   {"&H", 0}, {"3-4", 3}, {"--1", 0}}) {
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Numbers, ReadWholeNumberRoundsHalfToEven) {
    struct Case { const char* text; int value; };
    for (Case c : {Case{"2.5", 2}, {"3.5", 4}, {" 7x", 7}, {"abc", 0}, {"-2.5", -2},
                   {"-9000", -9000}, {"2.51", 3}, {"99999999999", INT32_MAX}}) {
        EXPECT_EQ(readWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// Class files read their whole numbers from the front of the value only:
// blanks inside, "&H" and anything after the number end the reading.
TEST(Numbers, ReadLeadingWholeNumberStopsAtTheFirstOtherCharacter) {
    struct Case { const char* text; int value; };
    // The fraction is read before rounding: ".7" gives 1, and "1.5.2" is read as 1.5 and gives 2.
    // Values out of range stop at the nearer int limit.
    for (Case c : {Case{"12", 12}, {"  7x", 7}, {"\t-3", -3}, {"+4", 4}, {"1 2", 1}, {"&H10", 0}, {"- 5", 0},
                   {"", 0}, {"abc", 0}, {"x5", 0}, {"1.7", 2}, {"1.2", 1}, {"2.5", 2}, {"3.5", 4},
                   {"2.50001", 3}, {"-1.5", -2}, {"-2.5", -2}, {"-2.7", -3}, {".7", 1}, {".5", 0},
                   {"4.", 4}, {"1.5.2", 2}, {"1,5", 1}, {"12日", 12}, {"--1", 0},
                   {"99999999999", INT32_MAX}, {"-99999999999999999999999", INT32_MIN}}) {
        EXPECT_EQ(readLeadingWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

// The game's own files hold their numbers exactly as written: anything
// around or inside the digits makes the value garbage, not a number.
TEST(Numbers, ReadExactWholeNumberTakesOnlyTheWholeText) {
    struct Case { const char* text; std::optional<std::int64_t> value; };
    // Leading zeros are allowed, but a value one past the 64-bit range gives no value at all
    // instead of the limit.
    for (Case c : {Case{"12", 12}, {"-3", -3}, {"0", 0}, {"007", 7}, {"9223372036854775807", INT64_MAX},
                   {"-9223372036854775808", INT64_MIN}, {"9223372036854775808", std::nullopt}, {"", std::nullopt},
                   {"-", std::nullopt}, {" 12", std::nullopt}, {"12 ", std::nullopt}, {"+1", std::nullopt},
                   {"1.0", std::nullopt}, {"1e3", std::nullopt}, {"&H10", std::nullopt}, {"１２", std::nullopt}}) {
        EXPECT_EQ(readExactWholeNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ZeroPadded, PadsTheMagnitudeAfterTheSign) {
    struct Case { std::int64_t value; int digits; const char* text; };
    // The width is a minimum and leaves out the sign: -5 with 3 digits gives "-005", and 12345
    // with 2 is not cut. INT64_MIN is included because its magnitude does not fit in an int64_t,
    // so simply negating it would overflow.
    for (Case c : {Case{125, 7, "0000125"}, {-5, 3, "-005"}, {0, 2, "00"}, {12345, 2, "12345"}, {7, 0, "7"},
                   {INT64_MIN, 2, "-9223372036854775808"}}) {
        EXPECT_EQ(zeroPadded(c.value, c.digits), c.text) << c.value;
    }
}

}  // namespace
}  // namespace pelto::base
