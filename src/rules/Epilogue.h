#pragma once

#include <string>
#include <string_view>

namespace pelto::rules {

// After the results each student has a last word, by whether he passed and
// by his attitude; it becomes his LastWord for the final screen and the
// play history.
void Main06Epirogue();

// One student's answer in the epilogue (Goukaku 0 or 1; any other value
// gives none).
void EpilogueAnswer(int f);

// Student f says wkMsg: his balloon shows it, then the game pauses for as
// long as it takes to read (a tenth of a second per character, at least 0.2).
void StuMsg(int f, const std::string& wkMsg);

// The last word as the final screen draws it: ";" removed, then the words
// that need it re-broken into two lines (";" marks the break) or given their
// emphasis: "ふざけんじゃねぇ;へぼ先公" becomes "ふざけんじゃねぇ;へぼ先公!!".
std::string LastWordForDisplay(std::string_view lastWord);

}  // namespace pelto::rules
