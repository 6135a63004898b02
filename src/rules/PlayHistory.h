#pragma once

#include "base/Ini.h"
#include "state/FinishedGame.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::rules {

// The play history in LogPath: "LogList.ini", one line per finished game
// (score, level, class name and time of recording, separated by ","), which
// makes the ranking; and "LogData.ini", each game's whole state in the
// class-file format under the time of recording as section prefix.

// Records the finished game: sets GraduationDay to the time of recording,
// writes the state and its day records into the data file, then appends the
// list line. Returns
// the stamp the game was recorded under, or "" when something could not be
// written (the game goes on; what was there before is never lost).
//
// The stamp is the time "yyyy/mm/dd hh:mm:ss"; a second game recorded in the
// same second gets " (2)", a third " (3)" and so on after it, so no game's
// data is overwritten. A "," in the class name would split the list line
// into more than four fields, and a "|" the ranking row into more than five
// columns; the list line has them as the full-width "，" and "｜" instead,
// while the data file keeps the exact name.
std::string SaveLog();

// Whether this run keeps a play history at all: the game does, the
// simulator only when asked (with no history folder SaveLog writes nothing,
// and a game not recorded so loses nothing).
bool HistoryKept();

// One line of the list file.
struct LogEntry {
    std::string score;  // "0012345"
    std::string level;  // "09"
    std::string className;
    std::string stamp;  // the data file's section prefix
};

// Splits a list line. A line with fewer than four fields gives empty fields;
// a line written by an older version with "," in the class name keeps the
// name whole (the score and level are the first fields, the stamp the last).
LogEntry SplitLogLine(std::string_view line);
std::string LogListLine(const LogEntry& entry);

// The non-blank lines of the list file; none when it is missing or unreadable.
std::vector<std::string> ReadLogList(const std::string& file);

// The list lines in ranking order: descending text order, letter case
// ignored. The score is zero-padded at the front of the line, so this is
// best score first; equal scores go by level, class name, then time.
std::vector<std::string> RankLogLines(std::vector<std::string> lines);

// The best recorded game of each class, for the class list: of the games
// of one class the first in ranking order (the best score; equal scores by
// level; a line whose score or level is no number is no game). The history
// keeps each game's class name, not its class file, so a class is known by
// its name: a file renamed or moved keeps its record, and two files of one
// name share theirs, as the ranking shows them.
class BestGames {
public:
    explicit BestGames(const std::vector<std::string>& lines);
    // The best game of the class named `className`; nullptr when none was
    // recorded.
    const LogEntry* of(std::string_view className) const;

private:
    std::map<std::string, LogEntry, std::less<>> best_;  // by the name as the ranking shows it
};

// The rows of the history screen's grid: the header
// "順位|クラス名|日付|得点|レベル|難易度", then for each line in ranking order
// rank|class name|stamp|score|level|difficulty. The list line has no
// difficulty: it is the one the game recorded in `data` (the data file's
// "レベル"), blank for a game whose data is gone. A "|" in the class name of
// a line written by an older version shows as "｜".
std::vector<std::string> RankingRows(const std::vector<std::string>& lines, const base::IniFile& data);

// The name of the difficulty ("初級", "中級", "上級") the game recorded under
// `stamp` was played at; "" when the data file does not say.
std::string RecordedDifficulty(const base::IniFile& data, const std::string& stamp);

// The recorded game of one ranking row (rank|class|stamp|score|level|...), for
// its final page: the class and its students as the data file recorded
// them, their day records if the game has them, the score and level as the
// row shows them. A record whose data was deleted or damaged gives empty
// values where it cannot be read; `problem` then says why, otherwise it is
// "". The game state is not touched.
struct RecordedGameReading {
    state::FinishedGame game;
    std::string problem;
};
RecordedGameReading LoadRecordedGame(std::string_view rankingRow);

// The list and data file of the play history (in LogPath).
std::string LogListFile();
std::string LogDataFile();

}  // namespace pelto::rules
