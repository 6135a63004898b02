/*
 * Takes the text of grid rows apart and puts it into plain forms: tags are found and removed,
 * fields cut and joined, letters and widths evened out, numbers and colours read. The functions
 * keep no state and return new values. Tags and full-width forms are handled by whole characters;
 * the rest goes byte by byte, which works on UTF-8 because an ASCII byte never occurs inside a
 * longer character.
 */
#include "editor/GridRowText.h"

#include "core/Numbers.h"
#include "platform/Text.h"

#include <cctype>
#include <cmath>

namespace pelto::editor {

TagKind tagAt(const std::vector<std::string>& chars, std::size_t at) {
    // A "{" that ends the row has no second character and stays ordinary text.
    if (at + 1 >= chars.size() || chars[at] != "{") return TagKind::None;
    const std::string& second = chars[at + 1];
    if (second == "%") return TagKind::Percent;
    if (second == "&") return TagKind::Skip;
    if (second == "#") return TagKind::End;
    return TagKind::None;
}

std::string stripTags(std::string_view row) {
    std::vector<std::string> chars = platform::splitCharacters(row);
    std::string out;
    for (std::size_t i = 0; i < chars.size();) {
        if (tagAt(chars, i) != TagKind::None) {
            // The length counts characters, not bytes. A tag cut short by the end of the row
            // simply ends the loop.
            i += kTagLength;
            continue;
        }
        out += chars[i++];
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
            // What is left after the last separator is always a field, even when empty: "a||b"
            // gives "a", "" and "b", "a|" gives "a" and "", and an empty row gives one empty
            // field.
            fields.emplace_back(row.substr(start));
            return fields;
        }
        fields.emplace_back(row.substr(start, bar - start));
        start = bar + 1;
    }
}

// Undoes splitFields: the bars go only between fields, so empty fields at either end survive the
// round trip.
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
    for (const std::string& c : platform::splitCharacters(text)) {
        if (c == "\u3000") {
            out += ' ';
            continue;
        }
        // U+FF01..U+FF5E stand 0xFEE0 above "!".."~".
        if (c.size() == 3 && static_cast<unsigned char>(c[0]) == 0xEF) {
            const auto byte = [&c](int i) { return static_cast<unsigned>(static_cast<unsigned char>(c[i])); };
            // "Ａ" is EF BC A1: 0x3C shifted by 6 is 0xF00 and the last byte adds 0x21, which makes
            // 0xFF21, and less 0xFEE0 that is 0x41, "A". The range test is needed because
            // half-width katakana begin with the same byte.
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

// Only the ASCII space goes; a full-width one has to pass through toHalfWidth first.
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
    double value = core::readNumber(text);
    std::int64_t whole = std::isfinite(value) && std::abs(value) < 9.0e18 ? static_cast<std::int64_t>(value) : 0;
    auto bgr = static_cast<std::uint32_t>(whole & 0xFFFFFF);
    // The text has red in its lowest byte and the result has it in the highest, so the outer bytes
    // change places: "255" becomes 0xFF0000.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

bool isNumber(std::string_view text) {
    std::string t = withoutSpaces(text);
    std::size_t i = 0;
    // A bare "&H" is too short for this branch and fails below at its "&".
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
    // "5." and ".5" pass, but a sign or a point alone has no digit and does not. An exponent such
    // as "1e5" was already refused at the "e".
    return digits;
}

}  // namespace pelto::editor
