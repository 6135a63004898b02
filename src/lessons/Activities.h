#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pelto::lessons {

// The activity bar's command words, in the order of its buttons: the word a
// button picks and the day loop runs the activity by.
inline constexpr std::array<std::string_view, 8> kActivityWords = {
    "授業", "本", "語る", "プリント", "テスト", "面接", "休憩", "その他",
};
// The buttons by their activities, for kActivityWords[bar::ReadBook].
namespace bar {
enum Button : std::size_t { Kokuban, ReadBook, Kataru, Print, Test, Mensetsu, RestTime, Etc };
}  // namespace bar

// The activities of the school day, one per button of the activity bar but
// the last: "その他" acts on the whole game, not on the class, and the day
// cycle runs it (days::StudyEtc). Each asks the player its questions, applies
// its rules to the six students and returns the minutes it used, 0 when the
// player cancelled before anything happened. They change the students and
// ActivityMinutes, never DaysLeft or MinutesLeft.

int StudyKokuban();    // "授業" (also "黒板"): the blackboard lesson, 25 minutes
int StudyReadBook();   // "本": reading, 20 minutes
int StudyKataru();     // "語る": a talk to the class, 20 minutes
int StudyPrint();      // "プリント": handouts, 10 minutes a sheet
int StudyTest();       // "テスト": a mock exam, 10 minutes for one student, 40 for all
int StudyMensetsu();   // "面接": an interview, 10 minutes
int StudyRestTime();   // "休憩": a break of 5 to 20 minutes

}  // namespace pelto::lessons
