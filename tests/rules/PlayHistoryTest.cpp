#include "rules/PlayHistory.h"
#include "base/FileLimits.h"

#include "OutcomeFixture.h"
#include "base/Ini.h"
#include "base/Encoding.h"
#include "base/Report.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"

namespace pelto::rules::testing {
namespace {

class PlayHistoryTest : public OutcomeFixture {
protected:
    void SetUp() override {
        OutcomeFixture::SetUp();
        clock_ = platform::VirtualClock{platform::LocalDateTime{2004, 5, 6, 7, 8, 9}};
        state::ClassState& c = state::state().Class;
        c.ClassName = "さくら組";
        c.Score = 12345;
        c.Level = 9;
        c.Days = 5;
        state::state().LogPath = (folder_.path() / "Pelto-Log").string() + "/";
    }

    std::string listText() const { return base::decodeText(folder_.read("Pelto-Log/LogList.ini")).text; }
    std::string data(const std::string& section, const char* key) const {
        return base::ReadIni(LogDataFile(), base::kLogDataLimit, section, key);
    }

    std::vector<std::string> rankingRows() const {
        return RankingRows(ReadLogList(LogListFile()), base::IniFile(LogDataFile(), base::kLogDataLimit));
    }

    pelto::testing::TempFolder folder_;
};

TEST_F(PlayHistoryTest, RecordsTheListLineAndTheWholeState) {
    student(2).Name = "ハナコ";
    student(2).LastWord = "くやしい";

    EXPECT_EQ(SaveLog(), "2004/05/06 07:08:09");

    EXPECT_EQ(state::state().Class.GraduationDay, "2004年05月06日 07時08分09秒");
    // The list is CP932 with CR LF, like every file of the game.
    EXPECT_EQ(folder_.read("Pelto-Log/LogList.ini"),
              *base::utf8ToCp932("0012345,09,さくら組,2004/05/06 07:08:09\r\n"));
    EXPECT_EQ(data("2004/05/06 07:08:09DATA", "スコア"), "12345");
    EXPECT_EQ(data("2004/05/06 07:08:09DATA", "卒業日"), "2004年05月06日 07時08分09秒");
    EXPECT_EQ(data("2004/05/06 07:08:09Number3", "名前"), "ハナコ");
    EXPECT_EQ(data("2004/05/06 07:08:09Number3", "最後の一言"), "くやしい");
}

// A "," would split the list line, a "|" the ranking row: a row opened by a
// double click then reads another column as the stamp.
TEST_F(PlayHistoryTest, SeparatorsInTheClassNameKeepTheLineAndTheRowWhole) {
    struct Case { const char* name; const char* listed; };
    for (Case c : {Case{"1年,2組", "1年，2組"}, {"A|B組", "A｜B組"}, {"|,|", "｜，｜"}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.path() / "Pelto-Log");
        state::state().Class.ClassName = c.name;
        std::string stamp = SaveLog();

        std::vector<std::string> lines = ReadLogList(LogListFile());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], std::string("0012345,09,") + c.listed + ",2004/05/06 07:08:09");
        EXPECT_EQ(SplitLogLine(lines[0]).stamp, stamp);
        EXPECT_EQ(RankingRows(lines, base::IniFile(LogDataFile(), base::kLogDataLimit))[1],
                  std::string("1|") + c.listed + "|2004/05/06 07:08:09|0012345|09|初級");
        // The data file keeps the exact name.
        EXPECT_EQ(data(stamp + "DATA", "クラス"), c.name);
    }
}

// A ranking row opens the game it shows, and the game in the state stays as
// it is; a record whose data is gone opens with empty students and says why.
TEST_F(PlayHistoryTest, ARankingRowLoadsItsRecordedGame) {
    student(2).Name = "ハナコ";
    SaveLog();
    const std::string row = rankingRows().at(1);
    student(2).Name = "次の生徒";
    state::state().Class = state::ClassState{};

    RecordedGameReading recorded = LoadRecordedGame(row);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.game.data.Class.ClassName, "さくら組");
    EXPECT_EQ(recorded.game.data.Class.Score, base::Fixed{12345});
    EXPECT_EQ(recorded.game.data.Class.Level, 9);
    EXPECT_EQ(recorded.game.data.Students[2].Name, "ハナコ");
    EXPECT_EQ(student(2).Name, "次の生徒");
    EXPECT_EQ(state::state().Class.ClassName, "");

    std::filesystem::remove(LogDataFile());
    recorded = LoadRecordedGame(row);
    EXPECT_NE(recorded.problem.find("LogData.ini"), std::string::npos);
    EXPECT_EQ(recorded.game.data.Class.ClassName, "");
    EXPECT_EQ(recorded.game.data.Students[2].Name, "");
    EXPECT_EQ(recorded.game.data.Class.Score, base::Fixed{12345}) << "from the row";
}

// Three school days and the exam day, with what the charts mark: a day
// that lost points, a late and an absent morning, decimals, a requirement
// that rose after the career choice.
state::DayRecords someDays() {
    state::DayRecords records;
    for (int d = 1; d <= 4; ++d) {
        state::DayRecord day;
        day.Day = d == 4 ? 0 : d;
        day.ScoreGain = d == 2 ? -12 : 100 * d;
        for (int i = 0; i < state::kStudentCount; ++i) {
            state::StudentDay& s = day.Students[static_cast<std::size_t>(i)];
            s.IQ = fixed("40.1234") + 10 * d + i;
            s.Attitude = 100 + i - d;
            s.Motivation = fixed("0.5") * i;
            s.ReqIQ = d >= 2 ? 70 + d : 0;
        }
        day.Students[1].LateMinutes = 5 * d;
        day.Students[3].Present = d != 2;
        records.Days.push_back(day);
    }
    return records;
}

TEST_F(PlayHistoryTest, DayRecordsComeBackWithTheRecordedGame) {
    state::state().Records = someDays();
    const std::string stamp = SaveLog();
    EXPECT_EQ(data(stamp + "DATA", "推移日"), "1,2,3,0");
    EXPECT_EQ(data(stamp + "DATA", "推移得点"), "100,-12,300,400");
    EXPECT_EQ(data(stamp + "DATA", "推移知能2"), "51.1234,61.1234,71.1234,81.1234");
    EXPECT_EQ(data(stamp + "DATA", "推移出席4"), "1,0,1,1");
    // After the keys the history always wrote.
    const std::string file = base::decodeText(folder_.read("Pelto-Log/LogData.ini")).text;
    EXPECT_LT(file.find("卒業日="), file.find("推移日="));

    const std::string row = rankingRows().at(1);
    state::state().Records = {};
    RecordedGameReading recorded = LoadRecordedGame(row);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_EQ(recorded.game.records, someDays());
}

// A game recorded before the records were kept opens as it always did, with
// no records, never those of the game last played; damaged lists open the
// game without them and say which key.
TEST_F(PlayHistoryTest, ARecordWithoutOrWithDamagedDayRecordsStillOpens) {
    const std::string stamp = SaveLog();
    EXPECT_EQ(data(stamp + "DATA", "推移日"), "");
    const std::string row = rankingRows().at(1);
    state::state().Records = someDays();
    RecordedGameReading recorded = LoadRecordedGame(row);
    EXPECT_EQ(recorded.problem, "");
    EXPECT_TRUE(recorded.game.records.Days.empty());
    EXPECT_EQ(recorded.game.data.Class.ClassName, "さくら組");

    state::state().Records = someDays();
    clock_.advance(1);
    const std::string withDays = SaveLog();
    const std::string rowWithDays = rankingRows().at(1);
    ASSERT_NE(rowWithDays.find(withDays), std::string::npos);
    struct Case { const char* key; const char* value; };
    for (Case c : {Case{"推移知能3", "1,2,3"}, {"推移態度6", "1,x,3,4"}, {"推移出席1", "1,1,2,1"},
                   {"推移得点", ""}, {"推移日", "1,2,3,0.5"}}) {
        const std::string kept = data(withDays + "DATA", c.key);
        ASSERT_TRUE(base::WriteIni(LogDataFile(), base::kLogDataLimit, withDays + "DATA", c.key, c.value));
        recorded = LoadRecordedGame(rowWithDays);
        EXPECT_NE(recorded.problem.find(c.key), std::string::npos) << recorded.problem;
        EXPECT_TRUE(recorded.game.records.Days.empty()) << c.key;
        EXPECT_EQ(recorded.game.data.Students[2].Name, "生徒2") << c.key;
        ASSERT_TRUE(base::WriteIni(LogDataFile(), base::kLogDataLimit, withDays + "DATA", c.key, kept));
    }
}

// The list line has no difficulty; the ranking shows the one each game's data
// recorded, and a blank where the data is gone or says nothing usable, so a
// history written before the column existed ranks as it did.
TEST_F(PlayHistoryTest, TheRankingShowsEachGamesDifficultyFromItsData) {
    for (int d : {2, 0, 1}) {
        state::state().Class.Difficulty = d;
        state::state().Class.Score = 1000 * (d + 1);
        SaveLog();
        clock_.advance(1);
    }
    std::vector<std::string> rows = rankingRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], "1|さくら組|2004/05/06 07:08:09|0003000|09|上級");
    EXPECT_EQ(rows[2], "2|さくら組|2004/05/06 07:08:11|0002000|09|中級");
    EXPECT_EQ(rows[3], "3|さくら組|2004/05/06 07:08:10|0001000|09|初級");

    for (const char* damaged : {"", "7", "-1", "x"}) {
        ASSERT_TRUE(base::WriteIni(LogDataFile(), base::kLogDataLimit, "2004/05/06 07:08:11DATA", "レベル", damaged));
        EXPECT_EQ(rankingRows()[2], "2|さくら組|2004/05/06 07:08:11|0002000|09|") << damaged;
    }
    // The row with its extra column still opens its game.
    EXPECT_EQ(LoadRecordedGame(rows[1]).game.data.Class.Score, base::Fixed{3000});
}

TEST_F(PlayHistoryTest, GamesInTheSameSecondKeepTheirOwnData) {
    EXPECT_EQ(SaveLog(), "2004/05/06 07:08:09");
    state::state().Class.Score = 700;
    state::state().Class.Level = 1;
    EXPECT_EQ(SaveLog(), "2004/05/06 07:08:09 (2)");
    state::state().Class.Score = 5;
    EXPECT_EQ(SaveLog(), "2004/05/06 07:08:09 (3)");
    clock_.advance(1);
    EXPECT_EQ(SaveLog(), "2004/05/06 07:08:10");

    EXPECT_EQ(data("2004/05/06 07:08:09DATA", "スコア"), "12345");
    EXPECT_EQ(data("2004/05/06 07:08:09 (2)DATA", "スコア"), "700");
    EXPECT_EQ(data("2004/05/06 07:08:09 (3)DATA", "スコア"), "5");
    EXPECT_EQ(ReadLogList(LogListFile()),
              (std::vector<std::string>{"0012345,09,さくら組,2004/05/06 07:08:09",
                                        "0000700,01,さくら組,2004/05/06 07:08:09 (2)",
                                        "0000005,01,さくら組,2004/05/06 07:08:09 (3)",
                                        "0000005,01,さくら組,2004/05/06 07:08:10"}));
}

TEST_F(PlayHistoryTest, AppendsToAListInItsOwnEncodingAndEnding) {
    // A list a player saved as UTF-8 without a final line break stays UTF-8.
    std::filesystem::create_directories(folder_.path() / "Pelto-Log");
    folder_.write("Pelto-Log/LogList.ini", "0000900,01,ゆり組,2003/01/02 03:04:05");
    SaveLog();
    EXPECT_EQ(folder_.read("Pelto-Log/LogList.ini"),
              "0000900,01,ゆり組,2003/01/02 03:04:05\r\n0012345,09,さくら組,2004/05/06 07:08:09\r\n");
}

// CP932 bytes that happen to be UTF-8 would make the list read as UTF-8 and
// show every Japanese name garbled.
TEST_F(PlayHistoryTest, ANameWhoseCp932LooksLikeUtf8KeepsTheListReadable) {
    std::filesystem::create_directories(folder_.path() / "Pelto-Log");
    folder_.write("Pelto-Log/LogList.ini", "0000900,01,ABC,2003/01/02 03:04:05\r\n");
    state::state().Class.ClassName = "蜿｣組";
    SaveLog();
    EXPECT_EQ(ReadLogList(LogListFile()),
              (std::vector<std::string>{"0000900,01,ABC,2003/01/02 03:04:05", "0012345,09,蜿｣組,2004/05/06 07:08:09"}));
}

TEST_F(PlayHistoryTest, AFailedWriteIsReportedAndLosesNothing) {
    // The history folder cannot be made: a file stands in its place.
    folder_.write("Pelto-Log", "not a folder");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SaveLog(), "");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(folder_.read("Pelto-Log"), "not a folder");
}

// A list or data file that is refused shows as an empty history and is never
// written over; the game that ended is not recorded.
TEST_F(PlayHistoryTest, AHostileHistoryFileShowsEmptyAndIsNeverWrittenOver) {
    std::filesystem::create_directories(state::state().LogPath);
    pelto::testing::forEachHostileFile(LogListFile(), base::kLogListLimit.bytes, [&](const char*) {
        base::CapturedReports reports;
        EXPECT_TRUE(ReadLogList(LogListFile()).empty());
        EXPECT_EQ(SaveLog(), "");
        EXPECT_NE(reports.text().find(LogListFile() + ": "), std::string::npos) << reports.text();
    });
    std::filesystem::remove(LogDataFile());
    pelto::testing::forEachHostileFile(LogDataFile(), base::kLogDataLimit.bytes, [&](const char*) {
        base::CapturedReports reports;
        EXPECT_EQ(SaveLog(), "");
        EXPECT_FALSE(std::filesystem::exists(LogListFile())) << "a list line for a game whose data was not written";
        EXPECT_NE(reports.text().find(LogDataFile() + ": "), std::string::npos) << reports.text();
    });
}

// A history file linked to a file elsewhere is read through the link, and
// the game's record goes into a file of its own in its place.
TEST_F(PlayHistoryTest, ALinkedHistoryFileBecomesTheGamesOwnAndItsTargetStays) {
    pelto::testing::TempFolder outside;
    const std::string oldLine = "0000900,01,ゆり組,2003/01/02 03:04:05\r\n";
    outside.write("list.txt", oldLine);
    outside.write("data.txt", "[other]\r\nkey=value\r\n");
    std::filesystem::create_directories(state::state().LogPath);
    std::filesystem::create_symlink(outside.path() / "list.txt", LogListFile());
    std::filesystem::create_symlink(outside.path() / "data.txt", LogDataFile());

    const std::string stamp = SaveLog();
    ASSERT_EQ(stamp, "2004/05/06 07:08:09");
    EXPECT_EQ(outside.read("list.txt"), oldLine);
    EXPECT_EQ(outside.read("data.txt"), "[other]\r\nkey=value\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink(LogListFile()));
    EXPECT_FALSE(std::filesystem::is_symlink(LogDataFile()));
    EXPECT_EQ(ReadLogList(LogListFile()),
              (std::vector<std::string>{"0000900,01,ゆり組,2003/01/02 03:04:05", "0012345,09,さくら組," + stamp}));
    EXPECT_EQ(data(stamp + "DATA", "スコア"), "12345");
}

TEST_F(PlayHistoryTest, NoHistoryFolderWritesNothing) {
    state::state().LogPath.clear();
    EXPECT_EQ(SaveLog(), "");
    EXPECT_EQ(state::state().Class.GraduationDay, "2004年05月06日 07時08分09秒");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST(ReadLogList, SkipsBlankLinesAndMissingFiles) {
    pelto::testing::TempFolder folder;
    EXPECT_TRUE(ReadLogList(folder.file("LogList.ini")).empty());
    folder.write("LogList.ini", *base::utf8ToCp932("0000100,01,A組,2004/01/01 00:00:00\r\n\r\n"
                                                        "0000200,01,B組,2004/01/01 00:00:01\n"));
    EXPECT_EQ(ReadLogList(folder.file("LogList.ini")),
              (std::vector<std::string>{"0000100,01,A組,2004/01/01 00:00:00", "0000200,01,B組,2004/01/01 00:00:01"}));
}

TEST(SplitLogLine, AlwaysGivesFourFields) {
    struct Case { const char* line; const char* score; const char* level; const char* name; const char* stamp; };
    for (Case c : {Case{"0012345,09,さくら組,2004/05/06 07:08:09", "0012345", "09", "さくら組", "2004/05/06 07:08:09"},
                   {"0012345,09", "0012345", "09", "", ""},
                   {"0012345,09,さくら組", "0012345", "09", "さくら組", ""},
                   {"", "", "", "", ""},
                   // An older line with a comma in the class name.
                   {"0000500,01,1年,2組,2004/05/06 07:08:09", "0000500", "01", "1年,2組", "2004/05/06 07:08:09"}}) {
        LogEntry e = SplitLogLine(c.line);
        EXPECT_EQ(e.score, c.score) << c.line;
        EXPECT_EQ(e.level, c.level) << c.line;
        EXPECT_EQ(e.className, c.name) << c.line;
        EXPECT_EQ(e.stamp, c.stamp) << c.line;
    }
}

TEST(Ranking, BestScoreFirstThenLevelNameAndTime) {
    std::vector<std::string> lines = {
        "0000900,01,A組,2004/01/01 00:00:00",
        "0012000,10,A組,2004/01/02 00:00:00",
        "0005000,04,A組,2004/01/03 00:00:00",
        "0003000,03,A組,2004/01/04 00:00:00",
        "0003000,02,B組,2004/01/05 00:00:00",
        "0003000,03,B組,2004/01/01 00:00:00",
        "0003000,03,B組,2004/01/06 00:00:00",
    };
    EXPECT_EQ(RankingRows(lines, base::IniFile::fresh("")), (std::vector<std::string>{
                                      "順位|クラス名|日付|得点|レベル|難易度",
                                      "1|A組|2004/01/02 00:00:00|0012000|10|",
                                      "2|A組|2004/01/03 00:00:00|0005000|04|",
                                      "3|B組|2004/01/06 00:00:00|0003000|03|",
                                      "4|B組|2004/01/01 00:00:00|0003000|03|",
                                      "5|A組|2004/01/04 00:00:00|0003000|03|",
                                      "6|B組|2004/01/05 00:00:00|0003000|02|",
                                      "7|A組|2004/01/01 00:00:00|0000900|01|",
                                  }));
}

// Each class's best game is its first in ranking order; an older line's
// comma in the name is the same class as a newer line's full-width one, and
// a line whose score or level is no number is no game.
TEST(BestGames, EachClassKeepsItsFirstGameInRankingOrder) {
    const BestGames best({
        "0000900,01,A組,2004/01/01 00:00:00",
        "0012000,10,A組,2004/01/02 00:00:00",
        "0003000,02,B組,2004/01/03 00:00:00",
        "0003000,03,B組,2004/01/04 00:00:00",
        "0000500,01,1年,2組,2004/01/05 00:00:00",
        "0000700,02,1年，2組,2004/01/06 00:00:00",
        "ZZZ,99,C組,2004/01/07 00:00:00",
        "0000100,ZZ,C組,2004/01/08 00:00:00",
        "0000050,01,C組,2004/01/09 00:00:00",
    });
    struct Case { const char* name; const char* stamp; };
    for (Case c : {Case{"A組", "2004/01/02 00:00:00"}, {"B組", "2004/01/04 00:00:00"},
                   {"1年,2組", "2004/01/06 00:00:00"}, {"C組", "2004/01/09 00:00:00"}}) {
        const LogEntry* game = best.of(c.name);
        ASSERT_NE(game, nullptr) << c.name;
        EXPECT_EQ(game->stamp, c.stamp) << c.name;
    }
    EXPECT_EQ(best.of("D組"), nullptr);
    EXPECT_EQ(best.of(""), nullptr);
}

TEST(Ranking, ABarInAnOlderLineStaysInTheClassColumn) {
    EXPECT_EQ(RankingRows({"0000500,01,A|B組,2004/05/06 07:08:09"}, base::IniFile::fresh(""))[1],
              "1|A｜B組|2004/05/06 07:08:09|0000500|01|");
}

TEST(Ranking, IgnoresLetterCase) {
    EXPECT_EQ(RankLogLines({"0001000,02,abc,x", "0001000,02,ABD,x", "0001000,02,abe,x"}),
              (std::vector<std::string>{"0001000,02,abe,x", "0001000,02,ABD,x", "0001000,02,abc,x"}));
}

}  // namespace
}  // namespace pelto::rules::testing
