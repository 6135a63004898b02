#include "state/Settings.h"
#include "base/FileLimits.h"

#include "state/GameState.h"
#include "base/Ini.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace pelto::state {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        state().SettingsFile = folder.file("Pelto.ini");
    }
    void TearDown() override { resetState(); }

    // Stands in for the display toggle: records that it was asked while the
    // screen counted as windowed, and switches when `switchWorks`.
    std::function<void()> toggle(bool switchWorks) {
        return [this, switchWorks] {
            ++toggles;
            EXPECT_FALSE(state().Settings.FullScreen);
            if (switchWorks) state().Settings.FullScreen = true;
        };
    }

    testing::TempFolder folder;
    int toggles = 0;
};

TEST_F(SettingsTest, ReadsTheTextsAndSwitchesTheScreenForYesInAnyCase) {
    struct Case { const char* screen; bool switchWorks; int toggles; bool fullScreen; };
    for (Case c : {Case{"SCREEN=YES", true, 1, true},
                   {"SCREEN=yes", true, 1, true},
                   {"screen = Yes ", true, 1, true},
                   {"SCREEN=YES", false, 1, false},  // no 800x600 mode: stays windowed
                   {"SCREEN=NO", true, 0, false},
                   {"SCREEN=ＹＥＳ", true, 0, false},
                   {"SCREEN=YES!", true, 0, false},
                   {"", true, 0, false}}) {
        resetState();
        state().SettingsFile = folder.file("Pelto.ini");
        toggles = 0;
        folder.write("Pelto.ini",
                     std::string("[SYSTEM]\r\nWAIT=2\r\nVERSION=3\r\n") + c.screen + "\r\nVOLUME=4\r\n");
        ReadSettings(toggle(c.switchWorks));
        EXPECT_EQ(toggles, c.toggles) << c.screen;
        EXPECT_EQ(state().Settings.FullScreen, c.fullScreen) << c.screen;
        EXPECT_EQ(state().Settings.Wait, "2");
        EXPECT_EQ(state().Settings.Version, "3");
        EXPECT_EQ(state().Settings.Volume, "4");
    }
}

TEST_F(SettingsTest, TheWindowScaleIsOneTwoOrThreeAndOneForAnythingElse) {
    // The file given is read, not the game's: the window is made before the
    // game state knows its folders.
    const std::string file = state().SettingsFile;
    state().SettingsFile.clear();
    EXPECT_EQ(WindowScale(file), 1);  // no file yet
    EXPECT_EQ(WindowScale(""), 1);
    struct Case { const char* value; int scale; };
    for (Case c : {Case{"2", 2}, {"3", 3}, {"1", 1}, {"4", 1}, {"0", 1}, {"x", 1}, {"", 1}}) {
        ASSERT_TRUE(base::WriteIni(file, base::kSettingsLimit, "SYSTEM", "SCALE", c.value));
        EXPECT_EQ(WindowScale(file), c.scale) << c.value;
    }
}

TEST_F(SettingsTest, FirstRunWritesDefaultsButKeepsTheSettingsEmpty) {
    WriteDefaultSettings();
    EXPECT_EQ(folder.read("Pelto.ini"), "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nVOLUME=5\r\n");
    EXPECT_EQ(state().Settings.Wait, "");
    EXPECT_EQ(state().Settings.Version, "");
    EXPECT_EQ(state().Settings.Volume, "");
    EXPECT_FALSE(state().Settings.FullScreen);

    // The player then switches the screen: the save writes the empty texts.
    toggle(true)();
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(folder.read("Pelto.ini"), "[SYSTEM]\r\nWAIT=\r\nVERSION=\r\nVOLUME=\r\nSCREEN=YES\r\n");
}

TEST_F(SettingsTest, AScreenThatCouldNotSwitchIsSavedAsNo) {
    folder.write("Pelto.ini", "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nVOLUME=5\r\nSCREEN=YES\r\n");
    ReadSettings(toggle(false));
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(folder.read("Pelto.ini"), "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nVOLUME=5\r\nSCREEN=NO\r\n");
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenLeavesFileAndMemoryAsTheyWere) {
    // A long comment makes the new file too big for the space left.
    const std::string before =
        "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nVOLUME=5\r\n;" + std::string(2000, '-') + "\r\n";
    folder.write("Pelto.ini", before);
    ReadSettings(toggle(true));
    state().Settings.FullScreen = true;  // the player switched the screen
    {
        testing::FileSizeLimit fullDisk(1024);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveSettings());
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("Pelto.ini"), std::string::npos);
    }
    EXPECT_EQ(folder.read("Pelto.ini"), before);
    EXPECT_TRUE(state().Settings.FullScreen);
    EXPECT_EQ(state().Settings.Volume, "5");
}

}  // namespace
}  // namespace pelto::state
