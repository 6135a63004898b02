#include "state/Settings.h"
#include "base/FileLimits.h"

#include "state/GameState.h"
#include "base/Ini.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace pelto::state {
namespace {

using platform::WindowSize;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        state().SettingsFile = folder.file("Pelto.ini");
    }
    // The state outlives the fixture, so without this reset the next user of it would start from
    // this test's values.
    void TearDown() override { resetState(); }

    // Stands in for the display toggle: records that it was asked while the
    // screen counted as windowed, and switches when `switchWorks`.
    std::function<void()> toggle(bool switchWorks) {
        // The returned function keeps a pointer to the fixture and counts in its `toggles`, so it
        // must not be called after the test ends. The check inside means the reader may not mark
        // the screen as full before it asks for the switch.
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
    // Key and value match in any case and with spaces around them. Full-width letters, an extra
    // character or a missing line do not count as yes, and then the toggle is not called at all.
    for (Case c : {Case{"SCREEN=YES", true, 1, true},
                   {"SCREEN=yes", true, 1, true},
                   {"screen = Yes ", true, 1, true},
                   {"SCREEN=YES", false, 1, false},  // no 800x600 mode: stays windowed
                   {"SCREEN=NO", true, 0, false},
                   {"SCREEN=ＹＥＳ", true, 0, false},
                   {"SCREEN=YES!", true, 0, false},
                   {"", true, 0, false}}) {
        // A full screen left over from the case before would fail the toggle's own check, so each
        // case starts from a fresh state and a zero count.
        resetState();
        state().SettingsFile = folder.file("Pelto.ini");
        toggles = 0;
        // The tested line sits between other keys, so the check of VOLUME=4 also shows that
        // reading goes on after a screen value that was refused.
        folder.write("Pelto.ini",
                     std::string("[SYSTEM]\r\nWAIT=2\r\nVERSION=3\r\n") + c.screen + "\r\nVOLUME=4\r\n");
        ReadSettings(toggle(c.switchWorks));
        EXPECT_EQ(toggles, c.toggles) << c.screen;
        // The flag follows what the toggle achieved and not the file's text: SCREEN=YES with a
        // failing switch asks once and stays false.
        EXPECT_EQ(state().Settings.FullScreen, c.fullScreen) << c.screen;
        EXPECT_EQ(state().Settings.Wait, "2");
        EXPECT_EQ(state().Settings.Version, "3");
        EXPECT_EQ(state().Settings.Levels.music, 4);
    }
}

// Each number is taken as the game writes it and within its range; anything
// else reads as the first start's value, and the rest of the file still
// counts.
TEST_F(SettingsTest, LevelsSpeedAndSizeReadWithinTheirRanges) {
    struct Case { const char* key; const char* value; int music, effects, voices; float speed; WindowSize size; };
    // Expected levels come from the type's own defaults, so the cases hold whatever those defaults
    // are.
    const platform::SoundLevels d;
    // Volume accepts 0 to 10, so 11 and -1 fall back to the default. A level of 3.5 is not a whole
    // number and is refused too. SCALE is matched by its spelling: 2.0 is not accepted and reads
    // as Times1.
    for (const Case& c : {Case{"VOLUME", "0", 0, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"VOLUME", "10", 10, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"VOLUME", "11", d.music, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"VOLUME", "-1", d.music, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"EFFECTS", "3", d.music, 3, d.voices, 0, WindowSize::Times1},
                          Case{"EFFECTS", "3.5", d.music, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"VOICES", "9", d.music, d.effects, 9, 0, WindowSize::Times1},
                          Case{"VOICES", "x", d.music, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"SPEED", "2", d.music, d.effects, d.voices, 2, WindowSize::Times1},
                          Case{"SPEED", "3", d.music, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"SCALE", "1.5", d.music, d.effects, d.voices, 0, WindowSize::Times1_5},
                          Case{"SCALE", "2.5", d.music, d.effects, d.voices, 0, WindowSize::Times2_5},
                          Case{"SCALE", "3", d.music, d.effects, d.voices, 0, WindowSize::Times3},
                          Case{"SCALE", "fit", d.music, d.effects, d.voices, 0, WindowSize::FitScreen},
                          Case{"SCALE", "4", d.music, d.effects, d.voices, 0, WindowSize::Times1},
                          Case{"SCALE", "2.0", d.music, d.effects, d.voices, 0, WindowSize::Times1}}) {
        resetState();
        state().SettingsFile = folder.file("Pelto.ini");
        // Only one tested key is in the file, so the other expected values in a case also show
        // what an absent key reads as.
        folder.write("Pelto.ini", std::string("[SYSTEM]\r\nWAIT=1\r\n") + c.key + "=" + c.value + "\r\n");
        ReadSettings(toggle(true));
        const std::string what = std::string(c.key) + "=" + c.value;
        EXPECT_EQ(state().Settings.Levels, (platform::SoundLevels{c.music, c.effects, c.voices})) << what;
        EXPECT_EQ(state().DisplaySpeed, c.speed) << what;
        EXPECT_EQ(state().Settings.Size, c.size) << what;
        // WindowSizeSetting takes the path alone, and must agree with ReadSettings on the same
        // file, refused values included.
        EXPECT_EQ(WindowSizeSetting(state().SettingsFile), c.size) << what;
    }
    EXPECT_EQ(WindowSizeSetting(folder.file("none.ini")), WindowSize::Times1);
    EXPECT_EQ(WindowSizeSetting(""), WindowSize::Times1);
}

TEST_F(SettingsTest, FirstRunWritesEveryKeyAndEachSaveReadsBack) {
    WriteDefaultSettings();
    // The whole file is compared, so key order and line ends count as well as the values. A new
    // key or a changed default has to be entered here.
    EXPECT_EQ(folder.read("Pelto.ini"), "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nSCREEN=NO\r\nVOLUME=5\r\n"
                                        "EFFECTS=7\r\nVOICES=7\r\nSPEED=0\r\nSCALE=1\r\n");
    EXPECT_EQ(state().Settings.Wait, "1");
    EXPECT_FALSE(state().Settings.FullScreen);

    // Every value the player can set comes back as it was saved.
    state().Settings.Levels = {0, 10, 3};
    state().DisplaySpeed = 1;
    state().Settings.Size = WindowSize::Times2_5;
    // Called directly, as if the player had switched: it sets the full screen flag, after checking
    // that it was still off.
    toggle(true)();
    ASSERT_TRUE(SaveSettings());
    // This is a copy, so it keeps the saved values when the reset below clears the state.
    const Settings saved = state().Settings;
    resetState();
    state().SettingsFile = folder.file("Pelto.ini");
    ReadSettings(toggle(true));
    EXPECT_EQ(state().Settings.Levels, saved.Levels);
    EXPECT_EQ(state().Settings.Size, WindowSize::Times2_5);
    EXPECT_EQ(state().DisplaySpeed, 1.0f);
    EXPECT_TRUE(state().Settings.FullScreen);
}

TEST_F(SettingsTest, AScreenThatCouldNotSwitchIsSavedAsNo) {
    folder.write("Pelto.ini", "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nVOLUME=5\r\nSCREEN=YES\r\n");
    // The file asks for full screen but the switch fails, so memory says windowed, and the save
    // below must write that over the YES.
    ReadSettings(toggle(false));
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(base::ReadIni(folder.file("Pelto.ini"), base::kSettingsLimit, "SYSTEM", "SCREEN"), "NO");
}

TEST_F(SettingsTest, ASettingsFileThatCannotBeWrittenLeavesFileAndMemoryAsTheyWere) {
    // A long comment makes the new file too big for the space left.
    const std::string before =
        "[SYSTEM]\r\nWAIT=1\r\nVERSION=1\r\nVOLUME=5\r\n;" + std::string(2000, '-') + "\r\n";
    folder.write("Pelto.ini", before);
    ReadSettings(toggle(true));
    // Memory now differs from the file, so the checks at the end can tell a kept change from one
    // that was rolled back to the file's value.
    state().Settings.FullScreen = true;  // the player switched the screen
    {
        // The comment line alone has over 2000 characters, so a rewritten file that keeps it
        // cannot fit in 1024 bytes. The inner block confines the limit to the save.
        testing::FileSizeLimit fullDisk(1024);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(SaveSettings());
        // The failure must be reported with the file's name, and fetching the text also ends the
        // capture.
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("Pelto.ini"), std::string::npos);
    }
    EXPECT_EQ(folder.read("Pelto.ini"), before);
    EXPECT_TRUE(state().Settings.FullScreen);
    EXPECT_EQ(state().Settings.Levels.music, 5);
}

}  // namespace
}  // namespace pelto::state
