#pragma once

#include "core/Fixed.h"

#include <array>
#include <string>

namespace pelto::core {

// The game's whole state: one class, six students, five high schools, the
// settings and a few common values. There is one game at a time and no saved
// game; every part of the program reads and writes these records directly.

struct ClassState {
    int DaysLeft = 0;       // school days not yet played; 0 at the top of the day loop = exam day
    int Days = 0;           // 4..7 during play
    int SinroDay = 0;       // the DaysLeft on whose morning the career choice happens
    int DayMinutes = 0;     // always 120
    int MinutesLeft = 0;    // may become negative
    int ClockHours = 0;     // display copies of MinutesLeft
    int ClockMinutes = 0;
    Fixed MorningTotal;
    Fixed EveningTotal;
    Fixed Score;
    int Level = 0;          // 1..17 once the game is over
    Fixed KochoMood;        // the principal's mood
    int Difficulty = 0;     // 0 初級, 1 中級, 2 上級
    std::string ClassName;  // "ランダム" marks a random class
    std::string GraduationDay;
};

struct FaceParts {
    int Rinkaku = 0;  // outline type
    int Kami = 0;     // hair type
    int Mayu = 0;     // eyebrow type
    int MayuPose = 0; // eyebrow row 0..3
    int Hana = 0;     // nose type
    int Me = 0;       // eye type
    int MePose = 0;   // eye row 0..3
    int Kuchi = 0;    // mouth type
    int KuchiPose = 0;// mouth row 0..3
    int HanaY = 0;
    int MeY = 0;
    int KuchiY = 0;
    int MayuY = 0;
    int KamiY = 0;
    int MeX = 0;      // each eye moves this far outward
    int MayuX = 0;
    int Megane = 0;   // glasses type, 0 = none
    int MeganeY = 0;
    int Etc = 0;      // extra part type, 0 = none
    int EtcX = 0;
    int EtcY = 0;
    float FrameTime = 0.0f;  // seconds this face stays as an animation frame

    friend bool operator==(const FaceParts&, const FaceParts&) = default;
};

struct Student {
    std::string Name;
    Fixed IQ;              // 0 and up
    Fixed Attitude;        // 0..200
    std::string AttitudeWord;
    Fixed Motivation;      // 0..150
    int TestScore = 0;     // 0..100
    std::string Koukou;    // chosen school index "0".."4", or empty
    int Goukaku = 0;       // 1 passed
    bool Examined = false;
    std::string Msg;       // the balloon text; empty = no balloon
    std::string MsgShown;  // the balloon text last drawn
    int Voice = 0;         // pitch offset of the recorded voice
    std::string Kuse;      // habit
    bool Present = false;
    int LateMinutes = 0;
    FaceParts Face;
    bool Hover = false;
    int Yusuri = 0;        // leg-shaking offset 0 or 1
    bool Greeted = false;
    std::string LastWord;
};

struct HighSchool {
    std::string Name;
    Fixed ReqIQ;
    Fixed ReqAttitude;
    Fixed ReqMotivation;
    int PassBonus = 0;
    float PerfectRate = 0.0f;
};

struct Settings {
    std::string Wait;
    std::string Version;
    std::string Volume;
    bool FullScreen = false;
};

inline constexpr int kStudentCount = 6;
inline constexpr int kSchoolCount = 5;

inline const std::array<std::string, kSchoolCount> SchoolNames = {
    "極悪高校", "今一高校", "月並高校", "名門高校", "一流高校",
};

struct GameState {
    ClassState Class;
    std::array<Student, kStudentCount> Students;
    std::array<HighSchool, kSchoolCount> Schools;
    struct Settings Settings;

    bool KochoPresent = false;
    float DisplaySpeed = 0.0f;  // 0 高速, 1 中速, 2 低速
    int ActivityMinutes = 0;
    std::string AppPath;        // the program folder, ending with "/"
    std::string LogPath;        // AppPath + "Pelto-Log/"
    std::string SettingsFile;   // AppPath + "Pelto.ini"
    std::string SelectedCommand;
    std::string ClassFile;      // file name of the chosen class, without folder
};

// The one game state of the program. Tests call resetState() to start from
// a fresh program.
GameState& state();
void resetState();

// The class total: Σ Attitude + IQ + Motivation over all six students,
// absent ones included.
Fixed GetTotal();

// Keeps a student's values inside their bounds. The classroom view calls it
// before it draws a student, so between a change and the next redraw a value
// may lie outside.
void ClampStudent(int index);

// The start menu's reset point: the six students cleared to empty records.
void clearStudents();

}  // namespace pelto::core
