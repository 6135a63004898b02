// Class files and play histories come from other players: whatever is in
// them, reading must end soon with a clear error or a sane result, and the
// class list must stay usable with the broken entries marked. Big inputs are
// made here, never kept in the repository.
#include "state/ClassList.h"
#include "state/GameState.h"
#include "base/Ini.h"
#include "state/ClassFile.h"
#include "rules/PlayHistory.h"
#include "base/Encoding.h"
#include "base/Report.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelto::state {
namespace {

namespace fs = std::filesystem;

// Read in binary so that the bytes reach the tests as they are on disk. A file that can't be
// opened gives an empty text, which withValue then refuses with its logic_error.
std::string shippedClass() {
    std::ifstream in(fs::path(PELTO_SOURCE_DIR) / "data" / "classes" / "08-sakura.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The class text with the first line starting `key=` given a new value.
std::string withValue(std::string text, const std::string& key, const std::string& value) {
    // The leading newline and the "=" tie the match to a whole key, so a longer key ending in the
    // same text is passed over. A key on the very first line of the text is not found either.
    std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) throw std::logic_error("no key " + key);
    // The newline itself stays. On a last line without one, end is npos and replace cuts the
    // oversized count down to the rest of the text.
    std::size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, key + "=" + value);
}

class HostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        // The slash is needed because folder names are appended to AppPath as plain text.
        state().AppPath = folder_.path().string() + "/";
        fs::create_directory(folder_.path() / "Pelto-Dat");
    }
    // The state outlives the fixture, so this drops the path into the temporary folder before
    // folder_ goes away.
    void TearDown() override { resetState(); }

    std::string classFile(const std::string& name) const { return folder_.file("Pelto-Dat/" + name); }

    testing::TempFolder folder_;
};

TEST_F(HostileInputTest, BrokenClassFilesLoadSanelyOrAreMarked) {
    const std::string good = shippedClass();
    // One file to write and what its list entry must show: `playable` is the expected read.ok, and
    // `check` looks at the row text or at the error's key, value, section or message.
    struct Case {
        const char* file;
        std::string bytes;
        bool playable;
        std::function<void(const ClassListEntry&)> check;
    };
    auto rowStarts = [](std::string start) {
        // The returned check runs long after rowStarts has ended, so it holds its own copy of
        // `start`.
        return [start](const ClassListEntry& e) { EXPECT_TRUE(e.row.starts_with(start)) << e.row; };
    };
    const std::string longName(10'000, 'A');
    const std::string megaLine(1'000'000, 'x');
    std::string sections;
    // Many tiny sections instead of one long line: 400,000 bytes of brackets, S and newlines plus
    // 488,890 digits make 888,890 bytes ahead of the class text.
    for (int i = 0; i < 100'000; ++i) sections += "[S" + std::to_string(i) + "]\n";
    // Grows by comment lines of 1,000,001 bytes each, so the loop stops after 50 of them, at
    // 50,000,050 bytes.
    std::string bigTail;
    while (bigTail.size() < 50'000'000) bigTail += "; " + std::string(999'998, 'z') + "\n";
    std::string cp932 = base::utf8ToCp932(withValue(good, "クラス", "@@組")).value();
    cp932.replace(cp932.find("@@"), 2, "\x82\xA0\x81\x20\xFF");
    // A file larger than any class the game writes is left unread and its
    // row says so.
    auto tooLarge = [](const ClassListEntry& e) {
        EXPECT_NE(e.read.message().find("大きすぎて読めません"), std::string::npos) << e.read.message();
    };
    // The letters at the front of the file names keep the list in table order, which the loop
    // below relies on; a new case needs a name that sorts into its place. Texts with a NUL inside
    // are given with their length, such as 9 + 1 + 3 = 13 bytes for さくら, NUL and 組, since a bare
    // literal would end at the NUL.
    const Case cases[] = {
        {"a-50mb.ini", good + bigTail, false, tooLarge},
        {"b-1mb-line.ini", withValue(good, "癖", megaLine), false, tooLarge},
        {"c-sections.ini", sections + good, false, tooLarge},
        // Bytes CP932 cannot decode stand as U+FFFD, the rest reads on.
        {"d-bad-sjis.ini", cp932, true,
         rowStarts("あ\uFFFD \uFFFD組|5日")},
        {"e-bad-utf8.ini", "\xEF\xBB\xBF" + withValue(good, "クラス", "\xE3\x81\xFF組"), true,
         rowStarts("\uFFFD\uFFFD\uFFFD組|5日")},
        {"f-nul.ini", withValue(good, "クラス", std::string("さくら\0組", 13)), true,
         rowStarts("さくら|5日")},
        {"g-days.ini", withValue(good, "日数", "-5"), true, rowStarts("さくら組|1日")},
        // A name longer than a save holds: the class could never be kept.
        {"h-long-name.ini", withValue(good, "クラス", longName), false,
         [](const ClassListEntry& e) {
             EXPECT_TRUE(e.row.starts_with(std::string(254, 'A') + "|")) << e.row;
             EXPECT_NE(e.read.message().find("長すぎます"), std::string::npos) << e.read.message();
         }},
        {"i-huge-hex.ini", withValue(good, "知能", "&HFFFFFFFFFFFFFFFFFF"), false,
         [](auto& e) { EXPECT_EQ(e.read.key, "知能"); }},
        {"j-1e999.ini", withValue(good, "態度", "1e999"), false, [](auto& e) { EXPECT_EQ(e.read.key, "態度"); }},
        {"k-beyond-fixed.ini", withValue(good, "意欲", "99999999999999999999"), false,
         [](auto& e) { EXPECT_EQ(e.read.value, "99999999999999999999"); }},
        {"l-minus-zero.ini", withValue(good, "知能", "-0"), true, [](auto&) {}},
        // Nothing of the class read before it shows in its row.
        {"m-empty.ini", "", false,
         [](auto& e) {
             EXPECT_EQ(e.read.section, "Number1");
             EXPECT_EQ(e.row, "|1日||||||");
         }},
        {"n-binary.ini", std::string("\0\xFF\xFE[\0]=\n\x81", 9), false, [](auto&) {}},
    };
    for (const Case& c : cases) folder_.write("Pelto-Dat/" + std::string(c.file), c.bytes);

    // Must be in place before LoadClass so that it catches the reports made while the folder is
    // read.
    base::CapturedReports reports;
    const std::vector<ClassListEntry>& list = LoadClass();
    EXPECT_EQ(reports.lines().size(), 3u) << reports.text();  // the three files too large
    // A fatal check, because the loop uses the same index for the list and the table.
    ASSERT_EQ(list.size(), std::size(cases));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(list[i].file, c.file);
        EXPECT_EQ(list[i].read.ok, c.playable) << c.file;
        if (!c.playable) {
            // The message has to name the file, so that a player with many classes can tell which
            // one is broken.
            EXPECT_NE(list[i].read.message().find(c.file), std::string::npos) << c.file;
        }
        c.check(list[i]);
    }
    // Every row can still be chosen, broken or not.
    EXPECT_TRUE(SelectClassRow(static_cast<int>(list.size())));
    // The row chosen is the last of the 14, n-binary.ini, so choosing a broken entry works and its
    // failed read stays visible.
    EXPECT_FALSE(SelectedClass()->read.ok);
}

TEST_F(HostileInputTest, FacePartsAndOffsetsStayWithinDrawableRange) {
    // withValue changes only the first line with a key, so the result shows in Students[0].
    // Outsized numbers don't fail the read: 2000000000 is held to 9999 and -2000000000 to -9999.
    std::string text = withValue(withValue(shippedClass(), "髪", "2000000000"), "目X", "-2000000000");
    text = withValue(text, "輪郭", "&HFFFFFFFF");
    folder_.write("Pelto-Dat/face.ini", text);
    ASSERT_TRUE(state::GetClassData(classFile("face.ini"), "").ok);
    const FaceParts& face = state().Students[0].Face;
    EXPECT_EQ(face.Kami, 9999);
    EXPECT_EQ(face.MeX, -9999);
    EXPECT_EQ(face.Rinkaku, 0) << "a class file's whole numbers are never hexadecimal";
}

TEST_F(HostileInputTest, MissingOrMisplacedClassFolderGivesAnEmptyList) {
    // fs::remove takes only an empty folder, which SetUp has left. The name is then free for the
    // plain file written below.
    fs::remove(folder_.path() / "Pelto-Dat");
    EXPECT_TRUE(LoadClass().empty());
    folder_.write("Pelto-Dat", "not a folder");
    EXPECT_TRUE(LoadClass().empty());
    EXPECT_FALSE(state::GetClassData(classFile("08-sakura.ini"), "").ok);
}

TEST_F(HostileInputTest, OddHistoryListsRankAndSplitWithoutLosingFields) {
    std::string commas = "0000100,01,";
    for (int i = 0; i < 1000; ++i) commas += "名,";
    commas += "2004/05/06 07:08:09";
    rules::LogEntry entry = rules::SplitLogLine(commas);
    EXPECT_EQ(entry.score, "0000100");
    EXPECT_EQ(entry.stamp, "2004/05/06 07:08:09");
    // The score is taken from the front and the stamp from the end, and the fields between stay
    // joined as the name. Each 名 is 3 bytes plus a comma, less the last comma: 3999.
    EXPECT_EQ(entry.className.size(), 1000u * 4 - 1);

    folder_.write("LogList.ini", commas + "\r\n\r\n,,,\r\n0009999\r\n" + std::string(1'000'000, ',') + "\r\n");
    std::vector<std::string> lines = rules::ReadLogList(folder_.file("LogList.ini"));
    // Five lines are written and the blank one is dropped; ",,,", a lone score and a million
    // commas all count as lines.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> rows = rules::RankingRows(lines, base::IniFile::fresh(""));
    // One row more than there are lines, with rank 1 at index 1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].substr(0, 2), "1|");
}

TEST_F(HostileInputTest, AHistoryGameWithoutItsDataIsReportedNotPlayed) {
    state().LogPath = folder_.file("Pelto-Log") + "/";
    fs::create_directory(state().LogPath);
    folder_.write("Pelto-Log/LogData.ini", "[2004/05/06 07:08:09DATA]\r\nクラス=さくら組\r\n");
    // The file holds a game one second earlier. The stamp is put in front of the section names, so
    // the error names the stamp joined to Number1, where m-empty.ini with no stamp gives plain
    // Number1.
    state::ClassLoadResult read = state::GetClassData(rules::LogDataFile(), "2004/05/06 07:08:10");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.section, "2004/05/06 07:08:10Number1");
    EXPECT_NE(read.message().find("LogData.ini"), std::string::npos);
}

TEST_F(HostileInputTest, AHistoryFolderThatIsAFileLosesNothingAndSaysSo) {
    folder_.write("Pelto-Log", "keep me");
    state().LogPath = folder_.file("Pelto-Log") + "/";
    state().Class.ClassName = "さくら組";
    ::testing::internal::CaptureStderr();
    // An empty result means that nothing was recorded; the reason goes to stderr, so the capture
    // has to start before this call.
    EXPECT_EQ(rules::SaveLog(), "");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Pelto-Log"), std::string::npos);
    EXPECT_EQ(folder_.read("Pelto-Log"), "keep me");
}

}  // namespace
}  // namespace pelto::state
