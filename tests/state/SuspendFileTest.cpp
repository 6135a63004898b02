#include "state/SuspendFile.h"
#include "base/FileLimits.h"

#include "base/Ini.h"
#include "platform/Random.h"
#include "base/Report.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelto::state {
namespace {

namespace fs = std::filesystem;

// A game in its third day saved at the day menu, its class file in a class
// folder of its own.
class SuspendFileTest : public ::testing::Test {
protected:
    SuspendFileTest() {
        fs::create_directory(folder.path() / "Pelto-Dat");
        writeClass(5);
        game.Class.ClassName = "さくら組";
        game.Class.Days = 5;
        game.Class.DaysLeft = 3;
        game.Class.DayMinutes = 120;
        game.Class.MinutesLeft = 75;
        game.Class.Score = *base::Fixed::parse("1234.5");
        game.Class.Difficulty = 1;
        game.Students[2].Name = "ハナコ";
        game.Students[2].Msg = "おっす";
        game.Students[2].Present = true;
        game.ClassFile = "さくら.ini";
        game.ClassDigest = classFileDigest(classFolder() / "さくら.ini");
        look.infoPage = 1;
        look.kochoSaid = "宜しく頼むよ";
        look.lines[0] = "何をしようか(残り75分)";
        look.lines[5] = " 最後 ";
        look.music = "Mid-Dayend.mid";
        platform::seedRandom(3);
        for (int i = 0; i < 100; ++i) platform::nextRandom();
        random = platform::randomState();
    }

    fs::path classFolder() const { return folder.path() / "Pelto-Dat"; }
    // The class file of the saved game, "さくら.ini", with its 日数.
    void writeClass(int days) const {
        folder.write("Pelto-Dat/さくら.ini", "[DATA]\r\nクラス=さくら組\r\n日数=" + std::to_string(days) + "\r\n");
    }
    fs::path saveFile() const { return folder.path() / "Pelto-Save.ini"; }

    std::optional<SuspendedGame> read(std::string& problem) const {
        GameState program;
        program.AppPath = folder.path().string() + "/";
        return readSuspendedGame(saveFile(), classFolder(), program, problem);
    }

    testing::TempFolder folder;
    GameState game;
    ScreenLook look;
    std::string random;
};

TEST_F(SuspendFileTest, AGameComesBackWithItsPlaceGeneratorAndLook) {
    ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::NextActivity, game, random, look));
    std::string problem;
    std::optional<SuspendedGame> saved = read(problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(saved->point, SavePoint::NextActivity);
    EXPECT_EQ(saved->game.Class.ClassName, "さくら組");
    EXPECT_EQ(saved->game.Class.MinutesLeft, 75);
    EXPECT_EQ(saved->game.Class.Score, *base::Fixed::parse("1234.5"));
    EXPECT_EQ(saved->game.Students[2].Msg, "おっす");
    EXPECT_EQ(saved->game.AppPath, folder.path().string() + "/");
    EXPECT_EQ(saved->randomState, random);
    EXPECT_EQ(saved->look.infoPage, 1);
    EXPECT_EQ(saved->look.kochoSaid, "宜しく頼むよ");
    EXPECT_EQ(saved->look.lines, look.lines);
    EXPECT_EQ(saved->look.music, "Mid-Dayend.mid");

    // Saved again at a morning, over the last save.
    game.Class.DaysLeft = 2;
    ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::Morning, game, random, look));
    saved = read(problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(saved->point, SavePoint::Morning);
    EXPECT_EQ(saved->game.Class.DaysLeft, 2);
}

// Every way a save can be unusable is refused with its reason, never
// played with garbage.
TEST_F(SuspendFileTest, AnUnusableSaveIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(base::IniFile&, const fs::path& classFile)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"unknown version", [](base::IniFile& f, const fs::path&) { f.set("SAVE", "VERSION", "2"); }, "知らない形式です (VERSION=2)"},
        {"unknown save point", [](base::IniFile& f, const fs::path&) { f.set("SAVE", "POINT", "NOON"); },
         "再開する場所 POINT=NOON が分かりません"},
        {"missing key", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "Score", ""); }, "CLASS の Score がありません"},
        {"out of bounds", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "Difficulty", "3"); },
         "CLASS の Difficulty の値 3 は使えません"},
        {"not a number", [](base::IniFile& f, const fs::path&) { f.set("STUDENT3", "IQ", "12abc"); },
         "STUDENT3 の IQ の値 12abc は使えません"},
        // Beyond what the rules let a game reach: a face frame longer than a
        // lip frame, a day score no class could make (counted up point by
        // point it would hold the game for hours).
        {"frame time", [](base::IniFile& f, const fs::path&) { f.set("STUDENT2", "Face.FrameTime", "0.05"); },
         "STUDENT2 の Face.FrameTime の値 0.05 は使えません"},
        {"total", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "EveningTotal", "1000000"); },
         "CLASS の EveningTotal の値 1000000 は使えません"},
        {"intelligence", [](base::IniFile& f, const fs::path&) { f.set("STUDENT6", "IQ", "-20000"); },
         "STUDENT6 の IQ の値 -20000 は使えません"},
        {"a day's score beyond a day's steps", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "MorningTotal", "60000"); },
         "CLASS の MorningTotal の値 60000 は生徒の値の合計 0 から離れすぎています"},
        {"text without quotes", [](base::IniFile& f, const fs::path&) { f.set("STUDENT3", "Name", "ハナコ"); },
         "STUDENT3 の Name の値 ハナコ は使えません"},
        {"more days left than days", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "DaysLeft", "6"); },
         "CLASS の DaysLeft の値 6 は Days の値 5 より多くなっています"},
        {"more days than the class file's", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "Days", "7"); },
         "CLASS の Days の値 7 はクラスファイル さくら.ini の日数 5 と合いません"},
        {"fewer days than the class file's", [](base::IniFile& f, const fs::path&) { f.set("CLASS", "Days", "4"); },
         "CLASS の Days の値 4 はクラスファイル さくら.ini の日数 5 と合いません"},
        {"generator state broken", [](base::IniFile& f, const fs::path&) { f.set("RANDOM", "PART3", "12 x 7"); },
         "乱数の状態が読めません"},
        {"generator state short", [](base::IniFile& f, const fs::path&) { f.set("RANDOM", "PARTS", "3"); },
         "乱数の状態が読めません"},
        {"look broken", [](base::IniFile& f, const fs::path&) { f.set("SCREEN", "InfoPage", "9"); },
         "SCREEN の InfoPage の値 9 は使えません"},
        {"music from another folder", [](base::IniFile& f, const fs::path&) { f.set("SCREEN", "Music", "\"/tmp/fifo.mid\""); },
         "SCREEN の Music の値 \"/tmp/fifo.mid\" は使えません"},
        {"class file gone", [](base::IniFile&, const fs::path& c) { fs::remove(c); }, "クラスファイル さくら.ini がありません"},
        {"class file changed",
         [](base::IniFile&, const fs::path& c) { std::ofstream(c, std::ios::app) << "日数=7\r\n"; },
         "クラスファイル さくら.ini がゲームを始めた時から変わりました"},
        {"class file outside the folder", [](base::IniFile& f, const fs::path&) { f.set("GAME", "ClassFile", "\"../x.ini\""); },
         "クラスファイルの名前 ../x.ini が使えません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path classFile = classFolder() / "さくら.ini";
        writeClass(5);
        ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::NextActivity, game, random, look));
        base::IniFile file(saveFile().string(), base::kSaveLimit);
        c.spoil(file, classFile);
        ASSERT_TRUE(file.save());
        std::string problem;
        EXPECT_FALSE(read(problem));
        EXPECT_EQ(problem, c.reason);
    }
    std::string problem;
    fs::remove(saveFile());
    EXPECT_FALSE(read(problem));
    EXPECT_EQ(problem, "ファイルが読めません");
}

// A game plays the days of its class file, four when the file gives
// fewer; a save of any other count is refused.
TEST_F(SuspendFileTest, TheSavedDaysAreThoseTheClassFilePlays) {
    struct Case { int fileDays; int savedDays; bool resumes; };
    for (const Case& c : {Case{5, 5, true}, {7, 7, true}, {2, 4, true}, {-3, 4, true}, {2, 5, false}, {6, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.fileDays) + " in the file, " + std::to_string(c.savedDays) + " saved");
        writeClass(c.fileDays);
        game.ClassDigest = classFileDigest(classFolder() / "さくら.ini");
        game.Class.Days = c.savedDays;
        ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::Morning, game, random, look));
        std::string problem;
        EXPECT_EQ(read(problem).has_value(), c.resumes) << problem;
    }
}

TEST_F(SuspendFileTest, AHostileSaveIsRefusedAtOnceAndSaysWhy) {
    pelto::testing::forEachHostileFile(saveFile(), base::kSaveLimit.bytes, [&](const char*) {
        base::CapturedReports reports;
        std::string problem;
        EXPECT_FALSE(read(problem));
        EXPECT_EQ(problem, "ファイルが読めません");
        ASSERT_EQ(reports.lines().size(), 1u) << reports.text();
        EXPECT_TRUE(reports.lines()[0].starts_with(saveFile().string() + ": ")) << reports.text();
    });
}

// A save that cannot be written leaves the last one whole and says so on
// one line.
// A save writes the game's own keys only: what a player or an older
// version left in the file is not carried along (so a save costs the same
// whatever the old file held), and the bytes are those of a save written
// into an empty folder.
TEST_F(SuspendFileTest, ASaveCarriesNothingOfTheOldFile) {
    ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::NextActivity, game, random, look));
    const std::string clean = folder.read("Pelto-Save.ini");
    folder.write("Pelto-Save.ini", "; " + std::string(1'000'000, 'x') + "\r\n[JUNK]\r\nA=1\r\n" + clean +
                                       "[SAVE]\r\nFOREIGN=kept?\r\n");
    ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::NextActivity, game, random, look));
    EXPECT_EQ(folder.read("Pelto-Save.ini"), clean);
}

TEST_F(SuspendFileTest, AFailedSaveKeepsTheLastOne) {
    ASSERT_TRUE(writeSuspendedGame(saveFile(), SavePoint::NextActivity, game, random, look));
    std::string before = folder.read("Pelto-Save.ini");
    game.Class.MinutesLeft = 50;
    base::CapturedReports reports;
    {
        testing::FileSizeLimit full(before.size() / 2);
        EXPECT_FALSE(writeSuspendedGame(saveFile(), SavePoint::NextActivity, game, random, look));
    }
    EXPECT_EQ(folder.read("Pelto-Save.ini"), before);
    EXPECT_EQ(reports.lines().size(), 1u) << reports.text();
}

}  // namespace
}  // namespace pelto::state
