#include "ProgramFixture.h"

#include "app/Program.h"
#include "state/ClassList.h"
#include "platform/Clock.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MainWindow.h"
#include "widgets/PopupMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::shots {
namespace {

// The real program's start screen, its class list and its menus.
class StartScreenTest : public ProgramFixture {
protected:
    void clickClassRow(int row) {
        const platform::Control& list = main.classList().grid().listSurface();
        window.click(list.screenX() + 20, list.screenY() + (row - 1) * 24 + 12);
        program.screen().pump();
    }
    void pickMenuEntry(int index) {
        const platform::Control& menu = main.classList().menu();
        window.click(menu.screenX() + 10, menu.screenY() + 2 + index * widgets::PopupMenu::kItemHeight + 10);
        program.screen().pump();
        main.runPendingCommand();
    }
};

// A class row clicked, "編集" picked in the menu that pops up, the editor on
// that class, "終了" back to the list.
TEST_F(StartScreenTest, OnlyClassesFromRowEightOpenAndClosingShowsTheListAgain) {
    clickClassRow(3);
    EXPECT_FALSE(main.classList().menu().itemEnabled(1));
    pickMenuEntry(1);
    EXPECT_FALSE(program.classEditor().isOpen());
    // The greyed entry leaves the menu up; a click elsewhere puts it away.
    ASSERT_TRUE(main.classList().menu().visible());
    window.click(700, 300);
    program.screen().pump();

    clickClassRow(8);
    ASSERT_TRUE(main.classList().menu().itemEnabled(1));
    const std::string file = state::SelectedClass()->file;
    pickMenuEntry(1);
    ASSERT_TRUE(program.classEditor().isOpen());

    widgets::UcButton& quit = program.classEditor().menuButton(3);
    window.click(quit.screenX() + quit.width() / 2, quit.screenY() + quit.height() / 2);
    program.screen().pump();
    main.runPendingCommand();
    EXPECT_FALSE(program.classEditor().isOpen());
    EXPECT_TRUE(main.classList().visible());
    EXPECT_EQ(main.classList().grid().ListCount(), static_cast<int>(state::LoadedClasses().size()));
    EXPECT_EQ(state::LoadedClasses()[7].file, file);
    // The refilled list selects its first row, a built-in class, for the
    // start menu too: "編　　集" follows it.
    EXPECT_EQ(main.classList().grid().ListIndex(), 1);
    EXPECT_EQ(state::SelectedRow(), 1);
    ASSERT_NE(main.subMenu().choice(1), nullptr);
    EXPECT_FALSE(main.subMenu().choice(1)->enabled());
}

// A game starts with the principal speaking in his own panel only: the
// window already shows the classroom without the list around it.
TEST_F(StartScreenTest, StartingAGameShowsTheClassroomAtOnce) {
    ASSERT_TRUE(main.classList().visible());
    main.HideClassList();
    const platform::Surface shown = window.frame();
    EXPECT_TRUE(shown == program.screen().compose());
}

}  // namespace
}  // namespace pelto::shots
