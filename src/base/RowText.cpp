/*
 * Takes grid rows apart and converts the texts in them. A tag is recognised by its first two bytes
 * but skipped by whole characters, so offsets stay on character boundaries as long as the caller
 * starts on one. The number helpers differ in strictness: isNumber judges the whole text, while
 * colorFromText uses whatever number stands in front.
 */
#include "base/RowText.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pelto::base {

TagKind tagAt(std::string_view row, std::size_t at) {
    // "{" and the three marks are single bytes that never occur inside
    // another character, so they can be looked at byte by byte.
    if (at + 1 >= row.size() || row[at] != '{') return TagKind::None;
    switch (row[at + 1]) {
        case '%': return TagKind::Percent;
        case '&': return TagKind::Skip;
        case '#': return TagKind::End;
        default: return TagKind::None;
    }
}

std::size_t afterTag(std::string_view row, std::size_t at) {
    // The "{" and its mark count towards the five, and a tag cut short by the row's end stops
    // there.
    for (std::size_t n = 0; n < kTagLength && at < row.size(); ++n) at = base::nextCharacter(row, at);
    return at;
}

std::string stripTags(std::string_view row) {
    std::string out;
    out.reserve(row.size());
    for (std::size_t i = 0; i < row.size();) {
        if (tagAt(row, i) != TagKind::None) {
            i = afterTag(row, i);
            continue;
        }
        // Everything up to the next "{" is kept as it is.
        std::size_t next = std::min(row.find('{', i + 1), row.size());
        // The search began at i + 1, so a "{" that opens no tag is copied as text; searching from
        // i would find it again and never end.
        out.append(row.substr(i, next - i));
        i = next;
    }
    return out;
}

std::vector<std::string> splitFields(std::string_view row) { return splitAt(row, '|'); }

std::vector<std::string> splitAt(std::string_view row, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = row.find(separator, start);
        if (bar == std::string_view::npos) {
            // The piece after the last separator is added even when empty, so "a|" gives a and "".
            fields.emplace_back(row.substr(start));
            return fields;
        }
        fields.emplace_back(row.substr(start, bar - start));
        start = bar + 1;
    }
}

// Undoes splitFields, except that an empty list gives "", which splits back into one empty field.
std::string joinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '|';
        out += fields[i];
    }
    return out;
}

std::string toUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string toHalfWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = base::nextCharacter(text, at);
        const std::string_view c = text.substr(at, next - at);
        at = next;
        if (c == "\u3000") {
            out += ' ';
            continue;
        }
        // U+FF01..U+FF5E stand 0xFEE0 above "!".."~".
        if (c.size() == 3 && static_cast<unsigned char>(c[0]) == 0xEF) {
            const auto byte = [&c](int i) { return static_cast<unsigned>(static_cast<unsigned char>(c[i])); };
            // Joins the payload bits of the three bytes: Ａ is EF BC A1, giving 0xFF21, and less
            // 0xFEE0 that is 0x41, "A".
            const unsigned code = 0xF000u | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
            if (code >= 0xFF01 && code <= 0xFF5E) {
                out += static_cast<char>(code - 0xFEE0);
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string withoutSpaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

std::uint32_t colorFromText(std::string_view text) {
    // A number too large for any colour ("1e30", forty digits) counts as 0
    // rather than overflowing the conversion.
    double value = base::readNumber(text);
    std::int64_t whole = std::isfinite(value) && std::abs(value) < 9.0e18 ? static_cast<std::int64_t>(value) : 0;
    // Only the low 24 bits count, so -1 becomes 0xFFFFFF.
    auto bgr = static_cast<std::uint32_t>(whole & 0xFFFFFF);
    // Swaps the outer bytes: "&HFF8000" is blue FF, green 80, red 00 and becomes 0x0080FF.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

bool isNumber(std::string_view text) {
    std::string t = withoutSpaces(text);
    std::size_t i = 0;
    // A bare "&H" is too short for this branch and fails below at the "&".
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
        for (i = 2; i < t.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
        }
        return true;
    }
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            digits = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A sign or point alone is no number, but "5." and ".5" are.
    return digits;
}

}  // namespace pelto::base
