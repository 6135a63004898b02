#include "view/Markup.h"

namespace pelto::view {
namespace {

bool inTagSet(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '&' ||
           c == '<' || c == '>' || c == '_' || c == '.';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string removeMarkup(std::string_view text) {
    // Every character of the pattern is ASCII, so working on UTF-8 bytes
    // finds the same matches as working on characters.
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && text[end] == '{') ++end;
        while (end < text.size() && inTagSet(text[end])) ++end;
        if (end < text.size() && text[end] == '}') {
            i = end + 1;
            continue;
        }
        // No match starts anywhere in i..end-1 either: each would run to the
        // same `end`. Keep those characters and go on from `end`.
        if (end == i) end = i + 1;
        out.append(text.substr(i, end - i));
        i = end;
    }
    return out;
}

platform::Color colorFromDigits(std::string_view digits) {
    int channel[3] = {0, 0, 0};
    for (std::size_t k = 0; k < 3 && k < digits.size(); ++k) {
        int d = hexDigit(digits[k]);
        channel[k] = d < 0 ? 0 : d;
    }
    return platform::rgb(15 * channel[0], 15 * channel[1], 15 * channel[2]);
}

int leadingHex(std::string_view text, int limit) {
    int value = 0;
    for (char c : text) {
        int d = hexDigit(c);
        if (d < 0) break;
        value = value > (limit - d) / 16 ? limit : value * 16 + d;
    }
    return value;
}

}  // namespace pelto::view
