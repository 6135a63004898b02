#include "rules/DayRecording.h"

#include "state/GameState.h"
#include "rules/Schools.h"

namespace pelto::outcome {
namespace {

core::DayRecord classNow(int day, int scoreGain) {
    const core::GameState& g = core::state();
    core::DayRecord record;
    record.Day = day;
    record.ScoreGain = scoreGain;
    for (std::size_t i = 0; i < record.Students.size(); ++i) {
        const core::Student& s = g.Students[i];
        core::StudentDay& d = record.Students[i];
        d.IQ = s.IQ;
        d.Attitude = s.Attitude;
        d.Motivation = s.Motivation;
        if (std::optional<int> k = ChosenSchool(s)) d.ReqIQ = g.Schools[static_cast<std::size_t>(*k)].ReqIQ;
    }
    return record;
}

}  // namespace

void RecordDayEnd(int day, int scoreGain, const std::array<bool, core::kStudentCount>& came) {
    core::DayRecord record = classNow(day, scoreGain);
    for (std::size_t i = 0; i < record.Students.size(); ++i) {
        record.Students[i].Present = came[i];
        record.Students[i].LateMinutes = came[i] ? core::state().Students[i].LateMinutes : 0;
    }
    core::state().Records.Days.push_back(record);
}

void RecordBeforeExam() { core::state().Records.Days.push_back(classNow(0, 0)); }

}  // namespace pelto::outcome
