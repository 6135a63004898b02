/*
 * Exercises the grid's data side without a window: rows of bar-separated text, the settings that
 * travel with each row, and the selection and scroll position. Most cases start from the three-row
 * grid built by the helper, change it through the model's calls, then read rows and settings back.
 * Because the helper clears the grid, the repaint counter already stands at one when a test body
 * begins, so expected counts include that one. Later tests cover saving values to an ini file and
 * the text helpers for tags, colours and numbers.
 */
#include "widgets/GridModel.h"
#include "base/FileLimits.h"
#include "base/RowText.h"

#include "base/Ini.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

// A model that counts the repaints it asks for.
class CountingGrid : public GridModel {
public:
    int repaints = 0;

protected:
    void repaint() override { ++repaints; }
};

// Rows count from 1, and GetListALL keeps the colour tags, so comparisons see the stored text and
// not the shown one.
std::vector<std::string> rowsOf(const GridModel& g) {
    std::vector<std::string> rows;
    for (int r = 1; r <= g.ListCount(); ++r) rows.push_back(g.GetListALL(r));
    return rows;
}

// Rows a, b, c whose column-3 types (TEXT, LOCK, LIST) tell them apart.
void fillAbc(GridModel& grid) {
    grid.setListSize(122, 96);
    grid.Clear("1K|1K|48K|100");
    grid.MakeUCProp("a", "", "", "", "");
    grid.MakeUCProp("b", "LOCK", "", "", "");
    grid.MakeUCProp("c", "x/y", "", "", "");
}

class GridModelTest : public ::testing::Test {
protected:
    GridModelTest() { fillAbc(grid); }
    CountingGrid grid;
};

TEST(GridWidths, WidthTextsGiveFixedAndWeightedColumns) {
    struct Case {
        const char* layout;
        int width;
        std::vector<int> widths;
    };
    // Columns with K take their number as pixels, and the others share what is left by weight. In
    // the second case 770 - 134 - 64 leaves 572, which is 95 for each of six columns with 2 pixels
    // unspent. A part that is no number, such as "x", gets width 0.
    for (const Case& c : {Case{"1K|1K|48K|100", 122, {1, 1, 48, 72}},
                          Case{"134K|64K|100|100|100|100|100|100", 770, {134, 64, 95, 95, 95, 95, 95, 95}},
                          Case{"64K|200|200|130K|64K|28K", 760, {64, 237, 237, 130, 64, 28}},
                          Case{"10K|x|1", 50, {10, 0, 40}}}) {
        GridModel g;
        g.setListSize(c.width, 100);
        g.Clear(c.layout);
        EXPECT_EQ(g.ColWidths(), c.widths) << c.layout;
        // Cols is the index of the last column, one less than the number of widths.
        EXPECT_EQ(g.Cols(), static_cast<int>(c.widths.size()) - 1);
    }
    GridModel empty;
    empty.Clear("");
    EXPECT_EQ(empty.Cols(), 1);
}

TEST_F(GridModelTest, MakeUCPropSetsTheColumnThreeTypeAndColours) {
    EXPECT_EQ(grid.rowSetting(1).ColType[3], "TEXT");
    EXPECT_EQ(grid.rowSetting(2).ColType[3], "LOCK");
    EXPECT_EQ(grid.rowSetting(3).ColType[3], "LIST");
    EXPECT_EQ(grid.rowSetting(3).Choices[3], (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(grid.rowSetting(1).ColType[0], "");

    grid.MakeUCProp("d", "lock", "", "", "");
    grid.MakeUCProp("e", "a|b/c", "&H303030/&H306060", "&HEEFFEE", "");
    EXPECT_EQ(grid.rowSetting(4).ColType[3], "LOCK");
    const RowSetting& e = grid.rowSetting(5);
    EXPECT_EQ(e.ColType[3], "LIST");
    // Both "|" and "/" separate choices, even mixed in one text.
    EXPECT_EQ(e.Choices[3], (std::vector<std::string>{"a", "b", "c"}));
    // "&H" colours are blue, green, red: &H306060 is #606030.
    EXPECT_EQ(e.BackCol[0], 0x303030u);
    EXPECT_EQ(e.BackCol[1], 0x606030u);
    // The text names two back colours, so the third entry is expected as 0.
    EXPECT_EQ(e.BackCol[2], 0x000000u);
    EXPECT_EQ(e.ForeCol[0], 0xEEFFEEu);
    EXPECT_EQ(e.ForeCol[1], 0xEEEEEEu);
    EXPECT_EQ(e.BorderCol[3], 0xAA8080u);
    EXPECT_EQ(grid.repaints, 1);  // Clear only: MakeUCProp does not repaint
}

TEST_F(GridModelTest, AddItemInsertsAndAppends) {
    struct Case {
        int inum;
        std::vector<std::string> rows;
        std::string settingsOfNew;  // column-3 type the new row starts with
    };
    for (const Case& c : {Case{-1, {"a", "b", "c", "new"}, ""},
                          Case{9, {"a", "b", "new", "c"}, "LOCK"},  // above Rows: before the last row
                          Case{2, {"a", "new", "b", "c"}, "TEXT"},  // takes the settings of the row above
                          Case{1, {"new", "a", "b", "c"}, ""},
                          Case{0, {"new", "a", "b", "c"}, ""}}) {
        CountingGrid fresh;
        fillAbc(fresh);
        // The row where the new item should land: -1 appends as row 4, 9 is held to 3 and 0 is
        // raised to 1. An appended row and a new first row start with no type, while the others
        // copy the row above.
        int inserted = c.inum == -1 ? 4 : std::clamp(std::min(c.inum, 3), 1, 3);
        // The result is the new row count, not the position: it is 4 wherever the item went in.
        EXPECT_EQ(fresh.AddItem("new", c.inum, false), 4);
        EXPECT_EQ(rowsOf(fresh), c.rows) << c.inum;
        EXPECT_EQ(fresh.rowSetting(inserted).ColType[3], c.settingsOfNew) << c.inum;
        EXPECT_EQ(fresh.repaints, 1);
    }
    GridModel empty;
    empty.AddItem("only", 5, false);
    EXPECT_EQ(rowsOf(empty), std::vector<std::string>{"only"});
    EXPECT_EQ(empty.ListIndex(), 1);
}

TEST_F(GridModelTest, RemoveItemShiftsRowsAndSettings) {
    grid.RemoveItem(1, true);
    EXPECT_EQ(rowsOf(grid), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(grid.rowSetting(1).ColType[3], "LOCK");
    // Four calls meet two remaining rows, so some find nothing to remove; the count must end at 0
    // and not below.
    grid.RemoveItem(-1, false);
    grid.RemoveItem(7, false);
    grid.RemoveItem(-1, false);
    grid.RemoveItem(0, false);
    EXPECT_EQ(grid.ListCount(), 0);
    // One repaint from filling the grid and one from the removal that passed true.
    EXPECT_EQ(grid.repaints, 2);
}

TEST_F(GridModelTest, ReadingAndReplacingRows) {
    grid.SetList("{&ab}a|{#xy}b|c", 1);
    EXPECT_EQ(grid.GetList(1), "a|b|c");
    EXPECT_EQ(grid.GetListALL(1), "{&ab}a|{#xy}b|c");
    EXPECT_EQ(grid.GetList(1, 1), "b");
    EXPECT_EQ(grid.GetList(2, 1), "");
    EXPECT_EQ(grid.GetList(4), "");
    EXPECT_EQ(grid.GetList(-1), "");
    grid.SetList("nowhere", 4);
    grid.Setitem("nowhere", 9);
    // The row is given as text here, and a field the row lacks is not created.
    grid.SetitemCol("2", 3, "x");  // row "b" has no field 3
    EXPECT_EQ(rowsOf(grid), (std::vector<std::string>{"{&ab}a|{#xy}b|c", "b", "c"}));
    grid.Setitem("p|q|r", 2);
    grid.SetitemCol("2", 1, "Q");
    grid.SetitemCol("-1", 1, "never");
    EXPECT_EQ(grid.GetList(2), "p|Q|r");
}

TEST_F(GridModelTest, KeySearchIgnoresSpacesAndBars) {
    grid.SetList("Number1|名前|名前|x", 1);
    grid.SetList("Number 2 | 名前 |{%ab}名前| 花 子", 2);
    EXPECT_EQ(grid.GetKeyListIndex("Number 1名前"), 1);
    EXPECT_EQ(grid.GetKeyListIndex("number2|名前"), 2);
    EXPECT_EQ(grid.GetKeyListIndex("Number3名前"), 0);
    // Spaces inside the value are dropped too, so " 花 子" reads as "花子".
    EXPECT_EQ(grid.GetKeyData("Number2名前", 3), "花子");
    EXPECT_EQ(grid.GetKeyData("Number2名前", 7), "");
    grid.SetKeyData("Number2名前", 3, "太郎");
    // Writing one field stores the whole row in its cleaned form: the spaces and the tag in the
    // other fields are gone as well.
    EXPECT_EQ(grid.GetListALL(2), "Number2|名前|名前|太郎");
}

TEST(GridRowText, TagsAreFiveCharactersWhateverTheirBytes) {
    struct Case {
        const char* row;
        const char* plain;
    };
    // A tag is "{", a mark, two characters and "}", but the end is found by counting five
    // characters, not by looking for the brace. In "名{&0}前花{" the count therefore takes 前 as well.
    // A tag cut short by the end of the text is dropped, a "{" without a mark after it stays, and
    // each stray byte of broken UTF-8 counts as one character.
    for (Case c : {Case{"{&ab}a|{#xy}b|c", "a|b|c"}, {"{%名前}花子", "花子"}, {"名{&0}前花{", "名花{"},
                   {"ab{#x", "ab"}, {"{{&12}x", "{x"}, {"\xE3{&12}x", "\xE3x"}, {"{&\xE3\x81}x", "x"}}) {
        EXPECT_EQ(base::stripTags(c.row), c.plain) << c.row;
    }
}

// Found by the grid fuzz target: a colour text far beyond any colour
// overflowed the conversion to a whole number.
TEST(GridRowText, ColourTextsOfAnySizeGiveAColour) {
    EXPECT_EQ(base::colorFromText("&H0000FF"), 0xFF0000u);
    EXPECT_EQ(base::colorFromText("000002000000000000000000000"), 0u);
    EXPECT_EQ(base::colorFromText("&HFFFFFFFFFFFFFFFFFF"), 0u);
    // -1 fits the conversion and gives its low 24 bits, all ones; the oversized numbers above give
    // 0.
    EXPECT_EQ(base::colorFromText("-1"), 0xFFFFFFu);
}

TEST_F(GridModelTest, LimitsHoldCommittedTextsWithinBounds) {
    grid.SetLimitData(1, "0", "70");
    // A text that is not all number keeps the number read from its front.
    for (auto [typed, stored] :
         {std::pair{"99", "70"}, {"-5", "0"}, {"abc", "0"}, {"35", "35"}, {"12abc", "12"}, {"7.5人", "7.5"}}) {
        EXPECT_EQ(grid.commitCell(1, 3, typed, true), stored) << typed;
        // Row "a" had a single field, so committing field 3 fills the gap with empty ones, unlike
        // SetitemCol, which leaves a short row alone.
        EXPECT_EQ(grid.GetList(1), std::string("a|||") + stored);
    }
    // The list editor's picks and rows without limits are stored as chosen.
    EXPECT_EQ(grid.commitCell(1, 3, "99", false), "99");
    EXPECT_EQ(grid.commitCell(2, 1, "99", true), "99");
    grid.SetLimitData(1, "", "");
    EXPECT_EQ(grid.rowSetting(1).LimitOn, "");
    // The length is held to 0..90.
    for (auto [given, kept] : {std::pair{-3, 0}, {50, 50}, {120, 90}}) {
        grid.SetLimitLength(1, given);
        EXPECT_EQ(grid.rowSetting(1).LimitLength, kept);
    }
}

TEST_F(GridModelTest, DroppingARowMovesItWithItsSettings) {
    grid.DropRow(1, 1);  // onto row 2
    EXPECT_EQ(rowsOf(grid), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(grid.rowSetting(2).ColType[3], "TEXT");
    // The selection goes along with the moved row.
    EXPECT_EQ(grid.ListIndex(), 2);
    grid.DropRow(1, 5);  // beyond the last row: to the end
    EXPECT_EQ(rowsOf(grid), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(grid.ListIndex(), 3);
    EXPECT_EQ(grid.rowSetting(3).ColType[3], "LOCK");
    grid.DropRow(-1, 0);
    EXPECT_EQ(grid.ListCount(), 3);
}

TEST_F(GridModelTest, ViewFollowsTheSelectionButKeepsAScrolledPosition) {
    for (int i = 0; i < 7; ++i) grid.AddItem("row", -1, false);  // 10 rows, 3 fit in 96 px
    grid.SetSelectLine(8);
    grid.prepareRepaint();
    EXPECT_EQ(grid.VisibleLines(), 3);
    // Row 8 has to be the last of three visible lines: 8 - 3 + 1 = 6.
    EXPECT_EQ(grid.StartLine(), 6);
    grid.setStartLine(1);  // the scroll bar
    grid.prepareRepaint();
    // The selection is still row 8 but has not changed since the last repaint, so the view is not
    // pulled back to it.
    EXPECT_EQ(grid.StartLine(), 1);
    grid.setStartLine(50);
    // The last start that still fills the view: 10 - 3 + 1 = 8.
    EXPECT_EQ(grid.StartLine(), 8);
    grid.SetSelectLine(2);
    grid.prepareRepaint();
    EXPECT_EQ(grid.StartLine(), 2);
    grid.SetSelectLine(40);
    // This text empties the row but does not remove it.
    grid.SetList("$DEL", 10);
    grid.prepareRepaint();
    EXPECT_EQ(grid.ListIndex(), 10);
    EXPECT_EQ(grid.GetListALL(10), "");
}

TEST_F(GridModelTest, IniFilesKeepEveryWellFormedRow) {
    testing::TempFolder folder;
    std::string file = folder.file("class.ini");
    grid.Clear("1|1|1|1");
    grid.MakeUCProp("Number1|癖|癖|3=なし", "", "", "", "");
    grid.AddItem("", -1, false);  // an empty row made with Insert
    grid.MakeUCProp(" Number1 | 名前 |名前|  花子 ", "", "", "", "");
    grid.SaveIni(file);
    // Only the part of "3=なし" before the equals sign is saved.
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "Number1", "癖"), "3");
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "Number1", "名前"), "花子");

    base::WriteIni(file, base::kClassFileLimit, "Number1", "名前", "太郎");
    // Without a name, the file used by SaveIni is read again. Only the value field is replaced;
    // the spaces in the other fields survive.
    grid.LoadIni();
    EXPECT_EQ(rowsOf(grid), (std::vector<std::string>{"Number1|癖|癖|3", "", " Number1 | 名前 |名前|太郎"}));

    // A missing file leaves the values already loaded.
    grid.LoadIni(folder.file("missing.ini"));
    EXPECT_EQ(grid.GetList(1), "Number1|癖|癖|3");
}

TEST(GridModelText, GetMojiLongReadsTheNumberAfterTheKey) {
    struct Case {
        const char* text;
        const char* key;
        int length;
        int expected;
    };
    // The length caps how many characters after the key are read, sign included: "W=1234" with 2
    // gives 12. A key with no number after it gives 0, a key that is not found gives -1, and
    // letter case does not matter.
    for (Case c : {Case{"W=12|H=3", "W=", 2, 12}, {"w=12|h=3", "H=", 1, 3}, {"W=1234", "w=", 2, 12},
                   {"ｗ＝１２", "W=", 2, 12},  // full-width text reads as half-width
                   {"W=-5", "W=", 2, -5}, {"W=7x", "W=", 3, 7}, {"W=", "W=", 2, 0}, {"W=12", "W=", 0, 0},
                   {"abc", "x", 2, -1},
                   // Only the searched text is made half-width, not the key.
                   {"W=1", "Ｗ=", 1, -1}}) {
        EXPECT_EQ(GridModel::GetMojiLong(c.text, c.key, c.length), c.expected) << c.text << " " << c.key;
    }
    EXPECT_EQ(base::toHalfWidth("Ａｂ１！～　あｱ"), "Ab1!~ あｱ");
}

}  // namespace
}  // namespace pelto::widgets
