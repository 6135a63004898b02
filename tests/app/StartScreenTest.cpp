#include "ProgramFixture.h"

#include "app/Program.h"
#include "state/ClassList.h"
#include "state/Exit.h"
#include "days/StartUp.h"
#include "platform/Clock.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/Font.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    void clickOn(const platform::Control& c) {
        window.click(c.screenX() + c.width() / 2, c.screenY() + c.height() / 2);
        program.screen().pump();
    }
    void pickMenuEntry(int index) {
        clickOn(main.classList().menu().choice(index));
        main.runPendingCommand();
    }
};

// A class row clicked, "編集" picked in the menu that pops up, the editor on
// that class, "終了" back to the list.
TEST_F(StartScreenTest, OnlyClassesFromRowEightOpenAndClosingShowsTheListAgain) {
    clickClassRow(3);
    EXPECT_FALSE(main.classList().menu().choiceEnabled(1));
    pickMenuEntry(1);
    EXPECT_FALSE(program.classEditor().isOpen());
    // The greyed entry leaves the menu up; a click elsewhere puts it away.
    ASSERT_TRUE(main.classList().menu().visible());
    window.click(700, 300);
    program.screen().pump();

    clickClassRow(8);
    ASSERT_TRUE(main.classList().menu().choiceEnabled(1));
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

// Escape in the editor is the editor's: with nothing edited it closes it
// as "終了" does. Back on the start screen, Escape quits.
TEST_F(StartScreenTest, EscapeClosesTheEditorAndThenQuitsTheGame) {
    clickClassRow(8);
    pickMenuEntry(1);
    ASSERT_TRUE(program.classEditor().isOpen());
    window.keyDown(platform::Key::Escape);
    EXPECT_NO_THROW(program.screen().pump());
    EXPECT_FALSE(program.classEditor().isOpen());
    EXPECT_TRUE(main.classList().visible());
    window.keyDown(platform::Key::Escape);
    EXPECT_THROW(program.screen().pump(), state::ExitRequested);
}

// The question "どうする" pops up beside the pointer, below the row it was
// clicked on, which stays readable; the next click, on the start menu's
// 開　　始, puts it away and is a click on 開　　始 as well.
TEST_F(StartScreenTest, TheClassMenuLeavesItsRowReadableAndAClickOutsideItActsWhereItLands) {
    const platform::Control& list = main.classList().grid().listSurface();
    const platform::Rect row = platform::rectAt(list.screenX(), list.screenY() + 2 * 24, list.width(), 24);
    clickClassRow(3);
    const platform::Control& menu = main.classList().menu();
    ASSERT_TRUE(menu.visible());
    const platform::Rect shown = platform::rectAt(menu.screenX(), menu.screenY(), menu.width(), menu.height());
    EXPECT_TRUE(shown.intersect(row).empty());
    EXPECT_GT(shown.left, list.screenX() + 20);

    main.selection().SelectedSubMenu.reset();
    clickOn(*main.subMenu().choice(days::kStartGame));
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(main.selection().SelectedSubMenu, days::kStartGame);
}

// In the window's own list every column lies inside it: a student's name
// of four characters and the best game's widest lines fit whole (a
// character that does not is left out).
TEST_F(StartScreenTest, TheClassListsColumnsFitTheList) {
    const widgets::UCProp& grid = main.classList().grid();
    const std::vector<int>& widths = grid.ColWidths();
    const int best = view::ClassListPanel::kBestColumn;
    int right = 0;
    for (int c = 0; c <= best; ++c) right += widths[static_cast<std::size_t>(c)];
    EXPECT_LE(right, main.classList().grid().listSurface().width());
    ASSERT_NE(grid.font(), nullptr);
    for (int c = 2; c < best; ++c) EXPECT_LE(3 + grid.font()->textWidth("ソウスケ"), widths[static_cast<std::size_t>(c)]);
    platform::Font* small = platform::FontLibrary::get("ＭＳ ゴシック", view::ClassListPanel::kBestPixels, false);
    ASSERT_NE(small, nullptr);
    for (const char* text : {"123456点", "レベル17", "記録なし"}) {
        EXPECT_LE(3 + small->textWidth(text), widths[static_cast<std::size_t>(best)]) << text;
    }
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
