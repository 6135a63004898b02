#include "ProgramFolder.h"

#include "app/Folders.h"
#include "app/Program.h"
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
#include <set>
#include <string>
#include <unistd.h>

namespace pelto::app {
namespace {

namespace fs = std::filesystem;

std::string slashed(const fs::path& p) { return p.string() + "/"; }

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder under a folder, as paths inside it.
std::set<std::string> contents(const fs::path& folder) {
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
        fs::create_directories(binary());
    }
    fs::path binary() const { return root.path() / "games"; }
    fs::path installed() const { return root.path() / "share" / "games" / "pelto"; }
    fs::path home() const { return root.path() / "home"; }
    FolderSources sources(const std::string& xdg = "") const {
        return {binary().string(), installed().string(), xdg, home().string()};
    }

    testing::TempFolder root;
};

TEST_F(FoldersTest, BuildTreeKeepsEverythingBesideTheBinary) {
    fs::create_directories(binary() / "pelto-pic");
    Folders f = chooseFolders(sources(root.file("xdg")));
    EXPECT_EQ(f.program, slashed(binary()));
    EXPECT_EQ(f.data, slashed(binary()));

    prepareProgramFolder(f);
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

    FolderSources homeless = sources();
    homeless.home.clear();
    EXPECT_THROW(chooseFolders(homeless), std::runtime_error);
}

TEST_F(FoldersTest, DataBesideAReadOnlyBinaryIsReadThereWithThePlayersFilesApart) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write to a read-only folder";
    fs::create_directories(binary() / "pelto-pic");
    fs::permissions(binary(), fs::perms::owner_read | fs::perms::owner_exec);
    Folders f = chooseFolders(sources(root.file("xdg")));
    EXPECT_EQ(f.program, slashed(root.path() / "xdg" / "pelto"));
    EXPECT_EQ(f.data, slashed(binary()));
    EXPECT_EQ(f.tools, slashed(binary()));
}

// The first start copies the shipped classes; later starts keep the player's
// edits and never write into the installed folder.
TEST_F(FoldersTest, FirstStartCopiesTheClassesAndLaterStartsKeepTheEdits) {
    Folders f = chooseFolders(sources(root.file("xdg")));
    const std::set<std::string> shipped = contents(installed());
    prepareProgramFolder(f);
    const fs::path mine(f.program);
    EXPECT_EQ(contents(mine), (std::set<std::string>{"Pelto-Dat", "Pelto-Dat/01-a.ini", "Pelto-Dat/09-b.ini",
                                                     "Pelto-Log"}));

    std::ofstream(mine / "Pelto-Dat" / "09-b.ini") << "[Class]\nクラス=mine\n";
    fs::remove(mine / "Pelto-Dat" / "01-a.ini");
    prepareProgramFolder(f);
    EXPECT_EQ(readAll(mine / "Pelto-Dat" / "09-b.ini"), "[Class]\nクラス=mine\n");
    EXPECT_FALSE(fs::exists(mine / "Pelto-Dat" / "01-a.ini"));
    EXPECT_EQ(contents(installed()), shipped);
}

TEST_F(FoldersTest, APerUserFolderThatCannotBeMadeIsReported) {
    std::ofstream(root.file("xdg")) << "a file, not a folder";
    Folders f = chooseFolders(sources(root.file("xdg")));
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
    std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", root.file("xdg").c_str(), 1);
    FolderSources mine = sourcesOfThisProgram();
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
    EXPECT_TRUE(mine.installedData.ends_with("share/games/pelto")) << mine.installedData;
}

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

    platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::HeadlessSound sound;
    Program program{window, window, &sound, f};

    const fs::path mine = xdg.path() / "pelto";
    EXPECT_EQ(state::state().AppPath, slashed(mine));
    EXPECT_TRUE(fs::is_regular_file(mine / "Pelto.ini"));
    EXPECT_TRUE(fs::is_directory(mine / "Pelto-Log"));
    EXPECT_EQ(program.pictures()["Classroom"].width(), 800);
    EXPECT_TRUE(sound.PlayWave(1, "SE-Pipo.wav", 0));
    EXPECT_EQ(program.mainWindow().classList().grid().ListCount(),
              static_cast<int>(std::distance(fs::directory_iterator(data.path() / "Pelto-Dat"), {})));
    EXPECT_TRUE(fs::is_regular_file(mine / "Pelto-Dat" / state::LoadedClasses().at(0).file));
    EXPECT_EQ(contents(data.path()), shipped);
}

}  // namespace
}  // namespace pelto::app
