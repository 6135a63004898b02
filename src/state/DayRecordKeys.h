#pragma once

#include "state/DayRecords.h"
#include "base/Ini.h"

#include <string>

namespace pelto::state {

// The day records as keys of one INI section (the play history puts them in
// the game's "DATA" section, after the class keys): one key per list, each
// day's value in the order taken, joined by ",".
//   推移日      the day of each record: 1, 2, ... and 0 for the exam day
//   推移得点    each day's score
//   推移知能n, 推移態度n, 推移意欲n   student n's (1..6) values
//   推移出席n   1 he came that morning, 0 he did not
//   推移遅刻n   minutes late
//   推移要求n   the 知能 his chosen school asked, 0 before he chose one
// No records write every key empty, so a section written again (the
// suspended game's) keeps nothing of the records it held before.
bool PutDayRecords(base::IniFile& ini, const std::string& section, const DayRecords& records);

// What reading the keys gave. A section without them (a game recorded
// before the records were kept) has no records and no problem; lists that
// disagree in length or hold something that is not a number give no records
// and `problem` names the key.
struct DayRecordsRead {
    DayRecords records;
    std::string problem;
};
DayRecordsRead GetDayRecords(const base::IniFile& ini, const std::string& section);

}  // namespace pelto::state
