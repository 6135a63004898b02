#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::base {

// The text of one grid row: fields separated by "|" (no escaping, a value
// can never hold "|"), with optional markup tags of five characters starting
// "{%", "{&" or "{#". A tag is five characters, not bytes, so a tag next to
// a Japanese name is cut cleanly. These helpers walk a row once, byte
// offsets always at the start of a character, so a row of any length (a
// hand-edited file's huge value) costs in step with its length.

enum class TagKind { None, Percent, Skip, End };

// What tag, if any, starts at byte `at` of `row` (the start of a character).
TagKind tagAt(std::string_view row, std::size_t at);
// Where the tag that starts at `at` ends: five characters on, or the row's end.
std::size_t afterTag(std::string_view row, std::size_t at);
inline constexpr std::size_t kTagLength = 5;

// The row without its tags.
std::string stripTags(std::string_view row);

// The pieces between every `separator`: "a//b" gives a, "", b.
std::vector<std::string> splitAt(std::string_view text, char separator);
// Fields at every "|": "a||b" gives a, "", b; "" gives one empty field.
std::vector<std::string> splitFields(std::string_view row);
std::string joinFields(const std::vector<std::string>& fields);

// Full-width Latin letters, digits and signs (！..～) and the ideographic
// space as their half-width forms; everything else as it is.
std::string toHalfWidth(std::string_view text);
// The text with a..z as A..Z; other characters, Japanese included, as they are.
std::string toUpperAscii(std::string_view text);

// The text with every U+0020 space removed.
std::string withoutSpaces(std::string_view text);

// Colours written in texts are "&H" in the order blue, green, red (red in the
// low byte) or a decimal number of that value; in memory we keep 0xRRGGBB
// like every surface of the program.
std::uint32_t colorFromText(std::string_view text);

// True when the whole text (blanks aside) is a number: a sign, digits and a
// decimal part, or "&H" and hexadecimal digits.
bool isNumber(std::string_view text);

}  // namespace pelto::base
