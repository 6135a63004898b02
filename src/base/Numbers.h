#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelto::base {

// The game's lenient number reading: blanks anywhere are ignored, then an
// optional sign, digits and a "." decimal part, or "&H" and hexadecimal
// digits; reading stops at the first other character, and a text with no
// number in front gives 0. " 7x" reads 7, "abc" reads 0, "&H303030" 3158064.
double readNumber(std::string_view text);

// readNumber rounded to the nearest whole number, halves to even:
// "2.5" gives 2, "3.5" gives 4.
int readWholeNumber(std::string_view text);

// The stricter reading of the whole numbers in class files: only leading
// blanks are skipped, then an optional sign, digits and a "." decimal part;
// reading stops at the first other character, and no digits give 0. The
// number is rounded to a whole one, halves to even. "1 2" reads 1, "&H10"
// reads 0, "1.7" reads 2, "2.5" reads 2.
int readLeadingWholeNumber(std::string_view text);

// A whole number written exactly as the program writes one: an optional
// "-" and digits, nothing before or after (no blank, no "+", no decimal
// part). Nothing for any other text or beyond 64 bits: "12" reads 12, "-3"
// -3, " 12", "+1", "1.0" and "" nothing. The files the game writes for
// itself read their numbers this way.
std::optional<std::int64_t> readExactWholeNumber(std::string_view text);

// A whole number with at least `digits` digits, zero-padded after the sign:
// (125, 7) gives 0000125, (-5, 3) gives -005. Scores, levels, stamps and
// the panels' numbers are all written this way.
std::string zeroPadded(std::int64_t value, int digits);

}  // namespace pelto::base
