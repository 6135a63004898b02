#include "ProgramFolder.h"

#include "app/Folders.h"
#include "app/Program.h"
#include "rules/PlayHistory.h"
#include "state/ClassList.h"
#include "state/GameState.h"
#include "platform/Clock.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "support/TempFolder.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pelto::app {
namespace {

namespace fs = std::filesystem;

// The Folders paths end in a slash, so expected paths need one to compare equal.
std::string slashed(const fs::path& p) { return p.string() + "/"; }

// A file that cannot be opened reads as an empty string, so a comparison with expected text fails
// instead of throwing.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder under a folder, as paths inside it.
std::set<std::string> contents(const fs::path& folder) {
    // A set, because directory iteration has no fixed order.
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

// A binary's folder, an installed data folder with pictures and two shipped
// classes, and a home.
class FoldersTest : public ::testing::Test {
protected:
    FoldersTest() {
        fs::create_directories(installed() / "pelto-pic");
        fs::create_directories(installed() / "Pelto-Dat");
        std::ofstream(installed() / "Pelto-Dat" / "01-a.ini") << "[Class]\n";
        std::ofstream(installed() / "Pelto-Dat" / "09-b.ini") << "[Class]\n";
        // Left without pelto-pic, which makes the installed layout the default; tests that want
        // data beside the binary add that folder themselves.
        fs::create_directories(binary());
    }
    fs::path binary() const { return root.path() / "games"; }
    fs::path installed() const { return root.path() / "share" / "games" / "pelto"; }
    fs::path home() const { return root.path() / "home"; }
    // Listed in the order of the FolderSources fields: binary folder, installed data, XDG data
    // home, home. home() is just a path here, and the fixture does not create it.
    FolderSources sources(const std::string& xdg = "") const {
        return {binary().string(), installed().string(), xdg, home().string()};
    }

    testing::TempFolder root;
};

TEST_F(FoldersTest, BuildTreeKeepsEverythingBesideTheBinary) {
    fs::create_directories(binary() / "pelto-pic");
    // A usable XDG folder is offered as well, to show that pictures beside a writable binary win
    // over it.
    Folders f = chooseFolders(sources(root.file("xdg")));
    EXPECT_EQ(f.program, slashed(binary()));
    EXPECT_EQ(f.data, slashed(binary()));

    prepareProgramFolder(f);
    // Neither Pelto-Dat nor Pelto-Log may appear: preparing a build tree adds nothing.
    EXPECT_EQ(contents(binary()), std::set<std::string>{"pelto-pic"});
}

TEST_F(FoldersTest, InstalledCopyUsesThePerUserFolderAndTheInstalledData) {
    struct Case {
        std::string xdg;
        fs::path program;
    };
    const Case cases[] = {
        {root.file("xdg"), root.path() / "xdg" / "pelto"},
        // Unset, or relative (which the base directory rules ignore).
        {"", home() / ".local" / "share" / "pelto"},
        {"relative/data", home() / ".local" / "share" / "pelto"},
    };
    for (const Case& c : cases) {
        Folders f = chooseFolders(sources(c.xdg));
        EXPECT_EQ(f.program, slashed(c.program)) << c.xdg;
        EXPECT_EQ(f.data, slashed(installed())) << c.xdg;
        // The simulator is installed beside the program, not with the data.
        EXPECT_EQ(f.tools, slashed(binary())) << c.xdg;
    }

    // sources() leaves the XDG value empty, so clearing home removes the last base for a per-user
    // folder. An absolute XDG path alone would be enough, as the installed program test below
    // shows.
    FolderSources homeless = sources();
    homeless.home.clear();
    EXPECT_THROW(chooseFolders(homeless), std::runtime_error);
}

// A game folder on a read-only medium, or another user's: the data is read
// there, the player's files are kept apart and the folder is named as the
// one that could not be written.
TEST_F(FoldersTest, DataBesideAnUnwritableBinaryIsReadThereWithThePlayersFilesApart) {
    fs::create_directories(binary() / "pelto-pic");
    FolderSources from = sources(root.file("xdg"));
    from.binaryFolderWritable = false;
    Folders f = chooseFolders(from);
    EXPECT_EQ(f.program, slashed(root.path() / "xdg" / "pelto"));
    EXPECT_EQ(f.data, slashed(binary()));
    EXPECT_EQ(f.tools, slashed(binary()));
    EXPECT_EQ(f.unwritable, slashed(binary()));
    const std::vector<std::string> notice = unwritableFolderNotice(f);
    EXPECT_NE(std::find(notice.begin(), notice.end(), f.unwritable), notice.end());
    EXPECT_NE(std::find(notice.begin(), notice.end(), f.program), notice.end());

    // Written to, or holding no data of its own: nothing to say.
    from.binaryFolderWritable = true;
    EXPECT_TRUE(unwritableFolderNotice(chooseFolders(from)).empty());
    fs::remove(binary() / "pelto-pic");
    from.binaryFolderWritable = false;
    EXPECT_TRUE(unwritableFolderNotice(chooseFolders(from)).empty());
}

// What the player kept in the game's folder before it became unwritable
// comes along once, at the first start in the player's folder; a FIFO among
// it is left where it is, without waiting on it.
TEST_F(FoldersTest, FirstStartFromAnUnwritableFolderBringsThePlayersFilesAlong) {
    fs::create_directories(binary() / "pelto-pic");
    fs::create_directories(binary() / "Pelto-Dat");
    fs::create_directories(binary() / "Pelto-Log");
    const std::pair<const char*, const char*> kept[] = {
        {"Pelto-Dat/50-mine.ini", "[DATA]\r\nクラス=mine\r\n"},
        {"Pelto.ini", "[Settings]\r\nSCALE=2\r\n"},
        {"Pelto-Save.ini", "[SAVE]\r\nVERSION=1\r\n"},
        {"Pelto-Log/LogList.ini", "0000900,01,ゆり組,2003/01/02 03:04:05\r\n"},
        {"Pelto-Log/LogData.ini", "[2003/01/02 03:04:05DATA]\r\n"},
    };
    for (const auto& [name, bytes] : kept) std::ofstream(binary() / name) << bytes;
    ASSERT_EQ(mkfifo((binary() / "Pelto-Log" / "Pipe.ini").c_str(), 0600), 0);
    FolderSources from = sources(root.file("xdg"));
    from.binaryFolderWritable = false;
    Folders f = chooseFolders(from);

    prepareProgramFolder(f);
    const fs::path mine(f.program);
    for (const auto& [name, bytes] : kept) EXPECT_EQ(readAll(mine / name), bytes) << name;
    EXPECT_FALSE(fs::exists(mine / "Pelto-Log" / "Pipe.ini"));

    // The game left off was played to its end: a later start does not bring it back.
    fs::remove(mine / "Pelto-Save.ini");
    prepareProgramFolder(f);
    EXPECT_FALSE(fs::exists(mine / "Pelto-Save.ini"));
}

// The first start copies the shipped classes; later starts keep the player's
// edits and never write into the installed folder.
TEST_F(FoldersTest, FirstStartCopiesTheClassesAndLaterStartsKeepTheEdits) {
    Folders f = chooseFolders(sources(root.file("xdg")));
    // Listed before the first preparation, so that the last check shows neither start changed the
    // installed folder.
    const std::set<std::string> shipped = contents(installed());
    prepareProgramFolder(f);
    const fs::path mine(f.program);
    // The exact set also shows that pelto-pic is not copied and that an empty Pelto-Log is made.
    EXPECT_EQ(contents(mine), (std::set<std::string>{"Pelto-Dat", "Pelto-Dat/01-a.ini", "Pelto-Dat/09-b.ini",
                                                     "Pelto-Log"}));

    // One class is edited and the other deleted. The second preparation must neither overwrite the
    // first nor bring back the second, so copying whichever files are missing would fail here.
    std::ofstream(mine / "Pelto-Dat" / "09-b.ini") << "[Class]\nクラス=mine\n";
    fs::remove(mine / "Pelto-Dat" / "01-a.ini");
    prepareProgramFolder(f);
    EXPECT_EQ(readAll(mine / "Pelto-Dat" / "09-b.ini"), "[Class]\nクラス=mine\n");
    EXPECT_FALSE(fs::exists(mine / "Pelto-Dat" / "01-a.ini"));
    EXPECT_EQ(contents(installed()), shipped);
}

TEST_F(FoldersTest, APerUserFolderThatCannotBeMadeIsReported) {
    // A plain file where the parent folder should be makes creating the folder fail, for root too.
    // Choosing the folders still succeeds; the error belongs to the preparation.
    std::ofstream(root.file("xdg")) << "a file, not a folder";
    Folders f = chooseFolders(sources(root.file("xdg")));
    // Caught by hand, not with EXPECT_THROW, because the message must name the path that failed.
    try {
        prepareProgramFolder(f);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(root.file("xdg")), std::string::npos) << e.what();
    }
}

// The environment as the real program reads it.
TEST_F(FoldersTest, ThisProgramTakesXdgDataHomeFromTheEnvironment) {
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied at once, since setenv may invalidate the pointer getenv returned.
    std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", root.file("xdg").c_str(), 1);
    FolderSources mine = sourcesOfThisProgram();
    // Put back before the checks so later tests in this process see the former environment. A
    // variable that was unset is removed again, not left as an empty string.
    if (before) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(mine.xdgDataHome, root.file("xdg"));
    // This test binary lies in a folder without the game's pictures: the
    // installed layout, with the data found from the binary's folder.
    EXPECT_EQ(chooseFolders(mine).program, slashed(root.path() / "xdg" / "pelto"));
    EXPECT_TRUE(fs::path(mine.installedData).is_absolute()) << mine.installedData;
    // Just the ending is compared, as the leading part depends on where the test binary was built.
    EXPECT_TRUE(mine.installedData.ends_with("share/games/pelto")) << mine.installedData;
}

// The whole program on the headless window, started in the folders given.
struct StartedProgram {
    explicit StartedProgram(const Folders& folders) : program{window, window, &sound, folders} {}
    platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::HeadlessSound sound;
    Program program;
};

// The whole program in the installed layout: pictures from the installed
// folder, the settings, the history folder and the class list in the
// player's folder, nothing written beside the data.
TEST(InstalledProgramTest, StartsWithThePlayersFilesInTheirOwnFolder) {
    shots::ProgramFolder data{PELTO_APP_DIR};
    fs::remove_all(data.path() / "Pelto-Log");
    const std::set<std::string> shipped = contents(data.path());
    testing::TempFolder xdg;
    Folders f = chooseFolders({xdg.file("no-data-here"), data.path().string(), xdg.path().string(), ""});
    prepareProgramFolder(f);
    StartedProgram started{f};
    Program& program = started.program;

    const fs::path mine = xdg.path() / "pelto";
    EXPECT_EQ(state::state().AppPath, slashed(mine));
    EXPECT_TRUE(fs::is_regular_file(mine / "Pelto.ini"));
    EXPECT_TRUE(fs::is_directory(mine / "Pelto-Log"));
    EXPECT_EQ(program.pictures()["Classroom"].width(), 800);
    EXPECT_TRUE(started.sound.PlayWave(1, "SE-Pipo.wav", 0));
    EXPECT_EQ(program.mainWindow().classList().grid().ListCount(),
              static_cast<int>(std::distance(fs::directory_iterator(data.path() / "Pelto-Dat"), {})));
    EXPECT_TRUE(fs::is_regular_file(mine / "Pelto-Dat" / state::LoadedClasses().at(0).file));
    EXPECT_EQ(contents(data.path()), shipped);
}

// The whole program from an unwritable game folder: its recorded games show
// from the player's folder, and the scroller names both folders.
TEST(InstalledProgramTest, AnUnwritableGameFolderIsNamedOnTheStartScreen) {
    shots::ProgramFolder game{PELTO_APP_DIR};
    fs::create_directories(game.path() / "Pelto-Log");
    std::ofstream(game.logList()) << "0000900,01,ゆり組,2003/01/02 03:04:05\r\n";
    const std::set<std::string> before = contents(game.path());
    testing::TempFolder xdg;
    FolderSources from{game.path().string(), "", xdg.path().string(), "", false};
    Folders f = chooseFolders(from);
    prepareProgramFolder(f);
    StartedProgram started{f};
    Program& program = started.program;

    EXPECT_EQ(state::state().AppPath, slashed(xdg.path() / "pelto"));
    EXPECT_EQ(rules::ReadLogList(rules::LogListFile()),
              std::vector<std::string>{"0000900,01,ゆり組,2003/01/02 03:04:05"});
    std::string shown;
    for (const std::string& line : program.mainWindow().scroller().lines()) shown = line + shown;
    EXPECT_NE(shown.find("ゲームのフォルダに書き込めません：" + game.programFolder()), std::string::npos) << shown;
    EXPECT_NE(shown.find("こちらに残します：" + f.program), std::string::npos) << shown;
    EXPECT_EQ(contents(game.path()), before);
}

}  // namespace
}  // namespace pelto::app
