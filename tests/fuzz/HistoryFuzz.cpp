// Arbitrary bytes as the play history's list file: split, ranked and made
// into the history screen's rows; a split line written back splits the same.
#include "FuzzFile.h"
#include "rules/PlayHistory.h"

#include <cstdlib>

using namespace pelto::rules;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzScratchFile("LogList.ini");
    writeScratch(path, data, size);
    std::vector<std::string> lines = ReadLogList(path);
    std::vector<std::string> ranked = RankLogLines(lines);
    if (ranked.size() != lines.size()) std::abort();
    std::vector<std::string> rows = RankingRows(lines, pelto::base::IniFile::fresh(""));
    if (rows.size() != lines.size() + 1) std::abort();
    for (const std::string& line : lines) {
        LogEntry entry = SplitLogLine(line);
        LogEntry again = SplitLogLine(LogListLine(entry));
        if (again.score != entry.score || again.level != entry.level || again.stamp != entry.stamp) {
            std::abort();
        }
    }
    return 0;
}
