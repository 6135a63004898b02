#include "rules/PlayHistory.h"

#include "state/ClassState.h"
#include "state/DayRecordKeys.h"
#include "state/GameState.h"
#include "base/FileLimits.h"
#include "base/Ini.h"
#include "base/Numbers.h"
#include "state/ClassFile.h"
#include "base/RowText.h"
#include "platform/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace pelto::rules {

using base::zeroPadded;

namespace {

namespace fs = std::filesystem;
using platform::LocalDateTime;

// 2004/05/06 07:08:09
std::string stampText(const LocalDateTime& t) {
    return zeroPadded(t.year, 4) + "/" + zeroPadded(t.month, 2) + "/" + zeroPadded(t.day, 2) + " " +
           zeroPadded(t.hour, 2) + ":" + zeroPadded(t.minute, 2) + ":" + zeroPadded(t.second, 2);
}

// 2004年05月06日 07時08分09秒
std::string graduationText(const LocalDateTime& t) {
    return zeroPadded(t.year, 4) + "年" + zeroPadded(t.month, 2) + "月" + zeroPadded(t.day, 2) + "日 " +
           zeroPadded(t.hour, 2) + "時" + zeroPadded(t.minute, 2) + "分" + zeroPadded(t.second, 2) + "秒";
}

// The class name as the list line and the ranking can hold it: a "," would
// start a new field of the line, a "|" a new column of the ranking grid (the
// grid has no escaping), and a line break a new line.
std::string listSafeName(std::string_view name) {
    std::string safe;
    for (char c : name) {
        if (c == ',') {
            safe += "，";
        } else if (c == '|') {
            safe += "｜";
        } else if (c == '\r' || c == '\n') {
            safe += ' ';
        } else {
            safe += c;
        }
    }
    return safe;
}

// The time of recording, with " (2)", " (3)" ... when games recorded in the
// same second already hold it in the list or the data file.
std::string uniqueStamp(const std::string& time) {
    std::vector<std::string> usedInList;
    for (const std::string& line : ReadLogList(LogListFile())) usedInList.push_back(SplitLogLine(line).stamp);
    const base::IniFile data(LogDataFile(), base::kLogDataLimit);
    auto taken = [&](const std::string& stamp) {
        return std::find(usedInList.begin(), usedInList.end(), stamp) != usedInList.end() ||
               !data.get(stamp + "DATA", "保存").empty();
    };
    std::string stamp = time;
    for (int n = 2; taken(stamp); ++n) stamp = time + " (" + std::to_string(n) + ")";
    return stamp;
}

// Appends one line (CR LF) to a text file in the file's own encoding. The
// whole file is rewritten atomically, so a failure leaves the old list whole;
// a file that exists but cannot be read is never written over.
bool appendLine(const std::string& file, const std::string& line) {
    const fs::path path = base::resolveFileName(file);
    std::string bytes;
    base::TextEncoding encoding = base::TextEncoding::Cp932;
    if (base::FileExists(path)) {
        std::optional<std::string> existing = base::readFileBytes(path, base::kLogListLimit);
        if (!existing) return false;
        bytes = std::move(*existing);
        encoding = base::decodeText(bytes).encoding;
    }
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    const std::string added = line + "\r\n";
    if (encoding != base::TextEncoding::Cp932) {
        bytes += added;
    } else if (std::optional<std::string> cp932 = base::utf8ToCp932(added);
               cp932 && base::decodeText(bytes + *cp932).encoding == base::TextEncoding::Cp932) {
        bytes += *cp932;
    } else {
        // A name CP932 cannot hold, or whose bytes would make the list read
        // as UTF-8: the whole list moves to UTF-8 with a byte order mark.
        bytes = base::encodeText(base::decodeText(bytes).text + added, base::TextEncoding::Utf8Bom).bytes;
    }
    return base::writeFileAtomically(path, bytes);
}

}  // namespace

RecordedGameReading LoadRecordedGame(std::string_view rankingRow) {
    std::vector<std::string> fields = base::splitFields(rankingRow);
    fields.resize(5);
    state::ClassReading read = state::ReadClassFile(LogDataFile(), fields[2]);
    RecordedGameReading recorded{{std::move(read.data), {}}, {}};
    state::ClassState& c = recorded.game.data.Class;
    c.Score = base::Fixed::fromDouble(base::readNumber(fields[3]));
    c.Level = base::readWholeNumber(fields[4]);
    if (!read.result.ok) {
        recorded.problem = read.result.message();
        return recorded;
    }
    state::DayRecordsRead days = state::GetDayRecords(base::IniFile(LogDataFile(), base::kLogDataLimit), fields[2] + "DATA");
    recorded.game.records = std::move(days.records);
    if (!days.problem.empty()) {
        recorded.problem = "記録「" + fields[2] + "」の日ごとの記録は使えません：" + days.problem + "。";
    }
    return recorded;
}

std::string LogListFile() { return (fs::path(state::state().LogPath) / "LogList.ini").string(); }

std::string LogDataFile() { return (fs::path(state::state().LogPath) / "LogData.ini").string(); }

std::string SaveLog() {
    state::GameState& g = state::state();
    const LocalDateTime now = platform::clock().localTime();
    g.Class.GraduationDay = graduationText(now);
    if (!HistoryKept()) return "";

    std::error_code ignored;  // a folder that cannot be made shows as a failed write below
    fs::create_directories(g.LogPath, ignored);
    const std::string stamp = uniqueStamp(stampText(now));
    // The data first: a list line is only ever written for a game whose data
    // can be opened again.
    base::IniFile data(LogDataFile(), base::kLogDataLimit);
    if (!state::PutClassData(data, stamp, state::gameClass()) || !state::PutDayRecords(data, stamp + "DATA", g.Records) || !data.save()) {
        return "";
    }
    const LogEntry entry{zeroPadded(g.Class.Score.roundToInt(), 7), zeroPadded(g.Class.Level, 2),
                         listSafeName(g.Class.ClassName), stamp};
    if (!appendLine(LogListFile(), LogListLine(entry))) return "";
    return stamp;
}

bool HistoryKept() { return !state::state().LogPath.empty(); }

LogEntry SplitLogLine(std::string_view line) {
    LogEntry entry;
    std::size_t first = line.find(',');
    entry.score = line.substr(0, first);
    if (first == std::string_view::npos) return entry;
    std::size_t second = line.find(',', first + 1);
    entry.level = line.substr(first + 1, second - first - 1);
    if (second == std::string_view::npos) return entry;
    std::size_t last = line.rfind(',');
    if (last == second) {
        entry.className = line.substr(second + 1);
        return entry;
    }
    entry.className = line.substr(second + 1, last - second - 1);
    entry.stamp = line.substr(last + 1);
    return entry;
}

std::string LogListLine(const LogEntry& entry) {
    return entry.score + "," + entry.level + "," + entry.className + "," + entry.stamp;
}

std::vector<std::string> ReadLogList(const std::string& file) {
    std::vector<std::string> lines;
    std::optional<std::string> bytes = base::readFileBytes(base::resolveFileName(file), base::kLogListLimit);
    if (!bytes) return lines;
    const std::string text = base::decodeText(*bytes).text;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!base::trimBlanks(line).empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> RankLogLines(std::vector<std::string> lines) {
    std::vector<std::pair<std::string, std::string>> keyed;  // folded text, line
    keyed.reserve(lines.size());
    for (std::string& line : lines) keyed.emplace_back(base::foldCase(line), std::move(line));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ranked;
    ranked.reserve(keyed.size());
    for (auto& [key, line] : keyed) ranked.push_back(std::move(line));
    return ranked;
}

std::string RecordedDifficulty(const base::IniFile& data, const std::string& stamp) {
    const std::string recorded = data.get(stamp + "DATA", "レベル");
    if (!base::isNumber(recorded)) return "";
    const int d = base::readWholeNumber(recorded);
    if (d < 0 || d >= state::kDifficultyCount) return "";
    return state::kDifficultyNames[static_cast<std::size_t>(d)];
}

BestGames::BestGames(const std::vector<std::string>& lines) {
    for (const std::string& line : RankLogLines(lines)) {
        LogEntry e = SplitLogLine(line);
        // A hand-edited line whose score or level is no number ranks above
        // every game, but is none.
        if (e.className.empty() || !base::isNumber(e.score) || !base::isNumber(e.level)) continue;
        best_.try_emplace(listSafeName(e.className), std::move(e));
    }
}

const LogEntry* BestGames::of(std::string_view className) const {
    const auto found = best_.find(listSafeName(className));
    return found == best_.end() ? nullptr : &found->second;
}

std::vector<std::string> RankingRows(const std::vector<std::string>& lines, const base::IniFile& data) {
    std::vector<std::string> rows = {"順位|クラス名|日付|得点|レベル|難易度"};
    int rank = 0;
    for (const std::string& line : RankLogLines(lines)) {
        LogEntry e = SplitLogLine(line);
        rows.push_back(std::to_string(++rank) + "|" + listSafeName(e.className) + "|" + e.stamp + "|" + e.score +
                       "|" + e.level + "|" + RecordedDifficulty(data, e.stamp));
    }
    return rows;
}

}  // namespace pelto::rules
