#include "days/StartUp.h"
#include "base/FileLimits.h"

#include "DayFixture.h"
#include "state/ClassList.h"
#include "state/Exit.h"
#include "base/Ini.h"
#include "base/Report.h"
#include "state/Settings.h"
#include "support/HostileFiles.h"

#include <algorithm>
#include <fstream>

namespace pelto::days {
namespace {

class StartUpTest : public DayFixture {
protected:
    // Nine classes c1.ini .. c9.ini named クラス1 .. クラス9; the fifth has an
    // intelligence that is not a number.
    void writeClasses() {
        std::filesystem::create_directories(programFolder() / "Pelto-Dat");
        for (int n = 1; n <= 9; ++n) {
            std::ofstream out(programFolder() / "Pelto-Dat" / ("c" + std::to_string(n) + ".ini"));
            out << "[DATA]\nクラス=クラス" << n << "\n日数=5\n塾長=80\n";
            for (int i = 1; i <= 6; ++i) {
                out << "[Number" << i << "]\n名前=生徒" << n << i << "\n知能=" << (n == 5 && i == 3 ? "abc" : "40")
                    << "\n態度=60\n意欲=60\n";
            }
        }
    }
    bool logged(const std::string& line) const {
        return std::ranges::find(view_.log(), line) != view_.log().end();
    }
};

TEST(StartUpPaths, EveryFolderHangsOffTheProgramFolder) {
    for (const char* folder : {"/opt/pelto", "/opt/pelto/"}) {
        state::resetState();
        BuildPaths(folder);
        EXPECT_EQ(state::state().AppPath, "/opt/pelto/") << folder;
        EXPECT_EQ(state::state().SettingsFile, "/opt/pelto/Pelto.ini");
        EXPECT_EQ(state::state().LogPath, "/opt/pelto/Pelto-Log/");
    }
}

TEST_F(StartUpTest, StartScreenListsEveryClassAndAsksForOne) {
    writeClasses();
    state::state().KochoPresent = false;
    student(0).Name = "前のゲーム";
    MainStart();

    std::vector<std::string> screens = view_.lines("start screen: ");
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(screens[0].starts_with("クラス1|5日|生徒11|生徒12|生徒13|生徒14|生徒15|生徒16 / クラス2|5日|"))
        << screens[0];
    EXPECT_EQ(std::ranges::count(screens[0], '/'), 8) << "nine rows";
    // The six desks were drawn empty before the list was read.
    for (int i = 0; i < state::kStudentCount; ++i) EXPECT_TRUE(logged("student " + std::to_string(i) + " : "));
    EXPECT_FALSE(logged("student 0 : 前のゲーム"));
    EXPECT_EQ(view_.lines("kocho: "), std::vector<std::string>{"君は、どのクラスを教えたいかね?"});
    EXPECT_TRUE(state::state().KochoPresent);
    // The list reads classes of its own: the game's class and students stay
    // as the start screen cleared them.
    EXPECT_EQ(state::state().Class.KochoMood, base::Fixed{50});
    EXPECT_EQ(state::state().Class.ClassName, "");
    for (int i = 0; i < state::kStudentCount; ++i) EXPECT_EQ(student(i).Name, "") << i;
}

TEST_F(StartUpTest, OnlyClassesAfterTheSeventhCanBeEdited) {
    writeClasses();
    MainStart();
    struct Case { int row; bool editable; };
    for (Case c : {Case{0, false}, {3, false}, {7, false}, {8, true}, {9, true}, {10, false}}) {
        EXPECT_EQ(state::SelectClassRow(c.row), c.editable) << "row " << c.row;
        MainMenu(kEditClass);
        std::filesystem::path file = programFolder() / "Pelto-Dat" / ("c" + std::to_string(c.row) + ".ini");
        std::string editor = "editor " + file.string();
        EXPECT_EQ(logged(editor), c.editable) << "row " << c.row;
    }
}

TEST_F(StartUpTest, StartingAGameNeedsAPlayableClass) {
    // An empty class folder: the principal asks for a class instead of
    // nothing happening.
    MainStart();
    EXPECT_EQ(state::SelectedRow(), 0);
    MainMenu(kStartGame);
    EXPECT_FALSE(logged("hide class list"));
    EXPECT_EQ(view_.lines("scroll: "), std::vector<std::string>{"塾長「クラスを選んでくれんかね」"});

    writeClasses();
    MainStart();
    EXPECT_EQ(state::SelectedRow(), 1) << "the list shows its first row selected";

    // A class that cannot be read is refused with the reason.
    state::SelectClassRow(5);
    MainMenu(kStartGame);
    EXPECT_FALSE(logged("hide class list"));
    std::vector<std::string> refused = view_.lines("scroll: ");
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_NE(refused[1].find("知能"), std::string::npos) << refused[1];
    EXPECT_NE(refused[1].find("abc"), std::string::npos) << refused[1];

    // A class removed since the list was read: nothing happens.
    state::SelectClassRow(4);
    std::filesystem::remove(programFolder() / "Pelto-Dat" / "c4.ini");
    MainMenu(kStartGame);
    EXPECT_FALSE(logged("hide class list"));

    state::SelectClassRow(2);
    view_.cancel("クラス2");
    MainMenu(kStartGame);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_TRUE(logged("hide class list"));
    EXPECT_EQ(state::state().ClassFile, "c2.ini");
    EXPECT_EQ(view_.lines("start screen: ").size(), 3u) << "back on the start screen";

    // Back there the first row is selected again: 開始 starts it at once.
    EXPECT_EQ(state::SelectedRow(), 1);
    view_.cancel("クラス1");
    MainMenu(kStartGame);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(state::state().ClassFile, "c1.ini");
}

TEST_F(StartUpTest, OtherStartCommands) {
    MainMenu(kShowHistory);
    EXPECT_TRUE(logged("history"));

    // The screen toggle is saved at once, each way.
    MainMenu(kToggleScreen);
    EXPECT_TRUE(state::state().Settings.FullScreen);
    EXPECT_EQ(base::ReadIni(state::state().SettingsFile, base::kSettingsLimit, "SYSTEM", "SCREEN"), "YES");
    MainMenu(kToggleScreen);
    EXPECT_FALSE(state::state().Settings.FullScreen);
    EXPECT_EQ(base::ReadIni(state::state().SettingsFile, base::kSettingsLimit, "SYSTEM", "SCREEN"), "NO");

    EXPECT_THROW(MainMenu(kQuit), state::ExitRequested);
    EXPECT_THROW(ExitProgram(), state::ExitRequested);
}

// A refused settings file counts as missing, but it is the player's: the
// defaults are not written over it, and neither is a toggled screen.
TEST_F(StartUpTest, AHostileSettingsFileIsLeftAsItIs) {
    pelto::testing::forEachHostileFile(state::state().SettingsFile, base::kSettingsLimit.bytes, [&](const char*) {
        base::CapturedReports reports;
        ReadOrWriteSettings();
        EXPECT_FALSE(logged("toggle display"));
        EXPECT_EQ(state::state().Settings.Wait, "");
        EXPECT_EQ(state::WindowSizeSetting(state::state().SettingsFile), platform::WindowSize::Times1);
        EXPECT_FALSE(state::SaveSettings());
        EXPECT_NE(reports.text().find(state::state().SettingsFile + ": "), std::string::npos) << reports.text();
    });
}

TEST_F(StartUpTest, SettingsAreReadOrCreatedAtStart) {
    ReadOrWriteSettings();
    EXPECT_EQ(base::ReadIni(state::state().SettingsFile, base::kSettingsLimit, "SYSTEM", "WAIT"), "1");
    EXPECT_FALSE(logged("toggle display"));

    base::WriteIni(state::state().SettingsFile, base::kSettingsLimit, "SYSTEM", "SCREEN", "yes");
    ReadOrWriteSettings();
    EXPECT_TRUE(logged("toggle display"));
    EXPECT_TRUE(state::state().Settings.FullScreen);
    EXPECT_EQ(state::state().Settings.Levels, platform::SoundLevels{});
}

}  // namespace
}  // namespace pelto::days
