#include "widgets/UCProp.h"

#include "platform/Clock.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "platform/screen/Font.h"
#include "widgets/GridPaint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

using platform::Color;
namespace Key = platform::Key;

// The grid sits at (100, 100); its list surface starts 4 and 5 pixels in.
constexpr int kGridX = 100;
constexpr int kGridY = 100;
constexpr int kListX = kGridX + 4;
constexpr int kListY = kGridY + 5;
constexpr int kRowH = 20;

class UCPropTest : public ::testing::Test {
protected:
    UCPropTest() {
        screen.root().addChild(grid);
        screen.setEscapeQuits(false);
        grid.place(platform::rectAt(kGridX, kGridY, 208, 69));  // list 200 x 60: three rows
        build(3);
        grid.LineSelect = [this](int b, int r) { log.push_back("LineSelect " + std::to_string(b) + " " + std::to_string(r)); };
        grid.KeyDown = [this](int& r, int k, int) { log.push_back("KeyDown " + std::to_string(r) + " " + std::to_string(k)); };
        grid.DoubleClick = [this](int r) { log.push_back("DoubleClick " + std::to_string(r)); };
        grid.ChangeProp = [this](int r, const std::string& v, const std::string&) {
            log.push_back("ChangeProp " + std::to_string(r) + " " + v);
        };
        grid.ItemClick = [this](int r) { log.push_back("ItemClick " + std::to_string(r)); };
    }

    // Rows "Number<i>|key|label|<i>0": columns 60, 40, 40 and the rest, the
    // value column editable with limits 0..70.
    void build(int rows) {
        grid.Clear("60K|40K|40K|100");
        grid.setBlockHeight(kRowH);
        for (int i = 1; i <= rows; ++i) {
            grid.MakeUCProp("Number" + std::to_string(i) + "|k|l|" + std::to_string(i) + "0", "",
                            "&H303030/&H303030/&H303030/&H602020", "",
                            "&H00FF00/&H00FF00/&H00FF00/&H00FF00");
            grid.SetLimitData(i, "0", "70");
        }
        grid.iRefresh();
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int r = 1; r <= grid.ListCount(); ++r) out.push_back(grid.GetList(r));
        return out;
    }
    // Screen position of a row's value cell (column 3 starts at 140).
    static int rowY(int line) { return kListY + line * kRowH + kRowH / 2; }
    static constexpr int kValueX = kListX + 150;

    void clickRow(int line, int x = kListX + 10) {
        window.click(x, rowY(line));
        screen.pump();
    }
    void doubleClick(int line, int x) {
        clickRow(line, x);
        window.mouseDown(x, rowY(line), platform::kLeftButton, true);
        window.mouseUp(x, rowY(line));
        screen.pump();
    }

    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::Screen screen{window, window};
    UCProp grid;
    std::vector<std::string> log;
};

TEST_F(UCPropTest, PaintsCellBoxesInTheirColoursAndTheSelectionByXor) {
    const platform::Surface& list = grid.listSurface().surface();
    grid.SetList("|||", 2);  // boxes without text
    grid.SetSelectLine(3);
    // Cell fills (&H303030 and &H602020, blue-green-red) and frames
    // (&H00FF00: green) of the second row.
    EXPECT_EQ(list.pixel(30, kRowH + 10), 0x303030u);
    EXPECT_EQ(list.pixel(170, kRowH + 10), 0x202060u);
    EXPECT_EQ(list.pixel(60, kRowH + 10), 0x00FF00u);  // left edge of column 1
    EXPECT_EQ(list.pixel(30, kRowH), 0x00FF00u);       // top edge of the row

    grid.SetSelectLine(2);
    // The frame, two rows down from the list's top edge, inverts what is
    // beneath its 2-pixel pen with #0000C0.
    EXPECT_EQ(list.pixel(30, kRowH + 2), 0x303030u ^ kSelectionXor);
    EXPECT_EQ(list.pixel(30, kRowH + 10), 0x303030u);
    EXPECT_EQ(list.pixel(30, 2 * kRowH), 0x00FF00u ^ kSelectionXor);

    // An empty row draws no box at all; a short row only its own fields.
    grid.SetList("", 1);
    grid.SetList("a|b", 3);
    grid.iRefresh();
    EXPECT_EQ(list.pixel(30, 10), 0x000000u);
    EXPECT_EQ(list.pixel(80, 2 * kRowH + 18), 0x303030u);
    EXPECT_EQ(list.pixel(120, 2 * kRowH + 18), 0x000000u);
}

TEST_F(UCPropTest, ACellShowsTheWholeCharactersThatFitInIt) {
    const platform::Surface& list = grid.listSurface().surface();
    // Row 1 ends after its first field, so nothing to its right would hide
    // an overflow; row 2's value cell runs to the list's edge.
    grid.SetList("ＷＷＷＷＷＷＷＷＷＷ", 1);
    grid.SetList("Number2|k|ＷＷＷＷＷＷＷＷＷＷ|ＷＷＷＷＷＷＷＷＷＷ", 2);
    grid.SetSelectLine(3);
    // Pixels of a row's text line in [left, right) that differ from `ground`.
    auto inked = [&list](int left, int right, int top, Color ground) {
        int count = 0;
        for (int y = top + 2; y < top + kRowH - 1; ++y) {
            for (int x = left; x < right; ++x) count += list.pixel(x, y) != ground ? 1 : 0;
        }
        return count;
    };
    const int w = grid.font()->textWidth("Ｗ");
    // Text starts 3 pixels into a cell; what follows the last whole
    // character up to the cell's edge stays empty.
    auto lastEnd = [w](int left, int width) { return left + 3 + (width - 3) / w * w; };
    ASSERT_LT(lastEnd(0, 60), 59);
    EXPECT_GT(inked(3, lastEnd(0, 60), 0, 0x303030), 0);
    EXPECT_EQ(inked(lastEnd(0, 60) + 1, 60, 0, 0x303030), 0);
    EXPECT_EQ(inked(61, list.width(), 0, 0x000000), 0);  // nothing right of column 0
    EXPECT_EQ(inked(lastEnd(100, 40) + 1, 140, kRowH, 0x303030), 0);
    EXPECT_EQ(inked(141, 143, kRowH, 0x202060), 0);  // column 3 starts clean
    EXPECT_GT(inked(143, list.width(), kRowH, 0x202060), 0);
}

// A column with its own font shows its lines one font height apart, each
// from the cell's left, the lines together in the middle of the row.
TEST_F(UCPropTest, AColumnOfItsOwnFontShowsItsLinesInTheMiddleOfTheRow) {
    grid.setColumnFont(3, "ＭＳ ゴシック", 8);
    const platform::Font* small = platform::FontLibrary::get("ＭＳ ゴシック", 8, false);
    ASSERT_NE(small, nullptr);
    const int h = small->height();
    ASSERT_LE(2 * h, kRowH);
    const platform::Surface& list = grid.listSurface().surface();
    grid.SetList("Number1|k|l|ＷＷ\nＷＷ", 1);
    grid.SetSelectLine(3);
    const int top = (kRowH - 2 * h) / 2;
    int ink = 0;
    bool same = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 143; x < list.width(); ++x) {
            ink += list.pixel(x, top + y) != 0x202060u ? 1 : 0;
            same = same && list.pixel(x, top + y) == list.pixel(x, top + h + y);
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_TRUE(same) << "the second line is the first one font height lower";
    for (int x = 141; x < list.width(); ++x) {
        EXPECT_EQ(list.pixel(x, top - 1), 0x202060u) << x;
        EXPECT_EQ(list.pixel(x, top + 2 * h), 0x202060u) << x;
    }
}

TEST_F(UCPropTest, AHugeValueShowsAsItsBeginning) {
    // Column 2 shows its first characters only; the skipped rest holds tags
    // with a "|" inside, which start no column.
    std::string huge;
    while (huge.size() < (1 << 20)) huge += "花子 {&|x}ab ";
    const platform::Surface& list = grid.listSurface().surface();
    grid.SetList("Number1|k|" + huge.substr(0, 64) + "|30", 1);
    grid.iRefresh();
    const platform::Surface shortRow = list;
    grid.SetList("Number1|k|" + huge + "|30", 1);
    grid.iRefresh();
    EXPECT_EQ(list, shortRow);
}

TEST_F(UCPropTest, AQuickClickSelectsAndAHeldOneDragsTheRow) {
    clickRow(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ItemClick 2", "LineSelect 1 2"}));
    EXPECT_EQ(grid.ListIndex(), 2);

    // Held past 300 ms with dragging off: still a selection, no drag.
    log.clear();
    window.mouseDown(kListX + 10, rowY(0));
    screen.pump();
    clock.advance(0.31);
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"ItemClick 1", "LineSelect 1 1"}));
    window.mouseUp(kListX + 10, rowY(0));
    screen.pump();
    EXPECT_FALSE(grid.dragging());

    grid.EnabledDrag = true;
    log.clear();
    window.mouseDown(kListX + 10, rowY(0));
    screen.pump();
    clock.advance(0.31);
    screen.pump();
    EXPECT_TRUE(grid.dragging());
    window.mouseMove(kListX + 10, rowY(2) + 6);
    window.mouseUp(kListX + 10, rowY(2) + 6);
    screen.pump();
    EXPECT_FALSE(grid.dragging());
    EXPECT_EQ(log, std::vector<std::string>{"ItemClick 1"});
    EXPECT_EQ(rows(), (std::vector<std::string>{"Number2|k|l|20", "Number3|k|l|30", "Number1|k|l|10"}));
    EXPECT_EQ(grid.ListIndex(), 3);
}

TEST_F(UCPropTest, KeysMoveTheSelectionAndAddAndRemoveRows) {
    clickRow(0);
    log.clear();
    grid.setFocus();
    for (int key : {Key::Down, Key::Down, Key::Down, Key::Up}) window.keyDown(key);
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"LineSelect 3 2", "LineSelect 3 3", "LineSelect 3 3", "LineSelect 3 2"}));

    log.clear();
    window.keyDown(Key::Delete);
    window.keyDown('A');
    screen.pump();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Number1|k|l|10", "Number3|k|l|30"}));
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 2 46", "KeyDown 2 65"}));

    window.keyDown(Key::Insert);
    screen.pump();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Number1|k|l|10", "", "Number3|k|l|30"}));
    EXPECT_EQ(grid.rowSetting(2).ColType[3], "TEXT");  // the settings of the row above

    // Lists whose rows stand for files keep their rows; the keys still report.
    grid.setRowKeysEnabled(false);
    log.clear();
    window.keyDown(Key::Delete);
    window.keyDown(Key::Insert);
    screen.pump();
    EXPECT_EQ(grid.ListCount(), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 2 46", "KeyDown 2 45"}));
}

TEST_F(UCPropTest, ShiftCountsWhateverHadTheFocusWhenItWasPressedOrReleased) {
    grid.KeyDown = [this](int& r, int k, int shift) {
        log.push_back("KeyDown " + std::to_string(r) + " " + std::to_string(k) + " shift " + std::to_string(shift));
    };
    // Shift pressed or released while the list did not have the focus,
    // then Up in the list.
    auto upAfterShiftElsewhere = [this](bool pressed) {
        screen.setFocus(nullptr);
        if (pressed) {
            window.keyDown(Key::Shift);
        } else {
            window.keyUp(Key::Shift);
        }
        screen.pump();
        grid.setFocus();
        log.clear();
        window.keyDown(Key::Up);
        screen.pump();
    };
    clickRow(1);
    upAfterShiftElsewhere(true);
    EXPECT_EQ(log, std::vector<std::string>{"KeyDown 2 38 shift 1"});
    EXPECT_EQ(grid.ListIndex(), 2);
    upAfterShiftElsewhere(false);
    EXPECT_EQ(log, std::vector<std::string>{"LineSelect 3 1"});
}

TEST_F(UCPropTest, DoubleClickEditsTheCellAndEnterCommitsWithinLimits) {
    doubleClick(1, kValueX);
    ASSERT_TRUE(grid.editorShown());
    EXPECT_EQ(grid.textEditor().text(), "20");
    EXPECT_EQ(grid.textEditor().bounds(), platform::rectAt(140, kRowH + 1, 60, kRowH));
    EXPECT_EQ(log.back(), "DoubleClick 2");

    log.clear();
    window.typeText("9");  // replaces the selected text
    window.typeText("9");
    window.keyDown(Key::Enter);
    screen.pump();
    EXPECT_FALSE(grid.editorShown());
    EXPECT_EQ(grid.GetList(2), "Number2|k|l|70");
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 2 13", "ChangeProp 2 70"}));

    // Esc, a press elsewhere on the list and a locked cell edit nothing.
    doubleClick(0, kValueX);
    window.typeText("5");
    window.keyDown(Key::Escape);
    screen.pump();
    EXPECT_FALSE(grid.editorShown());
    EXPECT_EQ(log.back(), "KeyDown 1 27");
    doubleClick(0, kValueX);
    window.keyDown(Key::Backspace);
    clickRow(2);
    EXPECT_FALSE(grid.editorShown());
    doubleClick(0, kListX + 10);
    EXPECT_FALSE(grid.editorShown());
    EXPECT_EQ(grid.GetList(1), "Number1|k|l|10");
}

TEST_F(UCPropTest, ASecondQuickPressOnAnotherRowIsAPressOfItsOwn) {
    // The window system counts presses a few rows apart as a double click.
    clickRow(0);
    log.clear();
    window.mouseDown(kValueX, rowY(1), platform::kLeftButton, true);
    window.mouseUp(kValueX, rowY(1));
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"ItemClick 2", "LineSelect 1 2"}));
    EXPECT_FALSE(grid.editorShown());
    // On the same row it is the double click.
    window.mouseDown(kValueX, rowY(1), platform::kLeftButton, true);
    window.mouseUp(kValueX, rowY(1));
    screen.pump();
    EXPECT_EQ(log.back(), "DoubleClick 2");
    EXPECT_TRUE(grid.editorShown());
}

TEST_F(UCPropTest, ListCellsAreChosenByKeysOrFromTheDropDown) {
    grid.Clear("60K|40K|40K|100");
    grid.setBlockHeight(kRowH);
    grid.MakeUCProp("Number1|癖|癖|なし", "なし/早口|ゆっくり", "", "", "");
    grid.iRefresh();
    doubleClick(0, kValueX);
    ASSERT_TRUE(grid.editorShown());
    EXPECT_TRUE(grid.listEditor().visible());
    EXPECT_FALSE(grid.textEditor().visible());
    EXPECT_EQ(grid.listEditor().choices(), (std::vector<std::string>{"なし", "早口", "ゆっくり"}));

    log.clear();
    window.keyDown(Key::Down);
    window.keyDown(Key::Down);
    window.keyDown(Key::Enter);
    screen.pump();
    EXPECT_FALSE(grid.editorShown());
    EXPECT_EQ(grid.GetList(1), "Number1|癖|癖|ゆっくり");
    EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 1 13", "ChangeProp 1 ゆっくり"}));

    // The arrow opens the choices below the box; a pick commits at once.
    doubleClick(0, kValueX);
    const GridListEdit& edit = grid.listEditor();
    window.click(edit.screenX() + edit.width() - 4, edit.screenY() + 4);
    screen.pump();
    const PopupMenu& drop = grid.listEditor().dropList();
    ASSERT_TRUE(drop.visible());
    EXPECT_EQ(drop.screenY(), edit.screenY() + edit.height());
    window.click(drop.screenX() + 10, drop.screenY() + 2 + PopupMenu::kItemHeight + 10);
    screen.pump();
    EXPECT_FALSE(grid.editorShown());
    EXPECT_EQ(grid.GetList(1), "Number1|癖|癖|早口");
}

TEST_F(UCPropTest, TypedAndPastedTextStopsAtTheEditorsLimit) {
    doubleClick(0, kValueX);
    // The input method's candidates go to the edited cell.
    EXPECT_EQ(window.textInputRect(), platform::rectAt(kListX + 140, kListY + 1, 60, kRowH));
    window.typeText("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇ");
    screen.pump();
    EXPECT_EQ(grid.textEditor().text(), "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
    window.keyDown(Key::Escape);

    doubleClick(0, kValueX);
    window.setClipboard("花子|\r\n");
    window.keyDown(Key::Control);
    window.keyDown('V');
    window.keyUp(Key::Control);
    window.typeText("x");
    screen.pump();
    EXPECT_EQ(grid.textEditor().text(), "花子x");
}

TEST_F(UCPropTest, ScrollBarShowsWhenRowsDoNotFitAndKeepsItsPosition) {
    EXPECT_FALSE(grid.scrollBar().visible());
    build(10);
    ASSERT_TRUE(grid.scrollBar().visible());
    EXPECT_EQ(grid.scrollBar().maximum(), 8);
    EXPECT_EQ(grid.listSurface().width(), 200 - 24);

    doubleClick(0, kValueX);
    ASSERT_TRUE(grid.editorShown());
    // The lower arrow of the bar: one line down, and the editor goes away.
    const platform::Control& bar = grid.scrollBar();
    window.click(kGridX + bar.bounds().left + 5, kGridY + bar.bounds().bottom - 5);
    screen.pump();
    EXPECT_EQ(grid.StartLine(), 2);
    EXPECT_FALSE(grid.editorShown());
    grid.iRefresh();
    EXPECT_EQ(grid.StartLine(), 2);

    clickRow(0);
    EXPECT_EQ(grid.ListIndex(), 2);
    grid.setFocus();
    for (int i = 0; i < 5; ++i) window.keyDown(Key::Down);
    screen.pump();
    EXPECT_EQ(grid.ListIndex(), 7);
    EXPECT_EQ(grid.StartLine(), 5);
}

TEST_F(UCPropTest, ADraggedRowScrollsTheListAtItsEdges) {
    build(10);
    grid.EnabledDrag = true;
    window.mouseDown(kListX + 10, rowY(0));
    screen.pump();
    clock.advance(0.31);
    screen.pump();
    ASSERT_TRUE(grid.dragging());
    int bottomEdge = kListY + grid.listSurface().height() - 3;
    window.mouseMove(kListX + 10, bottomEdge);
    window.mouseMove(kListX + 11, bottomEdge);
    screen.pump();
    EXPECT_EQ(grid.StartLine(), 3);
    window.mouseUp(kListX + 10, rowY(1));
    screen.pump();
    // Row 1 lands on the second line shown, row 4.
    EXPECT_EQ(grid.GetList(4), "Number1|k|l|10");
    EXPECT_EQ(grid.ListIndex(), 4);

    // Leaving the list ends a drag without moving anything.
    window.mouseDown(kListX + 10, rowY(0));
    screen.pump();
    clock.advance(0.31);
    screen.pump();
    window.mouseMove(kListX + 10, kListY - 30);
    window.mouseUp(kListX + 10, kListY - 30);
    screen.pump();
    EXPECT_FALSE(grid.dragging());
    EXPECT_EQ(grid.GetList(4), "Number1|k|l|10");
}

TEST_F(UCPropTest, AnotherProgramsDropIsPassedOnInTheListsPixels) {
    std::vector<std::string> drops;
    grid.OLEDragDrop = [&](const platform::DropData& data, int effect, int button, int shift, int x, int y) {
        drops.push_back(data.files.at(0) + " " + std::to_string(effect) + " " + std::to_string(button) + " " +
                        std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    window.drop(kListX + 30, rowY(1), {"", {"/home/a/新しい組.ini"}}, platform::kShiftHeld);
    window.drop(kGridX + 1, kGridY + 1, {"", {"on the frame"}});
    screen.pump();
    EXPECT_EQ(drops, std::vector<std::string>{"/home/a/新しい組.ini 1 0 1 30,30"});
    // Nothing in the list changed.
    EXPECT_EQ(grid.GetList(2), "Number2|k|l|20");
    EXPECT_EQ(grid.ListIndex(), 1);
}

}  // namespace
}  // namespace pelto::widgets
