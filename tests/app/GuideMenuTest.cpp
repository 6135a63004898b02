#include "ProgramFixture.h"

#include "days/StartUp.h"
#include "platform/Keys.h"
#include "view/Guide.h"

#include <gtest/gtest.h>

namespace pelto::shots {
namespace {

class GuideMenuTest : public ProgramFixture {};

// 遊び方 on the start menu opens the guide at its first page and waits
// until it is put away: here the player turns one page and closes it with F9.
TEST_F(GuideMenuTest, TheStartMenusGuideWaitsUntilItIsClosed) {
    view::Guide& guide = main.guide();
    int idle = 0;
    std::size_t pageSeen = 99;
    window.setIdleHandler([&] {
        ++idle;
        if (idle == 1) {
            EXPECT_TRUE(guide.isOpen());
            window.keyDown(platform::Key::Right);
        } else if (idle == 2) {
            pageSeen = guide.page();
            window.keyDown(platform::Key::F1 + 8);
        }
    });
    days::MainMenu(days::kGuide);
    window.setIdleHandler({});
    EXPECT_FALSE(guide.isOpen());
    EXPECT_EQ(pageSeen, 1u);
    EXPECT_GE(idle, 2);
}

}  // namespace
}  // namespace pelto::shots
