#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::editor {

// The text of one grid row: fields separated by "|" (no escaping, a value
// can never hold "|"), with optional markup tags of five characters starting
// "{%", "{&" or "{#". These helpers work on characters, never on bytes, so a
// tag next to a Japanese name is cut cleanly.

enum class TagKind { None, Percent, Skip, End };

// What tag, if any, starts at character `at` of `chars`.
TagKind tagAt(const std::vector<std::string>& chars, std::size_t at);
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

}  // namespace pelto::editor
