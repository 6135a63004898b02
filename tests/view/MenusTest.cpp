#include "view/Menus.h"

#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

using platform::Control;

// The middle of a control in window pixels, where a click hits it.
void clickOn(platform::HeadlessWindow& window, const Control& c) {
    window.click(c.screenX() + c.width() / 2, c.screenY() + c.height() / 2);
}

bool played(const platform::HeadlessSound& sound, const std::string& file) {
    return std::ranges::any_of(sound.log(), [&](const std::string& line) {
        return line.starts_with("wave 1 ") && line.find(file) != std::string::npos;
    });
}

class MenusTest : public ::testing::Test {
protected:
    // The menus' two sounds, whether or not the build has made the real ones.
    MenusTest() {
        for (const char* name : {"SE-Pipo.wav", "SE-SWITCH.wav"}) std::ofstream(sounds.file(name)).put('\0');
        f.sound.InitSound(sounds.path().string(), 30);
    }

    testing::TempFolder sounds;
    testing::ClassroomFixture f;
    InfoPanel info{f.context};
    DayMenuBar bar{f.context};
    SubMenu menu{f.context};
    PushPrompts push{f.context, info};
    const std::vector<std::string> four{"一", "二", "三", "四"};
};

TEST_F(MenusTest, SubMenuReusesItsButtonsAndHidesTheOnesBeyondTheChoices) {
    menu.MakeSubMenu("レベル", four, false, true);
    menu.MakeSubMenu("方法", {"写す", "写さない"}, false, true);

    ASSERT_NE(menu.choice(3), nullptr);
    EXPECT_TRUE(menu.choice(0)->visible());
    EXPECT_TRUE(menu.choice(1)->visible());
    EXPECT_FALSE(menu.choice(2)->visible());
    EXPECT_FALSE(menu.choice(3)->visible());
    EXPECT_EQ(menu.choice(1)->caption(), "写さない");
    EXPECT_EQ(menu.choice(1)->bounds(), platform::rectAt(0, 57, 248, 30));
    EXPECT_EQ(menu.control().screenX(), 8);
    EXPECT_EQ(menu.control().screenY(), 416);
    EXPECT_TRUE(menu.control().visible());
    EXPECT_EQ(f.selection.SelectedSubMenu, "");
}

TEST_F(MenusTest, ChoosingLeavesOnlyThePickedLineShownAndDisabled) {
    f.window.setIdleHandler([&] { clickOn(f.window, *menu.choice(2)); });
    EXPECT_EQ(menu.MakeSubMenu("レベル", four), 2);

    EXPECT_TRUE(played(f.sound, "SE-Pipo.wav"));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(menu.choice(k)->visible(), k == 2) << k;
    EXPECT_FALSE(menu.choice(2)->enabled());

    // The next menu brings the picked line back to life.
    menu.MakeSubMenu("レベル", four, false, true);
    EXPECT_TRUE(menu.choice(2)->enabled());
    EXPECT_TRUE(menu.choice(0)->visible());
}

TEST_F(MenusTest, BackButtonCancelsAndNoCancelHidesIt) {
    menu.MakeSubMenu("方法", four, true, true);
    EXPECT_FALSE(menu.backButton().visible());

    f.selection.SelectedStudent = "";
    f.window.setIdleHandler([&] { clickOn(f.window, menu.backButton()); });
    EXPECT_EQ(menu.MakeSubMenu("方法", four), -1);
    EXPECT_TRUE(menu.backButton().visible());
    EXPECT_EQ(menu.backButton().screenX(), 8 + 221);
    EXPECT_EQ(f.selection.SelectedStudent, "-1");
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(menu.choice(k)->visible()) << k;
}

TEST_F(MenusTest, DayMenuClickDuringASubMenuCancelsItAndChoosesTheActivity) {
    bar.show(true);
    f.window.setIdleHandler([&] { clickOn(f.window, bar.button(4)); });
    EXPECT_EQ(menu.MakeSubMenu("方法", four, true), -1);

    EXPECT_EQ(core::state().SelectedCommand, "テスト");
    EXPECT_EQ(f.selection.SelectedStudent, "-1");
    EXPECT_TRUE(played(f.sound, "SE-SWITCH.wav"));
    EXPECT_EQ(bar.button(4).tooltip(), "テスト(個人10分・全員40分)");
    EXPECT_EQ(bar.button(4).screenX(), 8 + 4 * 53);
}

TEST_F(MenusTest, StartMenuChoiceIsCarriedOutOnlyOverTheClassList) {
    std::vector<int> started;
    bool listUp = true;
    menu.StartMenuChoice = [&](int k) { started.push_back(k); };
    menu.ClassListVisible = [&] { return listUp; };
    EXPECT_EQ(menu.MakeSubMenu("どうしますか?", four, true, true), -1);
    menu.setChoiceEnabled(1, false);

    clickOn(f.window, *menu.choice(1));  // disabled: nothing happens
    clickOn(f.window, *menu.choice(3));
    f.screen.pump();
    listUp = false;
    clickOn(f.window, *menu.choice(0));
    f.screen.pump();

    EXPECT_EQ(started, std::vector<int>{3});
    EXPECT_EQ(f.selection.SelectedSubMenu, "0");
}

TEST_F(MenusTest, PushWaitsOnTheWideBarForAClickOrSpace) {
    int idles = 0;
    f.window.setIdleHandler([&] {
        ++idles;
        const widgets::UcButton& wide = push.button(0);
        EXPECT_TRUE(wide.visible());
        EXPECT_FALSE(push.button(1).visible());
        EXPECT_EQ(wide.caption(), "押して下さい");
        EXPECT_EQ(platform::rectAt(wide.screenX(), wide.screenY(), wide.width(), wide.height()),
                  platform::rectAt(8, 360, 424, 48));
        clickOn(f.window, wide);
    });
    push.Push();
    EXPECT_EQ(idles, 1);
    EXPECT_TRUE(f.selection.PushHit);
    EXPECT_FALSE(push.button(0).visible());

    // A Space pressed before the prompt does not answer it; one pressed
    // while it waits does (the window's key preview sets PushHit).
    idles = 0;
    f.window.setIdleHandler([&] {
        ++idles;
        f.selection.PushHit = true;
    });
    push.Push(0, "次へ");
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(push.button(0).caption(), "次へ");
    EXPECT_FALSE(push.button(0).visible());
}

TEST_F(MenusTest, BigPushShowsTheEmblemPageUnderIt) {
    info.WriteStatusLeft(2);
    f.window.setIdleHandler([&] {
        EXPECT_EQ(info.page(), 0);
        EXPECT_TRUE(push.button(1).visible());
        EXPECT_FALSE(push.button(0).visible());
        EXPECT_EQ(push.button(1).caption(), "押して下さい");
        EXPECT_EQ(push.button(1).screenY(), 416);
        f.selection.PushHit = true;  // Space, seen by the window's key preview
    });
    push.Push(1);
    EXPECT_FALSE(push.button(1).visible());

    // The window no longer shows the prompt even before events are handled
    // again (the game may go on with an animation that handles none).
    const platform::Surface shown = f.window.frame();
    const platform::Surface& composed = f.screen.compose();
    for (int x = 8; x < 8 + 248; x += 8) ASSERT_EQ(shown.pixel(x, 505), composed.pixel(x, 505)) << x;
}

}  // namespace
}  // namespace pelto::view
