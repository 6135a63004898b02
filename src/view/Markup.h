#pragma once

#include "platform/pixels/Surface.h"

#include <string>
#include <string_view>

namespace pelto::view {

// The styled text's markup: "{" + a two-character code + a value + "}", such
// as "{1&99F}" for the top colour.

// The text as the renderer measures it: every match of the pattern
// \{*[&<>a-zA-Z0-9_.]*\} removed, left to right, the way a regular
// expression replacement does it. So "{1&F00}赤" measures as "赤", but
// "{1-2}" (a "-" is outside the set) as "{1-", and "A}B" as "B". A single
// pass over the text, however long, with no recursion.
std::string removeMarkup(std::string_view text);

// Three colour digits: the value padded on the right with "000", its first
// three characters read as hexadecimal digits r, g, b (anything else counts
// as 0), the colour (15r, 15g, 15b): "F00" is #E10000.
platform::Color colorFromDigits(std::string_view digits);

// The number written by the leading hexadecimal digits; 0 when there are
// none. Values stop growing at `limit`.
int leadingHex(std::string_view text, int limit);

}  // namespace pelto::view
