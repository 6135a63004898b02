/*
 * Exercises decimal arithmetic, rounding, parsing and printing with four decimals, mostly by
 * comparing a result with a value read from text. The helper F turns literals into values, so
 * those checks rest on parsing as well as on the operation under test. The parser has a test of
 * its own near the end, and conversion from float is checked against a second route through the
 * float's decimal text.
 */
#include "base/Fixed.h"

#include <gtest/gtest.h>

#include <charconv>

namespace pelto::base {
namespace {

// value() throws when parse refuses the text, so a mistyped literal fails the test instead of
// being compared as some default number.
Fixed F(const char* text) { return Fixed::parse(text).value(); }

TEST(Fixed, ArithmeticIsExactToFourDecimals) {
    // Motivation M − 1 / M with M = 121, as the rules take it.
    EXPECT_EQ(Fixed{120} + Fixed{1} - Fixed{1} / Fixed{121}, F("120.9917"));
    EXPECT_EQ(F("0.1") + F("0.2"), F("0.3"));
    EXPECT_EQ(F("1.5") * F("1.5"), F("2.25"));
    EXPECT_EQ(F("2") / F("3"), F("0.6667"));
    EXPECT_EQ(F("-2") / F("3"), F("-0.6667"));
    EXPECT_EQ(F("0.0001") * F("0.5"), F("0"));       // 0.00005 → even 0
    EXPECT_EQ(F("0.0003") * F("0.5"), F("0.0002"));  // 0.00015 → even 0.0002
    // Division by zero has a defined result, zero, and does not trap.
    EXPECT_EQ(Fixed{5} / Fixed{0}, Fixed{0});
}

TEST(Fixed, ComparesWithWholeNumbersAndItself) {
    EXPECT_LT(F("0.5"), 1);
    EXPECT_GT(F("200.0001"), 200);
    EXPECT_EQ(F("35.0"), 35);
    EXPECT_LT(F("-0.0001"), Fixed{});
}

TEST(Fixed, RoundsToWholeNumbersHalfToEven) {
    struct Case { const char* value; int rounded; };
    for (Case c : {Case{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"-3.5", -4}, {"2.4999", 2},
                   {"2.5001", 3}, {"0.5", 0}, {"-0.5", 0}, {"7", 7}}) {
        EXPECT_EQ(F(c.value).roundToInt(), c.rounded) << c.value;
    }
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    // A double beyond the int range stops at the limit; a plain cast of 1e30 to int would be
    // undefined.
    EXPECT_EQ(roundHalfEven(1e30), INT32_MAX);
}

TEST(Fixed, WritesShortestDecimalText) {
    struct Case { const char* value; const char* text; };
    for (Case c : {Case{"35", "35"}, {"35.5", "35.5"}, {"-3", "-3"}, {"0.0083", "0.0083"},
                   {"-0.25", "-0.25"}, {"0", "0"}, {"120.9917", "120.9917"}}) {
        EXPECT_EQ(F(c.value).toString(), c.text);
    }
}

TEST(Fixed, KeepsTheDecimalsASingleShows) {
    EXPECT_EQ(Fixed::fromFloat(1.97f), F("1.97"));
    EXPECT_EQ(Fixed::fromFloat(0.1f), F("0.1"));
    EXPECT_EQ(Fixed::fromFloat(-0.03f), F("-0.03"));
    EXPECT_EQ(Fixed::fromFloat(1.23456f), F("1.2346"));
    EXPECT_EQ(Fixed::fromDouble(100.0 / 3.0), F("33.3333"));
}

// fromFloat takes a shortcut for small values; it must agree with reading
// the float's shortest decimal text, which is what "keeps the decimals a
// single shows" means.
TEST(Fixed, FloatShortcutAgreesWithTheDecimalText) {
    auto viaText = [](float value) {
        char text[64];
        // Without a precision, to_chars writes the fewest digits that read back as the same float,
        // and the fixed format keeps an exponent out of the text.
        auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        return Fixed::parse(std::string_view(text, static_cast<std::size_t>(end - text))).value();
    };
    std::uint32_t bits = 12345;
    for (int i = 0; i < 200000; ++i) {
        bits = bits * 1664525u + 1013904223u;  // a fixed walk over many float patterns
        // The remainder runs from 0 to 2000000, so scaled lies between about -126.3 and 126.3,
        // with many decimals.
        float scaled = static_cast<float>(static_cast<int>(bits % 2000001) - 1000000) / 7919.0f;
        for (float value : {scaled, static_cast<float>(i % 20001 - 10000) / 100.0f, scaled * 1e-3f}) {
            // ASSERT stops at the first mismatch, which keeps one fault from printing up to 600000
            // failures.
            ASSERT_EQ(Fixed::fromFloat(value), viaText(value)) << value;
        }
    }
    for (float value : {63.99999f, 64.0f, 1000.37f, 12345.67f, -0.00005f, 0.00015f}) {
        EXPECT_EQ(Fixed::fromFloat(value), viaText(value)) << value;
    }
    EXPECT_EQ(Fixed::fromDouble(30), Fixed{30});
    EXPECT_EQ(Fixed::fromDouble(-7), Fixed{-7});
}

TEST(Fixed, ParsesStrictDecimalText) {
    EXPECT_EQ(Fixed::parse(" 45 "), F("45"));
    EXPECT_EQ(Fixed::parse("+1.5"), F("1.5"));
    EXPECT_EQ(Fixed::parse("-.5"), F("-0.5"));
    EXPECT_EQ(Fixed::parse("1.00005"), F("1"));      // half to even
    EXPECT_EQ(Fixed::parse("1.00015"), F("1.0002"));
    // Digits past the fifth still count: 1.000051 lies just above the tie, so it rounds up where
    // 1.00005 went down.
    EXPECT_EQ(Fixed::parse("1.000051"), F("1.0001"));
    for (const char* bad : {"", " ", "abc", "45x", "4 5", "1.2.3", "-", ".", "&H10",
                            "99999999999999999999999999999"}) {
        EXPECT_FALSE(Fixed::parse(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace pelto::base
