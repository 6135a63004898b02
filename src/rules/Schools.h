#pragma once

#include "base/Fixed.h"
#include "state/HighSchool.h"
#include "state/Student.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::rules {

// Builds the five HighSchool rows for a difficulty 0..2 (start-up): what
// each school asks of a student, the bonus a pass brings and the rate of the
// perfect bonus.
void MakeSchoolTable(int Difficulty);
// Row i of that table as the start-up builds it (the exam's intelligence
// requirement then grows day by day).
state::HighSchool SchoolRow(int i, int Difficulty);

// The career choice on the morning of SinroDay: the player picks a school for
// each student in turn and then keeps the six or picks again; only then does
// each student answer by his intelligence, and the answer moves his attitude
// and motivation.
void Main04SelectSinro();

// An answer band holds the IQ values above the previous band's bound up to
// and including its own; the first band takes everything below it too, the
// last one (bound Fixed::max()) everything above.
struct AnswerBand {
    base::Fixed upTo;
    const char* answer;
};
// The answer bands of the school named so, lowest first; empty for a name
// that is not one of the five schools.
const std::vector<AnswerBand>& SinroBands(std::string_view schoolName);

// What a student with this IQ answers when sent to the named school; "" for
// a name that is not one of the five schools.
std::string SinroAnswer(std::string_view schoolName, base::Fixed IQ);
// How each answer moves the student's attitude and motivation: each by a
// whole amount drawn from..to, lowered or raised, worst answer first.
// Keenness lifts attitude only so far: after やってやる a student above 110
// comes down to it.
struct SinroRange {
    int from;
    int to;
};
struct SinroEffect {
    const char* answer;
    bool lowers;
    SinroRange attitude;
    SinroRange motivation;
    int attitudeCap;
};
inline constexpr int kNoCap = 0;
inline constexpr std::array<SinroEffect, 7> kSinroEffects = {{
    {"ふざけんな",   true,  {1, 10}, {1, 8},  kNoCap},
    {"自信がない",   true,  {1, 2},  {1, 2},  kNoCap},
    {"うーむ",       false, {1, 3},  {0, 2},  kNoCap},
    {"わかりました", false, {1, 3},  {1, 2},  kNoCap},
    {"いいねぇ",     false, {1, 3},  {1, 2},  kNoCap},
    {"楽勝だ",       false, {2, 6},  {1, 3},  kNoCap},
    {"やってやる",   false, {3, 25}, {3, 10}, 110},
}};
// The row of an answer; nullptr for a text that is none.
const SinroEffect* SinroEffectOf(std::string_view answer);
// Moves the student's attitude and motivation by his answer's row.
void ApplySinroAnswer(state::Student& student, std::string_view answer);

// The school a student is going for, the one reading of Koukou for the
// exam, his desk and the final page alike: nothing while Koukou is blank (no
// choice made yet); otherwise Koukou as a whole number ("02", "+2" and " 3"
// name schools 2, 2 and 3), and a number that is no index 0..4 ("x", "5",
// "-1": a class file may say anything) the default school, which is also
// the one a student without a school sits the exam for.
inline constexpr int kDefaultSchool = 0;
std::optional<int> ChosenSchool(const state::Student& student);
// The same read from a student's Koukou text.
std::optional<int> ChosenSchool(std::string_view koukou);
// The school he sits the exam for.
int SchoolIndexOf(const state::Student& student);

}  // namespace pelto::rules
