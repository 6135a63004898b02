/*
 * Drives the class list panel and the history screen through a headless window, on data files in a
 * temporary folder. The state is global, so the fixture resets it and points its paths at that
 * folder before a test loads anything. Tests write the log files first, then call LoadClass or
 * LoadLogList, and send clicks through the window, with a pump of the screen to deliver them, or
 * keys straight to the views. The callbacks store what the views ask for in vectors and locals,
 * which the tests then compare.
 */
#include "view/ClassListPanel.h"
#include "base/FileLimits.h"
#include "view/HistoryScreen.h"

#include "state/ClassList.h"
#include "state/GameState.h"
#include "base/Ini.h"
#include "platform/Clock.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"
#include "base/Report.h"
#include "base/RowText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

namespace fs = std::filesystem;

// The shipped classes (seven built-in, three editable) plus one class whose
// intelligence is not a number, in a program folder of the test's own.
class StartListsTest : public ::testing::Test {
protected:
    // The members, both views among them, are built before this body runs, so the paths are not
    // yet set when they are constructed. Loading has to wait for LoadClass or LoadLogList.
    StartListsTest() {
        state::resetState();
        // The closing slash matters: LogPath here and the file names in the tests are joined on by
        // plain concatenation.
        state::state().AppPath = folder.path().string() + "/";
        state::state().LogPath = state::state().AppPath + "Pelto-Log/";
        fs::create_directories(folder.path() / "Pelto-Dat");
        fs::create_directories(folder.path() / "Pelto-Log");
        // The tests work on copies, so whatever they write or delete stays out of the source tree.
        for (const auto& entry : fs::directory_iterator(fs::path(PELTO_SOURCE_DIR) / "data" / "classes")) {
            fs::copy_file(entry.path(), folder.path() / "Pelto-Dat" / entry.path().filename());
        }
        // The prefix 11 sorts this file behind the ten shipped ones, which is why the tests look
        // for it in row 11.
        std::string broken = folder.file("Pelto-Dat/11-broken.ini");
        base::WriteIni(broken, base::kClassFileLimit, "DATA", "クラス", "こわれ組");
        base::WriteIni(broken, base::kClassFileLimit, "DATA", "日数", "5");
        for (int i = 1; i <= 6; ++i) {
            std::string section = "Number" + std::to_string(i);
            base::WriteIni(broken, base::kClassFileLimit, section, "名前", "生徒" + std::to_string(i));
            // Student 2 alone gets a word instead of a number; the other values are valid, so the
            // complaint about 知能 can come from nothing else.
            base::WriteIni(broken, base::kClassFileLimit, section, "知能", i == 2 ? "かしこい" : "50");
            base::WriteIni(broken, base::kClassFileLimit, section, "態度", "50");
            base::WriteIni(broken, base::kClassFileLimit, section, "意欲", "50");
        }
        screen.root().addChild(panel);
        screen.root().addChild(history);
        // The panel covers x 20 to 780 and y 300 to 580, so a click at y = 590 lands below it.
        panel.place(platform::rectAt(20, 300, 760, 280));
        panel.ShowMessage = [this](const std::string& m) { messages.push_back(m); };
        // SelectedClass() is dereferenced unchecked here and in EditClass, so both callbacks rely
        // on a class being selected when the panel calls them.
        panel.StartClass = [this] { started.push_back(state::SelectedClass()->file); };
        panel.EditClass = [this] { edited.push_back(state::SelectedClass()->file); };
        panel.EditEnabled = [this](bool on) { editEnabled = on; };
    }

    // Clicks row `row` of the class list (rows are 24 pixels high).
    void clickClassRow(int row) {
        // The row counts from 1 at the top of the visible part, not from the start of the list.
        // The click goes to the middle of the row: row 2 gives 24 + 12 = 36 pixels down.
        const platform::Control& list = panel.grid().listSurface();
        window.click(list.screenX() + 20, list.screenY() + (row - 1) * 24 + 12);
        screen.pump();
    }
    // Entries count from 0: 0 is "開始" and 1 is "編集". The menu must already be open, because the
    // click goes to where the entry stands on the screen.
    void pickMenuEntry(int index) {
        const platform::Control& line = panel.menu().choice(index);
        window.click(line.screenX() + line.width() / 2, line.screenY() + line.height() / 2);
        screen.pump();
    }

    // Declared ahead of the members below because window and screen refer into it and panel takes
    // its context; members are initialised in order of declaration and destroyed in reverse.
    testing::ClassroomFixture classroom;
    platform::HeadlessWindow& window = classroom.window;
    platform::Screen& screen = classroom.screen;
    testing::TempFolder folder;
    ClassListPanel panel{classroom.context};
    // Has to precede history, which is constructed from it.
    platform::Surface closePicture{180, 96, 0x606060};
    HistoryScreen history{closePicture};
    std::vector<std::string> messages, started, edited;
    bool editEnabled = false;
};

TEST_F(StartListsTest, ClassListShowsEveryFileAndMarksTheBrokenOne) {
    panel.LoadClass();
    ASSERT_EQ(panel.grid().ListCount(), 11);
    // The first row is selected as filled, in the list and for the start
    // menu alike: "開　　始" starts it without a click.
    EXPECT_EQ(panel.grid().ListIndex(), 1);
    EXPECT_EQ(state::SelectedRow(), 1);
    EXPECT_FALSE(editEnabled);
    // Starts without the mouse, from the selection LoadClass made; the list is cleared afterwards
    // so that the menu's start can be checked alone.
    panel.requestStart();
    EXPECT_EQ(started, std::vector<std::string>{"01-hidamari.ini"});
    started.clear();
    // Compares just the beginning of the row: class name, days and first student.
    EXPECT_EQ(panel.grid().GetList(11).substr(0, std::string("こわれ組|5日|生徒1|").size()), "こわれ組|5日|生徒1|");
    // The broken class has its name in red; row 10, the last intact one, shows the normal colours
    // for contrast.
    EXPECT_EQ(panel.grid().rowSetting(11).ForeCol[0], 0xFF4040u);
    EXPECT_EQ(panel.grid().rowSetting(10).ForeCol[0], 0xEEFFEEu);
    EXPECT_EQ(panel.grid().rowSetting(10).BackCol[1], 0x606030u);
    EXPECT_EQ(panel.grid().rowSetting(10).ColType[3], "LOCK");

    // A built-in class: the menu pops up with "編集" greyed; "開始" starts it.
    clickClassRow(2);
    ASSERT_TRUE(panel.menu().visible());
    EXPECT_FALSE(panel.menu().choiceEnabled(1));
    EXPECT_FALSE(editEnabled);
    pickMenuEntry(0);
    EXPECT_FALSE(panel.menu().visible());
    EXPECT_EQ(started, std::vector<std::string>{"02-wanpaku.ini"});

    // The broken class can be chosen but neither started nor edited.
    panel.grid().setStartLine(11);
    // The grid may settle on an earlier first line than the one asked for, so the click below
    // converts the list row to a visible one: with StartLine() at 2, row 11 is the 10th visible;
    // at 11 it is the 1st.
    panel.grid().iRefresh();
    clickClassRow(11 - panel.grid().StartLine() + 1);
    EXPECT_EQ(state::SelectedClass()->file, "11-broken.ini");
    // "編集" is offered for this class, unlike for a built-in one; the refusal comes as a message
    // once it is picked.
    EXPECT_TRUE(editEnabled);
    pickMenuEntry(1);
    panel.requestStart();
    // The one entry is still 02-wanpaku.ini from the menu above. The two refusals, one for editing
    // and one for starting, account for the two messages.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(edited.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("11-broken.ini"), std::string::npos);
    EXPECT_NE(messages[0].find("知能"), std::string::npos);
}

// The last column shows each class's best recorded game, its score over
// its level, and 「記録なし」 in grey for a class never finished.
TEST_F(StartListsTest, ClassListShowsEachClassesBestGame) {
    // The fields are score, level, class and date. ひだまり組 has two games, the better one last, so
    // taking the first match would give 900. The temporary stream closes at the end of the
    // statement, so the file is complete before LoadClass reads it.
    std::ofstream(state::state().LogPath + "LogList.ini")
        << "0000900,03,ひだまり組,2004/05/01 10:00:00\r\n"
        << "0012000,12,さくら組,2004/05/02 10:00:00\r\n"
        << "0005000,08,ひだまり組,2004/05/03 10:00:00\r\n";
    panel.LoadClass();
    const std::vector<state::ClassListEntry>& classes = state::LoadedClasses();
    int recorded = 0;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        // Grid rows count from 1 and the loaded classes from 0, hence i + 1. at() throws if the
        // row has too few columns, where [] would read past the end.
        const std::string best = base::splitFields(panel.grid().GetList(row)).at(ClassListPanel::kBestColumn);
        const std::uint32_t color = panel.grid().rowSetting(row).ForeCol[ClassListPanel::kBestColumn];
        if (classes[i].name == "ひだまり組") {
            EXPECT_EQ(best, "5000点\nレベル8");
        } else if (classes[i].name == "さくら組") {
            // The zeros that pad the log's fields are gone: 0012000 becomes 12000.
            EXPECT_EQ(best, "12000点\nレベル12");
        } else {
            EXPECT_EQ(best, "記録なし") << classes[i].name;
            EXPECT_EQ(color, 0x808080u) << classes[i].name;
            continue;
        }
        EXPECT_EQ(color, 0xFFDD99u) << classes[i].name;
        ++recorded;
    }
    // Guards the loop itself: if neither name were among the loaded classes, the checks above
    // would pass without having seen a record.
    EXPECT_EQ(recorded, 2);
}

TEST_F(StartListsTest, ClassListKeepsItsRowsOnInsertAndDelete) {
    panel.LoadClass();
    clickClassRow(1);
    window.click(700, 590);  // outside the menu, on nothing: it just closes
    screen.pump();
    EXPECT_FALSE(panel.menu().visible());
    // Sent straight to the grid with a row selected, so that an editable grid would have something
    // to delete or a place to insert.
    panel.grid().UcKeyDown(platform::Key::Delete, 0);
    panel.grid().UcKeyDown(platform::Key::Insert, 0);
    EXPECT_EQ(panel.grid().ListCount(), 11);
    EXPECT_TRUE(started.empty());
}

TEST_F(StartListsTest, HistoryRanksGamesAndOpensARecordedOne) {
    // Without a LogList.ini there is nothing to show: loading returns false and the screen stays
    // hidden.
    EXPECT_FALSE(history.LoadLogList());
    EXPECT_FALSE(history.visible());
    std::ofstream(state::state().LogPath + "LogList.ini")
        << "0000900,03,ひだまり組,2004/05/01 10:00:00\r\n"
        << "0012000,12,さくら組,2004/05/02 10:00:00\r\n"
        << "0005000,08,もみじ組,2004/05/03 10:00:00\r\n";
    // A game's section is named by its date followed by DATA, matching the date in LogList.ini.
    // The level here is 1 while the list says 12, so the check below can tell which file wins.
    base::WriteIni(state::state().LogPath + "LogData.ini", base::kLogDataLimit, "2004/05/02 10:00:00DATA", "クラス", "さくら組");
    base::WriteIni(state::state().LogPath + "LogData.ini", base::kLogDataLimit, "2004/05/02 10:00:00DATA", "レベル", "1");
    ASSERT_TRUE(history.LoadLogList());
    EXPECT_TRUE(history.visible());
    widgets::UCProp& grid = history.grid();
    // Three games and the header row.
    ASSERT_EQ(grid.ListCount(), 4);
    EXPECT_EQ(grid.GetList(1), "順位|クラス名|日付|得点|レベル|難易度");
    EXPECT_EQ(grid.GetList(2), "1|さくら組|2004/05/02 10:00:00|0012000|12|中級");
    // This game has no section in LogData.ini, so its difficulty stays empty.
    EXPECT_EQ(grid.GetList(3), "2|もみじ組|2004/05/03 10:00:00|0005000|08|");
    EXPECT_EQ(grid.GetList(4), "3|ひだまり組|2004/05/01 10:00:00|0000900|03|");
    // The list is 776 pixels wide: the class name gets what the fixed
    // columns leave (the date's 19 characters at 12 pixels need 240).
    EXPECT_EQ(grid.ColWidths(), (std::vector<int>{64, 196, 240, 100, 80, 84, 12}));

    for (state::Student& s : state::state().Students) s.Name = "前の生徒";  // the game played before
    int finals = 0;
    state::FinishedGame shown;
    // Copies the game, so it can be examined after the callback has returned.
    history.ShowFinalScreen = [&](const state::FinishedGame& game) {
        ++finals;
        shown = game;
    };
    const platform::Control& list = grid.listSurface();
    base::CapturedReports reports;
    for (int line : {0, 1}) {  // the header does nothing; row 2 opens its game
        int x = list.screenX() + 100;
        int y = list.screenY() + line * 30 + 15;
        window.click(x, y);
        window.mouseDown(x, y, platform::kLeftButton, true);
        window.mouseUp(x, y);
        screen.pump();
    }
    EXPECT_EQ(finals, 1);
    EXPECT_NE(reports.text().find("LogData.ini"), std::string::npos) << "its students cannot be read";
    EXPECT_EQ(shown.data.Class.ClassName, "さくら組");
    EXPECT_EQ(shown.data.Class.Score, base::Fixed(12000));
    // Score and level come from the list, not from the data file's 1.
    EXPECT_EQ(shown.data.Class.Level, 12);
    // Its students' data is missing: empty, not the last game's students,
    // and the game in the state keeps its own.
    for (const state::Student& s : shown.data.Students) EXPECT_EQ(s.Name, "");
    for (const state::Student& s : state::state().Students) EXPECT_EQ(s.Name, "前の生徒");

    // Without the data file, nothing of the game opened before stays either.
    std::filesystem::remove(state::state().LogPath + "LogData.ini");
    // Remembered so that the report checked next is known to come from this opening; the assertion
    // also makes sure back() has an element.
    const std::size_t reported = reports.lines().size();
    history.openRecordedGame(3);
    ASSERT_GT(reports.lines().size(), reported);
    EXPECT_NE(reports.lines().back().find("LogData.ini"), std::string::npos);
    // The game is shown even without its data file: the score is known from the list, while the
    // class name, kept in the data file, is empty.
    EXPECT_EQ(finals, 2);
    EXPECT_EQ(shown.data.Class.ClassName, "");
    EXPECT_EQ(shown.data.Students[2].Name, "");
    EXPECT_EQ(shown.data.Class.Score, base::Fixed(5000));

    bool closed = false;
    history.Closed = [&] { closed = true; };
    const platform::Control& button = history.closeButton();
    window.click(button.screenX() + 10, button.screenY() + 10);
    screen.pump();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(history.visible());
}

TEST_F(StartListsTest, HistoryOpensAGameByKeyboard) {
    std::ofstream(state::state().LogPath + "LogList.ini")
        << "0000900,03,ひだまり組,2004/05/01 10:00:00\r\n"
        << "0012000,12,さくら組,2004/05/02 10:00:00\r\n"
        << "0005000,08,もみじ組,2004/05/03 10:00:00\r\n";
    ASSERT_TRUE(history.LoadLogList());
    widgets::UCProp& grid = history.grid();
    EXPECT_EQ(grid.ListIndex(), 2) << "the best game, ready for Enter";

    // The header (row 1) is never selected; the last game stops ↓.
    using namespace platform::Key;
    struct Step { int key; int row; };
    // Starts on row 2: Up stays there, two Downs reach 4, a third stays, and Up ends on 3. The key
    // counts as handled even where the selection cannot move.
    for (Step step : {Step{Up, 2}, {Down, 3}, {Down, 4}, {Down, 4}, {Up, 3}}) {
        EXPECT_TRUE(history.pickByKey(step.key));
        EXPECT_EQ(grid.ListIndex(), step.row) << "key " << step.key;
    }
    int finals = 0;
    state::FinishedGame shown;
    history.ShowFinalScreen = [&](const state::FinishedGame& game) {
        ++finals;
        shown = game;
    };
    base::CapturedReports reports;  // the game's data file is missing
    // Opens the row the steps above ended on, row 3, which is second by score.
    EXPECT_TRUE(history.pickByKey(Enter));
    EXPECT_NE(reports.text().find("LogData.ini"), std::string::npos);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(shown.data.Class.Score, base::Fixed(5000)) << "もみじ組, the third row";
    // A key the screen has no use for is reported as not handled.
    EXPECT_FALSE(history.pickByKey('1'));

    bool closed = false;
    history.Closed = [&] { closed = true; };
    EXPECT_TRUE(history.pickByKey(Backspace));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(history.visible());
}

}  // namespace
}  // namespace pelto::view
