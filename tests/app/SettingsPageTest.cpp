#include "ProgramFixture.h"

#include "base/FileLimits.h"
#include "base/Ini.h"
#include "platform/Keys.h"
#include "state/GameState.h"
#include "state/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::shots {
namespace {

class SettingsPageTest : public ProgramFixture {};

// Each row changed with the keys: the value is in effect at once (the
// sound's levels, the window, the display speed) and in Pelto.ini, which the
// next start reads back as it was left.
TEST_F(SettingsPageTest, EveryRowChangesItsSettingAndTheFileReadsBack) {
    using namespace platform::Key;
    view::SettingsPage& page = main.settingsPage();
    page.open();
    ASSERT_TRUE(page.visible());
    for (int key : {Right, Down, Left, Left, Down, Right, Down, Right, Down, Right, Down, Right}) {
        EXPECT_TRUE(page.pickByKey(key));
    }
    EXPECT_EQ(sound.levels(), (platform::SoundLevels{6, 5, 8}));
    EXPECT_TRUE(window.fullscreen());
    const state::Settings kept = state::state().Settings;
    EXPECT_EQ(kept.Size, platform::WindowSize::Times1_5);

    const std::string file = state::state().SettingsFile;
    auto key = [&file](const char* name) { return base::ReadIni(file, base::kSettingsLimit, "SYSTEM", name); };
    EXPECT_EQ(key("VOLUME"), "6");
    EXPECT_EQ(key("EFFECTS"), "5");
    EXPECT_EQ(key("VOICES"), "8");
    EXPECT_EQ(key("SPEED"), "1");
    EXPECT_EQ(key("SCALE"), "1.5");
    EXPECT_EQ(key("SCREEN"), "YES");

    state::state().Settings = {};
    state::ReadSettings([] { state::state().Settings.FullScreen = true; });
    EXPECT_EQ(state::state().Settings.Levels, kept.Levels);
    EXPECT_EQ(state::state().Settings.Size, kept.Size);
    EXPECT_EQ(state::state().DisplaySpeed, 1.0f);
    EXPECT_TRUE(state::state().Settings.FullScreen);

    // Down to 閉じる and Enter closes the page.
    EXPECT_TRUE(page.pickByKey(Down));
    EXPECT_TRUE(page.pickByKey(Enter));
    EXPECT_FALSE(page.visible());
    EXPECT_FALSE(page.pickByKey(Down));
}

}  // namespace
}  // namespace pelto::shots
