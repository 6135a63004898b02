#include "base/Text.h"

namespace pelto::base {
namespace {

// Length of the UTF-8 sequence that starts with byte b, or 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    unsigned char b = static_cast<unsigned char>(text[at]);
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xEF && i + 2 < folded.size() && static_cast<unsigned char>(folded[i + 1]) == 0xBC) {
            // Full-width Ａ..Ｚ are EF BC A1..BA; their small forms are
            // ａ..ｚ EF BD 81..9A.
            unsigned char last = static_cast<unsigned char>(folded[i + 2]);
            if (last >= 0xA1 && last <= 0xBA) {
                folded[i + 1] = static_cast<char>(0xBD);
                folded[i + 2] = static_cast<char>(last - 0xA1 + 0x81);
            }
            i += 2;
        }
    }
    return folded;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding keeps every character's length, so the texts can be compared
    // position by position without building folded copies.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x < 0x80 && y < 0x80) {
            if ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z') return false;
            continue;
        }
        // Differing non-ASCII bytes can only match as the two forms of a
        // full-width letter; compare whole characters from their start. A
        // three-byte character starts at most two bytes back: walking further
        // over a run of stray continuation bytes would move i backwards and
        // never end.
        std::size_t start = i;
        while (start > 0 && i - start < 2 && (static_cast<unsigned char>(a[start]) & 0xC0) == 0x80) --start;
        std::size_t length = start + 3 <= a.size() ? 3 : a.size() - start;
        if (foldCase(a.substr(start, length)) != foldCase(b.substr(start, length))) return false;
        i = start + length - 1;
    }
    return true;
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
    std::string t = foldCase(text);
    std::string p = foldCase(pattern);
    // Classic greedy wildcard walk with one backtrack point: linear in
    // practice and safe for texts of any length. Matching byte by byte is
    // exact for UTF-8 because "*" is the only wildcard.
    std::size_t ti = 0, pi = 0;
    std::size_t starAt = std::string::npos, resumeAt = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starAt = pi++;
            resumeAt = ti;
        } else if (pi < p.size() && p[pi] == t[ti]) {
            ++pi;
            ++ti;
        } else if (starAt != std::string::npos) {
            pi = starAt + 1;
            ti = ++resumeAt;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = sequenceLength(text, i);
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::size_t nextCharacter(std::string_view text, std::size_t at) { return at + sequenceLength(text, at); }

std::string withoutCharacters(std::string_view text, std::initializer_list<std::string_view> characters) {
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = text.substr(i, sequenceLength(text, i));
        bool dropped = false;
        for (std::string_view c : characters) dropped = dropped || c == character;
        if (!dropped) kept += character;
        i += character.size();
    }
    return kept;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i)) ++count;
    return count;
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

}  // namespace pelto::base
