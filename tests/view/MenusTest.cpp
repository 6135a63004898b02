#include "view/Menus.h"

#include "platform/screen/Input.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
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
    EXPECT_EQ(f.selection.SelectedSubMenu, std::nullopt);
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

    f.selection.SelectedStudent.reset();
    f.window.setIdleHandler([&] { clickOn(f.window, menu.backButton()); });
    EXPECT_EQ(menu.MakeSubMenu("方法", four), -1);
    EXPECT_TRUE(menu.backButton().visible());
    EXPECT_EQ(menu.backButton().screenX(), 8 + 221);
    EXPECT_EQ(f.selection.SelectedStudent, kCancelled);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(menu.choice(k)->visible()) << k;
}

// A title as long as the handouts' runs up to the 戻 button and no further:
// the panel's pixels behind the button stay the classroom's, and the title
// is written left of it (in whole, or shrunk, or cut with "…"). The title
// takes the font the classroom set last, the desks' and the scroller's.
TEST_F(MenusTest, ATitleEndsShortOfTheBackButton) {
    f.font.SetFontName("ＭＳ ゴシック");
    for (const std::string title : {"プリント(10〜30分)？", "この進路でよいかこの進路でよいか"}) {
        menu.MakeSubMenu(title, four, false, true);
        const platform::Surface& panel = menu.control().surface();
        const platform::Surface& classroom = f.pictures["Classroom"];
        const int left = menu.control().screenX();
        const int top = menu.control().screenY();
        const int button = panel.width() - 27;
        int written = 0;
        for (int y = 0; y < 27; ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                const bool same = panel.pixel(x, y) == classroom.pixel(left + x, top + y);
                if (x >= button) {
                    ASSERT_TRUE(same) << title << " at " << x << "," << y;
                } else if (!same) {
                    written = std::max(written, x);
                }
            }
        }
        EXPECT_GT(written, button - 20) << title;
    }
}

TEST_F(MenusTest, DayMenuClickDuringASubMenuCancelsItAndChoosesTheActivity) {
    bar.show(true);
    f.window.setIdleHandler([&] { clickOn(f.window, bar.button(4)); });
    EXPECT_EQ(menu.MakeSubMenu("方法", four, true), -1);

    EXPECT_EQ(f.selection.PendingCommand, "テスト");
    EXPECT_EQ(f.selection.SelectedStudent, kCancelled);
    EXPECT_TRUE(played(f.sound, "SE-SWITCH.wav"));
    EXPECT_EQ(bar.button(4).tooltip(), "テスト(個人10分・全員40分)［F5］");
    EXPECT_EQ(bar.button(4).screenX(), 8 + 4 * 53);
}

// Each tooltip names its activity and minutes first, then its key.
TEST_F(MenusTest, DayMenuTooltipsNameTheirKeys) {
    const char* tips[] = {"黒板・授業する(25分)［F1］", "本(20分)［F2］", "語る(20分)［F3］",
                          "プリント(～30分)［F4］", "テスト(個人10分・全員40分)［F5］", "面接(10分)［F6］",
                          "休憩(～20分)［F7］", "その他［F8］"};
    for (int k = 0; k < DayMenuBar::kCount; ++k) EXPECT_EQ(bar.button(k).tooltip(), tips[k]) << k;
}

TEST_F(MenusTest, FunctionKeysTakeTheActivitiesOnlyWhileTheBarIsShown) {
    EXPECT_FALSE(bar.pickByKey(platform::Key::F1));
    EXPECT_EQ(f.selection.PendingCommand, "");

    bar.show(true);
    const std::pair<int, const char*> keys[] = {
        {platform::Key::F1, "授業"}, {platform::Key::F1 + 3, "プリント"}, {platform::Key::F1 + 7, "その他"}};
    for (const auto& [key, word] : keys) {
        EXPECT_TRUE(bar.pickByKey(key)) << word;
        EXPECT_EQ(f.selection.PendingCommand, word);
    }
    EXPECT_TRUE(played(f.sound, "SE-SWITCH.wav"));
    f.selection.PendingCommand.clear();
    for (int key : {platform::Key::F1 + 8, platform::Key::F1 - 1, int{'1'}}) EXPECT_FALSE(bar.pickByKey(key)) << key;
    EXPECT_EQ(f.selection.PendingCommand, "");

    // During a sub-menu's wait an activity key ends it as cancelled.
    f.window.setIdleHandler([&] { bar.pickByKey(platform::Key::F1 + 2); });
    EXPECT_EQ(menu.MakeSubMenu("方法", four, true), -1);
    EXPECT_EQ(f.selection.PendingCommand, "語る");
}

// The keys pressed while the menu waits, in order, and what it returns: a
// digit beyond the lines or a disabled line does nothing, Backspace is the
// back button (when there is one).
TEST_F(MenusTest, DigitsAndBackspaceAnswerAWaitingSubMenu) {
    struct Case {
        std::vector<int> keys;
        bool noCancel;
        int expected;
    };
    const Case cases[] = {
        {{'1'}, false, 0},
        {{'5', '9', '0', '4'}, false, 3},
        {{platform::Key::Backspace}, false, -1},
        {{platform::Key::Backspace, '2'}, true, 1},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        std::vector<bool> used;
        f.window.setIdleHandler([&] {
            ASSERT_LT(next, c.keys.size()) << "the menu is still waiting";
            used.push_back(menu.pickByKey(c.keys[next++]));
        });
        EXPECT_EQ(menu.MakeSubMenu("方法", four, c.noCancel), c.expected) << c.keys.front();
        EXPECT_EQ(next, c.keys.size());
        for (std::size_t k = 0; k + 1 < used.size(); ++k) EXPECT_FALSE(used[k]) << k;
        EXPECT_TRUE(used.back());
    }
    EXPECT_TRUE(played(f.sound, "SE-Pipo.wav"));

    // Once answered, the panel still shows the picked line but keys do nothing.
    f.selection.SelectedSubMenu.reset();
    EXPECT_FALSE(menu.pickByKey('2'));
    EXPECT_FALSE(menu.pickByKey(platform::Key::Backspace));
    EXPECT_EQ(f.selection.SelectedSubMenu, std::nullopt);
}

TEST_F(MenusTest, StartMenuTakesDigitsOnlyOverTheClassList) {
    std::vector<int> started;
    bool listUp = false;
    menu.StartMenuChoice = [&](int k) { started.push_back(k); };
    menu.ClassListVisible = [&] { return listUp; };
    menu.MakeSubMenu("どうしますか?", four, true, true);
    menu.setChoiceEnabled(1, false);

    EXPECT_FALSE(menu.pickByKey('1'));
    listUp = true;
    EXPECT_FALSE(menu.pickByKey('2'));  // disabled
    EXPECT_TRUE(menu.pickByKey('3'));
    EXPECT_EQ(started, std::vector<int>{2});

    // A sixth line grows the panel upwards, its bottom where it was, and
    // its key picks it; back to fewer lines the panel is the corner's again.
    const platform::Rect corner = menu.control().bounds();
    menu.MakeSubMenu("どうしますか?", {"一", "二", "三", "四", "五", "六"}, true, true);
    EXPECT_EQ(menu.control().bounds().bottom, corner.bottom);
    EXPECT_LT(menu.control().bounds().top, corner.top);
    EXPECT_TRUE(menu.pickByKey('6'));
    EXPECT_EQ(started, (std::vector<int>{2, 5}));
    menu.MakeSubMenu("どうしますか?", four, true, true);
    EXPECT_EQ(menu.control().bounds(), corner);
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
    EXPECT_EQ(f.selection.SelectedSubMenu, 0);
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
