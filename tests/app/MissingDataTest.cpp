/*
 * Checks what the program tells the player when data folders are absent. The first two tests go
 * table by table: a Layout makes empty directories on disk, chooseFolders picks from them, and the
 * notice built from that choice is searched as one joined text. The last test constructs a real
 * Program on a folder without its sounds and reads the scroller, without ever calling run().
 */
#include "ProgramFolder.h"

#include "app/MissingData.h"
#include "app/Program.h"
#include "platform/Clock.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "support/TempFolder.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pelto::app {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

const Names kAllData = {"pelto-pic", "pelto-bmp", "Pelto-Wav", "Pelto-Mid", "Pelto-Dat"};

// The lines as one text, a line each.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A build tree's folder and an installed data folder, each holding the data
// folders named, and the folders the game chooses from them.
struct Layout {
    Layout(const Names& besideProgram, const Names& inInstalled) {
        for (const std::string& name : besideProgram) fs::create_directories(fs::path(binary()) / name);
        for (const std::string& name : inInstalled) fs::create_directories(fs::path(installed()) / name);
        // Comes after both loops because the choice depends on which directories already exist.
        folders = chooseFolders({binary(), installed(), root.file("xdg"), ""});
    }
    // The closing slash matters: expected texts put a folder name straight after this path, and
    // the notice is compared with it slash included.
    std::string binary() const { return root.file("games") + "/"; }
    std::string installed() const { return root.file("share") + "/"; }

    testing::TempFolder root;
    Folders folders;
};

TEST(MissingDataTest, MissingPicturesNameTheFoldersAndEveryFolderLookedIn) {
    struct Case {
        Names besideProgram;
        Names inInstalled;
        std::string firstLine;  // "" for no notice
        bool installedLookedIn;
    };
    // Whether pelto-pic lies beside the program decides the outcome. In the second case it does,
    // so the complete installed folder is ignored and pelto-bmp is reported. In the third it does
    // not, so both names are reported although pelto-bmp is there.
    const Case cases[] = {
        {kAllData, {}, "", false},
        {{"pelto-pic", "Pelto-Wav", "Pelto-Mid", "Pelto-Dat"}, kAllData, "ゲームの絵がありません（pelto-bmp）", false},
        // Without pictures beside it the program looks in the installed
        // folder, which has none either.
        {{"pelto-bmp", "Pelto-Wav", "Pelto-Mid", "Pelto-Dat"}, {}, "ゲームの絵がありません（pelto-pic、pelto-bmp）",
         true},
        {{"pelto-bmp"}, kAllData, "", false},
    };
    for (const Case& c : cases) {
        Layout layout(c.besideProgram, c.inInstalled);
        const std::vector<std::string> lines = missingPicturesNotice(layout.folders);
        const std::string text = joined(lines);
        if (c.firstLine.empty()) {
            EXPECT_TRUE(lines.empty()) << text;
            continue;
        }
        EXPECT_EQ(lines.front(), c.firstLine) << text;
        // Heading and path are matched as one piece, so the program's own folder must be the first
        // one listed.
        EXPECT_NE(text.find("探したフォルダ：\n" + layout.binary() + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find(layout.installed()) != std::string::npos, c.installedLookedIn) << text;
    }
}

TEST(MissingDataTest, TheStartScreenSaysWhatTheGamePlaysWithoutAndWhere) {
    struct Case {
        Names besideProgram;
        std::vector<std::string> says;  // each followed by the folder it names
        // True when sounds or music are missing, even if only one of them is.
        bool silent;
    };
    const Case cases[] = {
        {kAllData, {}, false},
        {{"pelto-pic", "pelto-bmp", "Pelto-Mid", "Pelto-Dat"}, {"効果音と声のフォルダがありません：\n{}Pelto-Wav"}, true},
        {{"pelto-pic", "pelto-bmp", "Pelto-Dat"},
         {"効果音と声のフォルダがありません：\n{}Pelto-Wav", "音楽のフォルダがありません：\n{}Pelto-Mid"}, true},
        {{"pelto-pic", "pelto-bmp", "Pelto-Wav", "Pelto-Mid"}, {"クラスのフォルダがありません：\n{}Pelto-Dat"}, false},
    };
    for (const Case& c : cases) {
        Layout layout(c.besideProgram, {});
        const std::vector<std::string> lines = missingDataNotice(layout.folders);
        const std::string text = joined(lines);
        EXPECT_EQ(lines.empty(), c.says.empty()) << text;
        // A copy, because the placeholder is replaced in it and the cases are const. Each entry
        // needs its "{}": without one, find gives npos and replace throws.
        for (std::string said : c.says) {
            said.replace(said.find("{}"), 2, layout.binary());
            EXPECT_NE(text.find(said + "\n"), std::string::npos) << said << "\n" << text;
        }
        EXPECT_EQ(text.find("音なしで遊べます。") != std::string::npos, c.silent) << text;
    }
}

// The whole program without its sounds: it starts, silent, and the scroller
// says so.
TEST(MissingDataTest, AProgramWithoutItsSoundsSaysSoOnTheStartScreen) {
    shots::ProgramFolder game{PELTO_APP_DIR};
    // Must precede the Program, whose constructor already writes the notice. Unlike remove_all,
    // fs::remove does not empty a directory; if the entry is a link, only the link goes.
    fs::remove(game.path() / "Pelto-Wav");
    platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::HeadlessSound sound;
    const std::string folder = game.programFolder();
    Program program{window, window, &sound, Folders{folder, folder, folder, ""}};

    std::string shown;
    // Each line is put in front of the earlier ones, as the scroller holds the newest first: "B",
    // "A" becomes "AB". No line breaks are added, so a message split over several lines is still
    // found.
    for (const std::string& line : program.mainWindow().scroller().lines()) shown = line + shown;
    EXPECT_NE(shown.find("効果音と声のフォルダがありません：" + folder + "Pelto-Wav"), std::string::npos) << shown;
    EXPECT_NE(shown.find("音なしで遊べます。"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("音楽"), std::string::npos) << shown;
}

}  // namespace
}  // namespace pelto::app
