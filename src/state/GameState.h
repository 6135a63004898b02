#pragma once

#include "state/ClassState.h"
#include "state/DayRecords.h"
#include "base/Fixed.h"
#include "state/HighSchool.h"
#include "state/Settings.h"
#include "state/Student.h"

#include <array>
#include <optional>
#include <string>

namespace pelto::state {

// The game's whole state: one class, six students, five high schools, the
// settings and a few common values. There is one game at a time; every part
// of the program reads and writes these records directly. Each record has a
// header of its own, for the files that need only a face, a student or a
// school.
struct GameState {
    ClassState Class;
    std::array<Student, kStudentCount> Students;
    std::array<HighSchool, kSchoolCount> Schools;
    struct Settings Settings;
    DayRecords Records;  // how the class stood day by day, for the progress charts

    bool KochoPresent = false;
    float DisplaySpeed = 0.0f;  // 0 高速, 1 中速, 2 低速
    int ActivityMinutes = 0;
    std::string AppPath;        // the program folder, ending with "/"
    std::string LogPath;        // AppPath + "Pelto-Log/"
    std::string SettingsFile;   // AppPath + "Pelto.ini"
    std::string ClassFile;      // file name of the chosen class, without folder
    std::string ClassDigest;    // digestOf the class file's bytes when the game started
};

// The one game state of the program. Tests call resetState() to start from
// a fresh program.
GameState& state();
void resetState();

// The student at desk `index` (0..5); std::out_of_range for any other.
inline Student& studentAt(int index) { return state().Students.at(static_cast<std::size_t>(index)); }

// The class total: Σ Attitude + IQ + Motivation over all six students,
// absent ones included; of the game in play, or of another (a save).
base::Fixed GetTotal();
base::Fixed ClassTotal(const GameState& game);

// Keeps a student's values inside their bounds. The classroom view calls it
// before it draws a student, so between a change and the next redraw a value
// may lie outside.
void ClampStudent(int index);

// A student's record keeps what the classroom last showed of him, because
// the save file keeps it and a resumed game must look as it was left. The
// classroom window writes it only through these two; its drawing reads.
//
// As the window draws him (for WriteStudent just after the clamp, and for
// a hover or a click on his desk): the word for his attitude, and when he
// spoke a new phrase, the phrase (so a redraw does not speak it again) and
// the face his speech ended on.
struct SpokenPhrase {
    std::string phrase;
    FaceParts face;
};
void KeepShown(int index, const std::optional<SpokenPhrase>& spoken);
// The pose the classroom's idle animation left his face in, each posed
// part held to the rows its picture has.
void KeepIdlePose(int index, const FaceParts& face);

// The start menu's reset point: the six students cleared to empty records.
void clearStudents();

}  // namespace pelto::state
