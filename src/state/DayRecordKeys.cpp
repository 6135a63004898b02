/*
 * Stores the day records of a game as comma-separated lists, one value per day, and reads them
 * back. One table pairs each student key with its writer and reader, so both directions go through
 * the same keys in the same order. When reading, the list of days fixes how many values the other
 * lists must hold, and the first problem ends the reading, so the caller gets either complete
 * records or a problem text.
 */
#include "state/DayRecordKeys.h"

#include "base/RowText.h"

#include <optional>
#include <string_view>

namespace pelto::state {
namespace {

constexpr std::string_view kDayKey = "推移日";
constexpr std::string_view kScoreKey = "推移得点";

// Parses as fixed-point and refuses a fraction: at 10000 units to one, "35.5" is 355000 units,
// which leaves 5000 over.
std::optional<int> wholeNumber(std::string_view text) {
    std::optional<base::Fixed> value = base::Fixed::parse(text);
    if (!value || value->units() % base::Fixed::kScale != 0) return std::nullopt;
    return static_cast<int>(value->truncToInt());
}

std::string flagText(bool on) { return on ? "1" : "0"; }

// One list per student and value: its key (before the student's number)
// and how a day's value is written and read back.
struct StudentList {
    std::string_view key;
    std::string (*write)(const StudentDay&);
    // Returns false, with the day's field untouched, when the text is refused.
    bool (*read)(std::string_view, StudentDay&);
};

// The field is a template argument, not a captured value, so each instance is a plain function
// that fits the table's pointers.
template <base::Fixed StudentDay::*field>
std::string writeFixed(const StudentDay& d) {
    return (d.*field).toString();
}

template <base::Fixed StudentDay::*field>
bool readFixed(std::string_view text, StudentDay& d) {
    std::optional<base::Fixed> value = base::Fixed::parse(text);
    if (value) d.*field = *value;
    return value.has_value();
}

constexpr StudentList kStudentLists[] = {
    {"推移知能", writeFixed<&StudentDay::IQ>, readFixed<&StudentDay::IQ>},
    {"推移態度", writeFixed<&StudentDay::Attitude>, readFixed<&StudentDay::Attitude>},
    {"推移意欲", writeFixed<&StudentDay::Motivation>, readFixed<&StudentDay::Motivation>},
    {"推移出席", [](const StudentDay& d) { return flagText(d.Present); },
     [](std::string_view text, StudentDay& d) {
         std::optional<int> flag = wholeNumber(text);
         // Only 0 and 1 count as a flag; a 2 is refused like text that is no number.
         if (flag && (*flag == 0 || *flag == 1)) d.Present = *flag == 1;
         return flag && (*flag == 0 || *flag == 1);
     }},
    {"推移遅刻", [](const StudentDay& d) { return std::to_string(d.LateMinutes); },
     [](std::string_view text, StudentDay& d) {
         std::optional<int> minutes = wholeNumber(text);
         if (minutes) d.LateMinutes = *minutes;
         return minutes.has_value();
     }},
    {"推移要求", writeFixed<&StudentDay::ReqIQ>, readFixed<&StudentDay::ReqIQ>},
};

template <class F>
std::string joined(const DayRecords& records, F&& valueOf) {
    // No days give an empty text, which GetDayRecords takes as nothing recorded.
    std::string text;
    for (const DayRecord& day : records.Days) {
        if (!text.empty()) text += ',';
        text += valueOf(day);
    }
    return text;
}

// Students are counted from 0 here but from 1 in the file: student 0 has the key 推移知能1.
std::string studentKey(const StudentList& list, int student) {
    return std::string(list.key) + std::to_string(student + 1);
}

// Reads one list into the records, one value per day; the problem when it
// does not hold one number for every day.
template <class F>
std::string readList(const base::IniFile& ini, const std::string& section, const std::string& key, DayRecords& records,
                     F&& store) {
    const std::vector<std::string> values = base::splitAt(ini.get(section, key), ',');
    // The sizes must agree before the loop, which uses one index for both the values and the days.
    if (values.size() != records.Days.size()) {
        return "「" + key + "」の値が" + std::to_string(records.Days.size()) + "日分ではありません";
    }
    for (std::size_t d = 0; d < values.size(); ++d) {
        // Values before the refused one are already stored, so after a problem the records are
        // only partly filled.
        if (!store(values[d], records.Days[d])) return "「" + key + "」の値「" + values[d] + "」が数値ではありません";
    }
    return {};
}

}  // namespace

bool PutDayRecords(base::IniFile& ini, const std::string& section, const DayRecords& records) {
    bool allSet = ini.set(section, kDayKey, joined(records, [](const DayRecord& d) { return std::to_string(d.Day); }));
    // The short circuit stops at the first refused key; keys set earlier stay in ini, so the
    // caller has to heed a false result before saving.
    allSet = allSet &&
             ini.set(section, kScoreKey, joined(records, [](const DayRecord& d) { return std::to_string(d.ScoreGain); }));
    for (int i = 0; i < kStudentCount; ++i) {
        for (const StudentList& list : kStudentLists) {
            allSet = allSet && ini.set(section, studentKey(list, i), joined(records, [&](const DayRecord& d) {
                                           return list.write(d.Students[static_cast<std::size_t>(i)]);
                                       }));
        }
    }
    return allSet;
}

DayRecordsRead GetDayRecords(const base::IniFile& ini, const std::string& section) {
    DayRecordsRead read;
    const std::string days = ini.get(section, kDayKey);
    // Having no list of days is not a problem: the result goes back as it was default-made.
    if (days.empty()) return read;

    DayRecords records;
    // The days text alone sets the size: "3,2,1" makes three days.
    records.Days.resize(base::splitAt(days, ',').size());
    auto storeWhole = [](int DayRecord::*field) {
        // The member pointer is captured by value because the returned lambda outlives this call.
        return [field](std::string_view text, DayRecord& d) {
            std::optional<int> value = wholeNumber(text);
            if (value) d.*field = *value;
            return value.has_value();
        };
    };
    read.problem = readList(ini, section, std::string(kDayKey), records, storeWhole(&DayRecord::Day));
    if (read.problem.empty()) {
        read.problem = readList(ini, section, std::string(kScoreKey), records, storeWhole(&DayRecord::ScoreGain));
    }
    for (int i = 0; i < kStudentCount && read.problem.empty(); ++i) {
        for (const StudentList& list : kStudentLists) {
            read.problem = readList(ini, section, studentKey(list, i), records, [&](std::string_view text, DayRecord& d) {
                return list.read(text, d.Students[static_cast<std::size_t>(i)]);
            });
            // This leaves only the inner loop; the outer condition then sees the problem and ends
            // as well.
            if (!read.problem.empty()) break;
        }
    }
    if (read.problem.empty()) read.records = std::move(records);
    return read;
}

}  // namespace pelto::state
