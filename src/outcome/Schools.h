#pragma once

#include "core/Fixed.h"
#include "core/GameState.h"

#include <string>
#include <string_view>

namespace pelto::outcome {

// Builds the five HighSchool rows for a difficulty 0..2 (start-up): what
// each school asks of a student, the bonus a pass brings and the rate of the
// perfect bonus.
void MakeSchoolTable(int Difficulty);

// The career choice on the morning of SinroDay: the player picks a school for
// each student in turn; each answers by his intelligence, and the answer
// moves his attitude and motivation.
void Main04SelectSinro();

// What a student with this IQ answers when sent to the named school; "" for
// a name that is not one of the five schools.
std::string SinroAnswer(std::string_view schoolName, core::Fixed IQ);
// How the answer moves the student's attitude and motivation (random amounts).
void ApplySinroAnswer(core::Student& student, std::string_view answer);

// The school a student sits the exam for: Koukou as a number. A student with
// no school, or with a Koukou that is not an index 0..4 (a class file may say
// anything), sits the default school, which is what an empty Koukou reads as.
inline constexpr int kDefaultSchool = 0;
int SchoolIndexOf(const core::Student& student);

}  // namespace pelto::outcome
