#pragma once

#include "base/Fixed.h"
#include "state/HighSchool.h"
#include "state/Student.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelto::rules {

// Builds the five HighSchool rows for a difficulty 0..2 (start-up): what
// each school asks of a student, the bonus a pass brings and the rate of the
// perfect bonus.
void MakeSchoolTable(int Difficulty);
// Row i of that table as the start-up builds it (the exam's intelligence
// requirement then grows day by day).
state::HighSchool SchoolRow(int i, int Difficulty);

// The career choice on the morning of SinroDay: the player picks a school for
// each student in turn; each answers by his intelligence, and the answer
// moves his attitude and motivation.
void Main04SelectSinro();

// What a student with this IQ answers when sent to the named school; "" for
// a name that is not one of the five schools.
std::string SinroAnswer(std::string_view schoolName, base::Fixed IQ);
// How the answer moves the student's attitude and motivation (random amounts).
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
