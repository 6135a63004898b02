#pragma once

#include "base/Files.h"
#include "base/Fixed.h"
#include "base/Ini.h"
#include "state/ClassState.h"
#include "state/FaceParts.h"
#include "state/Student.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pelto::state {

// A class file: section "DATA" with the class keys and sections "Number1" ..
// "Number6" with the students. The play history keeps whole games in the
// same format, every section name led by a prefix (the time of recording).

// The class folder, AppPath + "Pelto-Dat".
std::filesystem::path classFolder();

// The class files of the class folder ("*.ini"), ascending by file name: the
// rows of the class list in order. A missing folder gives an empty list.
std::vector<std::string> listClassFiles();

// What became of reading a class. A class whose 知能, 態度 or 意欲 is empty
// or not a number cannot be played: reading stopped at that value, and the
// class list shows the row as far as it was read. A file left unread (too
// large, not a regular file) cannot be played either. Starting or editing
// such a class shows message() instead.
// The longest text a class file may give for what a game keeps in its save
// (the class's and the students' names, habits, last words, schools), in
// UTF-8 bytes. The save holds a value of up to 254 bytes in quotes, and
// some of its lines put a name inside a sentence ("…が問題を起こした！"):
// a longer text would let a class play that could never be saved. Counted
// in UTF-8, which takes at least as many bytes as CP932 for any character,
// so it holds whichever encoding the save is written in. The class editor
// takes 20 characters, at most 80 bytes.
inline constexpr std::size_t kLongestClassText = 200;

struct ClassLoadResult {
    bool ok = true;
    bool fileMissing = false;
    std::optional<base::Unread> unread;  // why the file, which exists, was left unread
    std::string file;     // as given to GetClassData
    std::string section;  // "Number3", prefix included
    std::string key;      // "知能", "態度", "意欲", or a text's key
    std::string value;    // the value refused, maybe empty
    // What is wrong with `value`.
    enum class Fault { NotANumber, TooLong, OutOfRange } fault = Fault::NotANumber;

    std::string message() const;
};

// A class as a class file holds it: the class record and the six students.
struct ClassData {
    ClassState Class;
    std::array<Student, kStudentCount> Students;
};

// A class file read, and whether it can be played.
struct ClassReading {
    ClassData data;
    ClassLoadResult result;
};

// Reads the class file over `onto`: each value the file gives replaces that
// field, in the order of the file's keys; every other field keeps what onto
// had, and so do the fields after a value that is not a number, where
// reading stops. Nothing else is touched: the class list, the editor and
// the history each keep what they read. A class named "ランダム" gets new
// random names, values, voices and faces at every reading, drawn from the
// program's generator.
ClassReading ReadClassFile(const std::string& file, const std::string& prefix, ClassData onto = {});

// The game's reading: the class file over the game state's class record and
// six students.
ClassLoadResult GetClassData(const std::string& file, const std::string& prefix);

// The game state's class record and six students, as a class file holds them.
ClassData gameClass();

// Writes the game state's class record and six students into the file under
// the prefix, as one atomic save. False (the file left as it was) when it
// cannot.
bool SetClassData(const std::string& file, const std::string& prefix);
// The keys of a class set in a file held in memory, for a caller that adds
// keys of its own before saving; false when a key could not be set.
bool PutClassData(base::IniFile& ini, const std::string& prefix, const ClassData& data);

// One student value by its key, for the editor's grids: the text of 名前 and
// 癖, the fixed-point 知能, 態度 and 意欲, the whole number of 音声 and the
// face keys. Keys match ignoring letter case; any other key gives
// std::monostate.
using StudentValue = std::variant<std::monostate, std::string, base::Fixed, int>;
StudentValue GetStudentData(const Student& student, std::string_view key);

// The value as the grids and the files show it: "35.5", "-3", the text
// itself, or empty.
std::string studentValueText(const StudentValue& value);

// The field a student key names, for the editor's edits: one of the three
// abilities ("知能", "態度", "意欲") or one of the 18 face values (part types
// and offsets). nullptr for any other key; keys match ignoring letter case.
base::Fixed* abilityValue(state::Student& student, std::string_view key);
int* faceValue(state::FaceParts& face, std::string_view key);

// A face value as a class may hold it: whole, and within ±kFaceLimit.
int limitedFaceValue(double number);

}  // namespace pelto::state
