#pragma once

#include "base/Ini.h"
#include "state/GameState.h"
#include "state/ScreenLook.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pelto::state {

// The fields of the game state and of the screen's look that a suspended
// game keeps, record by record, one row per member in the order the record
// declares them. Every member has its row: a member the game does not keep
// says why, and a member that is a record of its own names where that record
// goes. A test counts each record's members against its list, so a field
// added to a record and forgotten here fails the tests instead of being lost
// on the next resume.

// A member that is not kept, and why: it belongs to the program (folders,
// settings) or to the mouse, or is empty at every save point.
struct NotSaved {
    std::string_view why;
};
// A member that is a record with a list of its own: the class, the
// students, the schools, a student's face.
struct OwnList {
    std::string_view where;
};
// A key the file keeps for no member, and why: it is written as `value`
// and, read back, only held to the row's bounds, so the files of games
// already saved and of games saved now are alike. Such a row stands where
// its member stood and is not counted as one.
struct FileOnly {
    std::string_view value;
    std::string_view why;
};

// A member of lines (the scroller's) keeps each line as a text of its own,
// under the row's key numbered from 1: "Line1".."Line6".
template <class Record>
struct SavedField {
    std::string_view key;
    std::variant<int Record::*, bool Record::*, float Record::*, base::Fixed Record::*, std::string Record::*,
                 ScreenLook::Lines Record::*, NotSaved, OwnList, FileOnly>
        member;
    // The bounds a number read back must keep, what a game can reach:
    // whatever lies beyond them is not a value the game wrote, and refused.
    double low = 0;
    double high = 0;
};

std::span<const SavedField<GameState>> gameFields();
std::span<const SavedField<ClassState>> classFields();
std::span<const SavedField<Student>> studentFields();
std::span<const SavedField<FaceParts>> faceFields();
std::span<const SavedField<HighSchool>> schoolFields();
std::span<const SavedField<ScreenLook>> lookFields();

// Texts are kept in double quotes, so blanks around them survive the file;
// a value without its quotes is not a text that was written.
std::string inQuotes(std::string_view text);
std::optional<std::string> outOfQuotes(const std::string& value);

// Sets a value and checks that it reads back as it was set (a value too
// long for the file would come back cut). False, with the section and key
// in `problem`, when it does not.
bool putValue(base::IniFile& file, std::string_view section, std::string_view key, std::string_view value,
              std::string& problem);

// Writes every kept field of the state into the sections "GAME", "CLASS",
// "STUDENT1".."STUDENT6" and "SCHOOL1".."SCHOOL5". Texts are written in
// double quotes, so blanks around them survive the file. False (problem
// set) when a value would not read back as it is.
bool writeSavedFields(base::IniFile& file, const GameState& game, std::string& problem);

// Reads every kept field from such a file into game; the members not kept
// are left as they are. False with the reason (one line the player reads)
// when a key is missing or a value does not read or lies out of bounds;
// game may then be half filled.
bool readSavedFields(const base::IniFile& file, GameState& game, std::string& problem);

// The same for the screen's look, in the section "SCREEN".
bool writeScreenLook(base::IniFile& file, const ScreenLook& look, std::string& problem);
bool readScreenLook(const base::IniFile& file, ScreenLook& look, std::string& problem);

}  // namespace pelto::state
