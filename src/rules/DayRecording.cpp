/*
 * Appends snapshots of the class to the game's day records, copying the students' values as they
 * stand at the call, so later changes don't reach a recorded day.
 */
#include "rules/DayRecording.h"

#include "state/GameState.h"
#include "rules/Schools.h"

namespace pelto::rules {
namespace {

// Leaves Present and LateMinutes at the record's defaults for the caller to fill.
state::DayRecord classNow(int day, int scoreGain) {
    const state::GameState& g = state::state();
    state::DayRecord record;
    record.Day = day;
    record.ScoreGain = scoreGain;
    for (std::size_t i = 0; i < record.Students.size(); ++i) {
        const state::Student& s = g.Students[i];
        state::StudentDay& d = record.Students[i];
        d.IQ = s.IQ;
        d.Attitude = s.Attitude;
        d.Motivation = s.Motivation;
        // With no school chosen, ReqIQ keeps its default.
        if (std::optional<int> k = ChosenSchool(s)) d.ReqIQ = g.Schools[static_cast<std::size_t>(*k)].ReqIQ;
    }
    return record;
}

}  // namespace

void RecordDayEnd(int day, int scoreGain, const std::array<bool, state::kStudentCount>& came) {
    state::DayRecord record = classNow(day, scoreGain);
    for (std::size_t i = 0; i < record.Students.size(); ++i) {
        record.Students[i].Present = came[i];
        // An absent student gets 0, whatever his LateMinutes still holds.
        record.Students[i].LateMinutes = came[i] ? state::state().Students[i].LateMinutes : 0;
    }
    state::state().Records.Days.push_back(record);
}

// Day 0 sets this entry apart from school days, which count from 1.
void RecordBeforeExam() { state::state().Records.Days.push_back(classNow(0, 0)); }

}  // namespace pelto::rules
