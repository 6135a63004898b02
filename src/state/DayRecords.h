#pragma once

#include "base/Fixed.h"
#include "state/Student.h"

#include <array>
#include <vector>

namespace pelto::state {

// How one student stood when a record was taken.
struct StudentDay {
    base::Fixed IQ;
    base::Fixed Attitude;
    base::Fixed Motivation;
    bool Present = true;   // he came that morning
    int LateMinutes = 0;   // minutes after the bell he came; 0 on time
    base::Fixed ReqIQ;           // the 知能 his chosen school asked that day; 0 before he had one

    friend bool operator==(const StudentDay&, const StudentDay&) = default;
};

// The class at the end of one school day, after the day end's changes, or
// on the exam day before the exam (Day 0; there is no morning then, so
// everybody counts as present and on time).
struct DayRecord {
    int Day = 0;        // the school day 1, 2, ...; 0 for the exam day
    int ScoreGain = 0;  // the day score: the class total's rounded gain, negative when it fell
    std::array<StudentDay, kStudentCount> Students{};

    friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

// The records of the game in progress, or of a recorded game, in the order
// they were taken: what the progress charts of the final screen show. A game
// recorded before the records were kept has none.
struct DayRecords {
    std::vector<DayRecord> Days;

    friend bool operator==(const DayRecords&, const DayRecords&) = default;
};

}  // namespace pelto::state
