#pragma once

#include "state/Student.h"

#include <array>

namespace pelto::rules {

// The day records of the game in progress (state::state().Records), taken
// for the progress charts of the final screen.

// The end of school day `day` (1 the first), after the day end's changes:
// every student's values and his school's requirement, whether he came
// that morning (`came`: who was in the room before the day end sent
// everybody home) and how late, and the day's score.
void RecordDayEnd(int day, int scoreGain, const std::array<bool, state::kStudentCount>& came);

// The exam day before the exam: the values and requirements the exam will
// see (no morning, so nobody counts as away or late, and no day score).
void RecordBeforeExam();

}  // namespace pelto::rules
