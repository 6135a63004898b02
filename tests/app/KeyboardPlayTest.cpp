#include "ProgramFixture.h"
#include "ScreenPlayer.h"

#include "app/Program.h"
#include "state/ClassList.h"
#include "state/GameState.h"
#include "rules/PlayHistory.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::shots {
namespace {

class KeyboardPlayTest : public ProgramFixture {};

// The standard game, every answer a key: the class chosen with the arrow
// keys and started with 1, the activities on F1..F8, sub-menu lines and
// students on the digits, the prompts with Enter and Space, the final screen
// closed with Enter, the history opened with 3 and closed with Backspace.
TEST_F(KeyboardPlayTest, WholeGameWithKeysOnlyIsRecordedAndEndsOnTheStartScreen) {
    PlayScript script = standardScript();
    script.keysOnly = true;
    script.classRow = 2;
    ScreenPlayer player{window, clock, program, script};
    std::string startMenuFirst;
    player.BeforeAnswer = [&](Waiting waiting) {
        if (waiting == Waiting::StartScreen && player.historySeen()) {
            widgets::UcButton* start = main.subMenu().choice(0);
            startMenuFirst = start != nullptr && shownOnScreen(*start) ? start->caption() : "";
        }
        return false;
    };

    EXPECT_EQ(program.run(), 0);
    ASSERT_TRUE(player.quit()) << "the game did not come back to the start screen";
    EXPECT_TRUE(player.finalScreenSeen());
    EXPECT_TRUE(player.historySeen());
    EXPECT_EQ(startMenuFirst, "開　　始");

    // The second row's class was played and recorded.
    std::vector<std::string> lines = rules::ReadLogList(folder.logList().string());
    ASSERT_EQ(lines.size(), 1u);
    const std::string& row = state::LoadedClasses().at(1).row;
    EXPECT_EQ(rules::SplitLogLine(lines[0]).className, row.substr(0, row.find('|')));
}

// The class editor has text boxes of its own: digits, F-keys, Enter and
// Backspace typed there start nothing in the classroom behind it.
TEST_F(KeyboardPlayTest, KeysDoNotReachTheClassroomBehindTheEditor) {
    const platform::Control& list = main.classList().grid().listSurface();
    window.click(list.screenX() + 20, list.screenY() + 7 * 24 + 12);  // row 8: editable
    program.screen().pump();
    const platform::Control& edit = main.classList().menu().choice(1);
    window.click(edit.screenX() + edit.width() / 2, edit.screenY() + edit.height() / 2);
    program.screen().pump();
    main.runPendingCommand();
    ASSERT_TRUE(program.classEditor().isOpen());

    main.selection().SelectedSubMenu.reset();
    for (int key : {int{'1'}, int{'5'}, platform::Key::F1, platform::Key::Enter, platform::Key::Backspace}) {
        window.keyDown(key);
        window.keyUp(key);
        program.screen().pump();
        EXPECT_TRUE(program.classEditor().isOpen()) << key;
        // Neither a start-menu line nor an activity was taken.
        EXPECT_EQ(main.selection().SelectedSubMenu, std::nullopt) << key;
        EXPECT_EQ(main.selection().PendingCommand, "") << key;
    }
}

}  // namespace
}  // namespace pelto::shots
