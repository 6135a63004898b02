/*
 * Checks how windows and controls are placed, how full screen is toggled and how a lock file
 * admits one holder. The display tests run against a headless window and the global core state,
 * which the fixture resets around each test. Settings are written to an ini file in a temporary
 * folder, from which the window scale is read back.
 */
#include "platform/Display.h"

#include "core/GameState.h"
#include "core/Ini.h"
#include "platform/SingleInstance.h"
#include "platform/headless/HeadlessWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace pelto::platform {
namespace {

class DisplayTest : public ::testing::Test {
protected:
    DisplayTest() {
        core::resetState();
        core::state().SettingsFile = folder.file("Pelto.ini");
    }
    ~DisplayTest() override { core::resetState(); }

    testing::TempFolder folder;
    HeadlessWindow window;
};

TEST_F(DisplayTest, WindowsAreCentredOnTheDesktopUnlessPlaced) {
    // Centring halves the spare room: (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    EXPECT_EQ(placementOf({0, 0, 1280, 1024}, 800, 600), rectAt(240, 212, 800, 600));
    // The desktop's own origin counts: 1920 + (1920 - 800) / 2 = 2480.
    EXPECT_EQ(placementOf({1920, 0, 3840, 1080}, 800, 600), rectAt(2480, 240, 800, 600));
    // -1 leaves that coordinate centred, so x and y can be placed independently.
    EXPECT_EQ(placementOf({0, 0, 1280, 1024}, 800, 600, 10, -1), rectAt(10, 212, 800, 600));
    PlaceWindow(window, 800, 600);
    EXPECT_EQ(window.placement(), rectAt(240, 212, 800, 600));
}

TEST_F(DisplayTest, ToggleSetsFullScreenOnlyAfterTheSwitchWorked) {
    ToggleDisplay(window);
    EXPECT_TRUE(core::state().Settings.FullScreen);
    EXPECT_TRUE(window.fullscreen());

    ToggleDisplay(window);
    EXPECT_FALSE(core::state().Settings.FullScreen);
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(window.placement(), rectAt(240, 212, 800, 600));

    // With the switch failing, the setting must stay false, in step with the window.
    window.setFullscreenWorks(false);
    ToggleDisplay(window);
    EXPECT_FALSE(core::state().Settings.FullScreen);
    EXPECT_FALSE(window.fullscreen());
}

TEST_F(DisplayTest, ScaleSettingSizesTheWindow) {
    struct Case {
        const char* value;
        int scale;
    };
    for (Case c : {Case{"2", 2}, {"3", 3}, {"1", 1}, {"4", 1}, {"0", 1}, {"x", 1}, {"", 1}}) {
        ASSERT_TRUE(core::WriteIni(core::state().SettingsFile, "SYSTEM", "SCALE", c.value));
        EXPECT_EQ(windowScale(), c.scale) << c.value;
    }
    core::WriteIni(core::state().SettingsFile, "SYSTEM", "SCALE", "2");
    // Set by hand so that the toggle leaves full screen and sizes the window anew.
    core::state().Settings.FullScreen = true;
    ToggleDisplay(window);
    // A window larger than the desktop is still centred, so its origin goes negative: (1280 -
    // 1600) / 2 = -160.
    EXPECT_EQ(window.placement(), rectAt(-160, -88, 1600, 1200));
}

TEST_F(DisplayTest, PlaceControlKeepsWhatIsNotGiven) {
    Control c(rectAt(5, 6, 7, 8));
    PlaceControl(c, 1, 547, 130, 32);
    EXPECT_EQ(c.bounds(), rectAt(1, 547, 130, 32));
    PlaceControl(c, -1, 10, -1, 40);
    EXPECT_EQ(c.bounds(), rectAt(1, 10, 130, 40));
    // The drawing surface follows the new height.
    EXPECT_EQ(c.surface().height(), 40);
}

TEST_F(DisplayTest, OnlyOneCopyHoldsTheProgramLock) {
    std::string lock = folder.file("Pelto.lock");
    std::optional<SingleInstance> first = SingleInstance::acquire(lock);
    ASSERT_TRUE(first);
    EXPECT_FALSE(SingleInstance::acquire(lock));
    // Destroying the holder releases the lock, so the same path can be acquired again.
    first.reset();
    EXPECT_TRUE(SingleInstance::acquire(lock));
}

}  // namespace
}  // namespace pelto::platform
