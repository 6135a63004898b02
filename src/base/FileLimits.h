#pragma once

#include "base/Files.h"

namespace pelto::base {

// The most the program reads of each file a player can touch: about four
// times the largest the game itself can write, so that no file the game made
// is ever refused, while a link to /dev/zero or a file grown by mistake is
// refused at once instead of filling the memory.
//
// The facts they come from: a value is read back through 254 bytes, so an
// entry line ("key=value" and CR LF, the longest key some 30 bytes) holds at
// most about 290 bytes. A class file has about 170 keys, some 50 KB at the
// most (the shipped classes are 1.4 KB). A suspended game holds the class
// with its day records (about 55 KB at the most), some 80 fields of its own
// (about 24 KB) and the generator's state (6.7 KB): under 90 KB. A line of
// the history's list (score, level, class name, time) is at most about 300
// bytes, 43 as the game writes them for the shipped classes; a game in the
// history's data file is a class record with its day records, 3 KB as the
// game writes them, about 55 KB at the most. The settings file has five keys.
inline constexpr ReadLimit kClassFileLimit{256 * 1024, "a class file"};
inline constexpr ReadLimit kSaveLimit{512 * 1024, "a suspended game"};
// The two history files grow by one game at each end of a game, so their
// limits count games: the list holds some 13,000 games of the longest lines
// (some 90,000 of the usual ones), the data file some 10,000 games as the
// game records them (some 580 of the largest records).
inline constexpr ReadLimit kLogListLimit{4 * 1024 * 1024, "the history's list"};
inline constexpr ReadLimit kLogDataLimit{32 * 1024 * 1024, "the history's data"};
inline constexpr ReadLimit kSettingsLimit{8 * 1024, "the settings file"};

}  // namespace pelto::base
