#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::base {

// Texts are UTF-8 in memory. The game compares commands, keys, names and file
// names ignoring letter case: ASCII letters and the full-width Latin letters
// (Ａ..Ｚ, ａ..ｚ) fold; kana and kanji compare as they are.
std::string foldCase(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Wildcard match of the whole text, "*" standing for any run of characters
// (also none), letter case ignored: "*ありがとう*" matches any text holding
// ありがとう.
bool matchesPattern(std::string_view text, std::string_view pattern);

// The characters of a UTF-8 text, one string each. A character is what the
// player sees as one letter: one code point (the game's texts hold no
// combining marks). Invalid bytes count as one character each.
std::vector<std::string> splitCharacters(std::string_view text);
std::size_t characterCount(std::string_view text);
// Where the character that starts at byte `at` ends: a walk over a text
// without a string per character, for texts of any length.
std::size_t nextCharacter(std::string_view text, std::size_t at);

// The text with every character that is one of `characters` left out.
std::string withoutCharacters(std::string_view text, std::initializer_list<std::string_view> characters);

// Removes leading and trailing blanks (spaces and tabs).
std::string_view trimBlanks(std::string_view text);

}  // namespace pelto::base
