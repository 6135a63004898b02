#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pelto::sound {

// How each recording is pronounced, in kana, by the recording's name (its
// file name without ".wav"): the speech engine reads kana well but not
// kanji, and it reads the particle は as "ha", so every line is written
// here as it sounds ("こんにちは" -> "こんにちわ").
using Readings = std::map<std::string, std::string>;

// Parses "name<TAB>reading" lines; blank lines and lines starting with "#"
// are skipped. A line without a tab, a repeated name or a reading that is
// not plain kana gives nothing, with the line's number in `error`.
std::optional<Readings> parseReadings(std::string_view text, std::string& error);
std::optional<Readings> readReadings(const std::filesystem::path& file, std::string& error);

// True when the text is only hiragana, katakana, the long mark, the
// Japanese comma and full stop (pauses) and spaces: all the engine is ever
// given, so no text can reach it as an option or a command.
bool isPlainKana(std::string_view text);

// The recording's name a file name stands for ("はい.wav" -> "はい").
std::string recordingName(std::string_view voiceFile);

}  // namespace pelto::sound
