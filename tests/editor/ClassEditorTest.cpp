#include "editor/ClassEditor.h"
#include "base/FileLimits.h"

#include "state/Exit.h"
#include "base/Ini.h"
#include "state/ClassFile.h"
#include "rules/EditorRows.h"
#include "state/FaceKeys.h"
#include "platform/screen/Input.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pelto::editor {
namespace {

using platform::Key::Enter;

// The editor on a copy of a shipped editable class, with two keys the
// editor never writes added to it.
class ClassEditorTest : public ::testing::Test {
protected:
    ClassEditorTest() {
        // Binary mode hands over the line ends unchanged; the search below needs a bare line feed
        // after the section header.
        std::ifstream in(std::filesystem::path(PELTO_SOURCE_DIR) / "data" / "classes" / "08-sakura.ini",
                         std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Ten bytes are the header and its line feed, so the new key lands directly beneath it. If
        // the header were not found, replace would throw and the fixture would fail at once.
        text.replace(text.find("[Number1]\n"), 10, "[Number1]\n最後の一言=また会おう\n");
        // Added at the very end, this key joins the last section. The first test reads it back
        // from DATA, so DATA has to stay the last section of the shipped file.
        text += "レベル=2\n";
        folder.write("08-sakura.ini", text);
        file = folder.file("08-sakura.ini");
        fx.screen.root().addChild(editor);
        editor.Closed = [this] { ++closed; };
    }

    // The middle of a grid cell: column 3 holds the value, 2 the label.
    static int cellX(int student, int column = 3) { return 133 * student + 6 + (column == 3 ? 60 : 26); }
    // Rows count from 1 and are 17 pixels high: the middle of row 8 is 183 + 7 * 17 + 8 = 310.
    static int cellY(int row) { return 183 + (row - 1) * 17 + 8; }
    // Buttons lie 55 pixels apart, so button 2 is hit at 580 + 110 + 27 = 717. Button 0 shows the
    // random faces, 1 asks about a reset, 2 saves and 3 closes.
    static int menuX(int i) { return 580 + 55 * i + 27; }

    void pump() { fx.screen.pump(); }
    void click(int x, int y) {
        fx.window.click(x, y);
        pump();
    }
    void doubleClick(int x, int y) {
        fx.window.click(x, y);
        fx.window.mouseDown(x, y, platform::kLeftButton, true);
        fx.window.mouseUp(x, y);
        pump();
    }
    void key(int code) {
        fx.window.keyDown(code);
        fx.window.keyUp(code);
        pump();
    }
    void editCell(int student, int row, const std::string& text) {
        doubleClick(cellX(student), cellY(row));
        fx.window.typeText(text);
        pump();
        key(Enter);
    }
    std::string value(int student, std::string_view key) {
        return editor.panel(student).grid().GetKeyData(rules::studentSection(student) + std::string(key), 3);
    }

    // The order of these members matters: editor is built from fx.context, so fx must come before
    // it. Destruction runs the other way, so the editor goes before the screen and the folder.
    testing::ClassroomFixture fx;
    testing::TempFolder folder;
    ClassEditor editor{fx.context};
    std::string file;
    int closed = 0;
};

TEST_F(ClassEditorTest, EditsByMouseAndKeysAreSavedAndNothingElseIsTouched) {
    ASSERT_TRUE(editor.open(file));
    EXPECT_EQ(editor.classNameBox().text(), "さくら組");
    EXPECT_EQ(editor.daysList().text(), "5日");

    editCell(0, 1, "ミドリ");
    editCell(0, 2, "99");
    EXPECT_EQ(value(0, "知能"), "70");
    doubleClick(cellX(0), cellY(8));  // a part's row opens the picker
    ASSERT_TRUE(editor.picker().visible());
    const platform::Control& picker = editor.picker();
    click(picker.screenX() + FacePicker::cellLeft(63) + 30, picker.screenY() + FacePicker::cellTop(63) + 30);
    EXPECT_EQ(value(0, "髪"), "63");
    key(platform::Key::Right);
    EXPECT_EQ(value(0, "髪"), "0");
    const platform::Control& close = editor.picker().closeButton();
    click(close.screenX() + 10, close.screenY() + 10);
    ASSERT_FALSE(editor.picker().visible());
    editCell(0, 15, "-8");
    click(cellX(0), cellY(8));
    fx.window.keyDown(platform::Key::Shift);
    key(platform::Key::Up);
    fx.window.keyUp(platform::Key::Shift);
    pump();
    EXPECT_EQ(value(0, "髪Y"), "8");
    EXPECT_EQ(value(0, "髪"), "0");  // Shift moves the part, the type stays

    // A random face dragged onto the second student's preview.
    click(menuX(0), 9);
    ASSERT_TRUE(editor.randomFaces().visible());
    const state::FaceParts dragged = editor.randomFaces().candidates().front();
    fx.window.mouseDown(120, 240);
    fx.window.mouseMove(180, 120);
    fx.window.mouseUp(200, 100);
    pump();
    state::FaceParts shown = dragged;
    for (const state::FaceKey& k : state::kFaceKeys) EXPECT_EQ(value(1, k.key), std::to_string(shown.*k.field)) << k.key;

    click(menuX(2), 9);
    EXPECT_EQ(editor.status(), "「08-sakura.ini」に保存しました。");
    state::resetState();
    ASSERT_TRUE(state::GetClassData(file, "").ok);
    const state::GameState& g = state::state();
    EXPECT_EQ(g.Students[0].Name, "ミドリ");
    EXPECT_EQ(g.Students[0].IQ, base::Fixed(70));
    EXPECT_EQ(g.Students[0].Face.Kami, 0);
    EXPECT_EQ(g.Students[0].Face.KamiY, 8);
    EXPECT_EQ(g.Students[1].Face, dragged);
    EXPECT_EQ(g.Students[2].Name, "ケンイチ");
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "Number1", "最後の一言"), "また会おう");
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "DATA", "レベル"), "2");
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "DATA", "日数"), "5");
}

// "終了" closes at once when nothing changed; after an edit it asks
// 「変更を保存しますか」: 戻る keeps editing, 保存しない closes and leaves the
// file as it was, 保存 writes the edit and closes.
TEST_F(ClassEditorTest, QuittingWithUnsavedChangesAsksWhetherToSave) {
    const std::string before = folder.read("08-sakura.ini");
    view::ChoicePopup& question = editor.saveQuestion();
    auto answer = [&](int line) {
        click(menuX(3), 9);
        ASSERT_TRUE(question.visible());
        ASSERT_TRUE(editor.isOpen());
        const platform::Control& b = question.choice(line);
        click(b.screenX() + b.width() / 2, b.screenY() + b.height() / 2);
    };

    ASSERT_TRUE(editor.open(file));
    click(menuX(3), 9);
    EXPECT_FALSE(question.visible());
    EXPECT_EQ(closed, 1);

    ASSERT_TRUE(editor.open(file));
    editCell(0, 1, "ミドリ");
    answer(2);  // 戻る
    EXPECT_TRUE(editor.isOpen());
    EXPECT_FALSE(question.visible());
    EXPECT_EQ(value(0, "名前"), "ミドリ");
    answer(1);  // 保存しない
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(folder.read("08-sakura.ini"), before);

    ASSERT_TRUE(editor.open(file));
    editCell(0, 1, "ミドリ");
    answer(0);  // 保存
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "Number1", "名前"), "ミドリ");
    // Saved, the class is as its file: closing asks nothing.
    ASSERT_TRUE(editor.open(file));
    EXPECT_FALSE(editor.unsavedChanges());
}

// Escape is the cell's while one is edited (the edit is dropped); else it
// puts away what is open, one thing at a time, and then does what "終了"
// does.
TEST_F(ClassEditorTest, EscapePutsAwayWhatIsOpenAndThenQuitsAsTheMenuDoes) {
    ASSERT_TRUE(editor.open(file));
    doubleClick(cellX(0), cellY(1));
    ASSERT_TRUE(editor.panel(0).grid().editorShown());
    fx.window.typeText("ミドリ");
    pump();
    EXPECT_FALSE(editor.escapePressed());
    key(platform::Key::Escape);
    EXPECT_FALSE(editor.panel(0).grid().editorShown());
    EXPECT_EQ(value(0, "名前"), "タロウ");

    doubleClick(cellX(0), cellY(8));
    ASSERT_TRUE(editor.picker().visible());
    click(menuX(0), 9);
    ASSERT_TRUE(editor.randomFaces().visible());
    // The random faces, opened last, lie on top: they go first.
    ASSERT_TRUE(editor.escapePressed());
    EXPECT_FALSE(editor.randomFaces().visible());
    EXPECT_TRUE(editor.picker().visible());
    ASSERT_TRUE(editor.escapePressed());
    EXPECT_FALSE(editor.picker().visible());
    ASSERT_TRUE(editor.isOpen());

    editCell(0, 1, "ミドリ");
    EXPECT_TRUE(editor.escapePressed());
    EXPECT_TRUE(editor.saveQuestion().visible());
    EXPECT_TRUE(editor.escapePressed());
    EXPECT_FALSE(editor.saveQuestion().visible());
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(closed, 0);
}

TEST_F(ClassEditorTest, SavingTwiceWritesTheSameFileWithTheChosenDays) {
    ASSERT_TRUE(editor.open(file));
    const platform::Control& days = editor.daysList();
    click(days.screenX() + 10, days.screenY() + 5);
    ASSERT_TRUE(editor.daysList().dropList().visible());
    const platform::Control& list = editor.daysList().dropList();
    click(list.screenX() + 10, list.screenY() + 2 + 22 * 3 + 11);  // "7日"
    EXPECT_EQ(editor.daysList().text(), "7日");
    editCell(3, 1, "A=B");
    ASSERT_TRUE(editor.save());
    const std::string once = folder.read("08-sakura.ini");
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(folder.read("08-sakura.ini"), once);
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "DATA", "日数"), "7");
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "Number4", "名前"), "A");
}

TEST_F(ClassEditorTest, AFailedSaveSaysSoAndKeepsTheEdits) {
    const std::string before = folder.read("08-sakura.ini");
    ASSERT_TRUE(editor.open(file));
    editCell(0, 1, "ミドリ");
    {
        // Smaller than the class file, so the save cannot finish. The limit is gone after this
        // block, which lets the later save succeed with the edit that was kept.
        testing::FileSizeLimit fullDisk(1024);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(editor.save());
        ::testing::internal::GetCapturedStderr();
    }
    EXPECT_NE(editor.status(), "");
    EXPECT_EQ(value(0, "名前"), "ミドリ");
    EXPECT_EQ(folder.read("08-sakura.ini"), before);
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), "「08-sakura.ini」に保存しました。");
}

TEST_F(ClassEditorTest, ResetAfterConfirmingReloadsTheFile) {
    ASSERT_TRUE(editor.open(file));
    editCell(0, 1, "ミドリ");
    click(menuX(1), 9);
    const widgets::PopupMenu& confirm = editor.resetMenu();
    ASSERT_TRUE(confirm.visible());
    // The second entry declines: the edit must still be there afterwards.
    click(confirm.screenX() + 10, confirm.screenY() + 2 + 22 + 11);  // "やめる"
    EXPECT_EQ(value(0, "名前"), "ミドリ");
    click(menuX(1), 9);
    // The first entry, with its middle at 2 + 11 = 13 pixels from the top, confirms the reset and
    // brings back the name from the file.
    click(confirm.screenX() + 10, confirm.screenY() + 2 + 11);
    EXPECT_EQ(value(0, "名前"), "タロウ");
}

TEST_F(ClassEditorTest, ADayCountTheListDoesNotOfferStaysInTheFile) {
    std::string text = folder.read("08-sakura.ini");
    text.replace(text.find("日数=5"), 8, "日数=3");
    folder.write("08-sakura.ini", text);
    ASSERT_TRUE(editor.open(file));
    EXPECT_EQ(editor.daysList().ListIndex(), -1);
    ASSERT_TRUE(editor.save());
    EXPECT_EQ(base::ReadIni(file, base::kClassFileLimit, "DATA", "日数"), "3");
}

TEST_F(ClassEditorTest, AClassThatCannotBeReadIsNotOpened) {
    std::string text = folder.read("08-sakura.ini");
    // The old text is nine bytes long in UTF-8. A value that is not a number makes the load fail,
    // and the editor must then stay closed.
    text.replace(text.find("知能=45"), 9, "知能=abc");
    folder.write("08-sakura.ini", text);
    EXPECT_FALSE(editor.open(file));
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(ClassEditorTest, EscapeCancelsAnEditInsteadOfQuitting) {
    fx.screen.setEscapeQuits(true);
    ASSERT_TRUE(editor.open(file));
    doubleClick(cellX(0), cellY(1));
    fx.window.typeText("ミドリ");
    EXPECT_NO_THROW(key(platform::Key::Escape));
    EXPECT_FALSE(editor.panel(0).grid().editorShown());
    EXPECT_EQ(value(0, "名前"), "タロウ");
    click(menuX(3), 9);
    EXPECT_THROW(key(platform::Key::Escape), state::ExitRequested);
}

// The top bar says, between its title and 試算, how the face picker and the
// random faces are used.
TEST_F(ClassEditorTest, TheTopBarHintsAtTheFaceTools) {
    ASSERT_TRUE(editor.open(file));
    const platform::Surface& frame = fx.screen.compose();
    int hint = 0;
    int firstX = 800;
    int lastX = 0;
    for (int y = 0; y < 23; ++y) {
        for (int x = 140; x < 525; ++x) {
            if (frame.pixel(x, y) != 0xA89880) continue;
            ++hint;
            firstX = std::min(firstX, x);
            lastX = std::max(lastX, x);
        }
    }
    EXPECT_GT(hint, 100);
    EXPECT_LT(firstX, 160);
    EXPECT_GT(lastX, 400);
}

TEST_F(ClassEditorTest, SelectingAStudentSelectsTheSameRowEverywhere) {
    ASSERT_TRUE(editor.open(file));
    EXPECT_EQ(editor.CurrentStudent(), -1);
    const platform::Surface& frame = fx.screen.compose();
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(frame.pixel(133 * i + 2, 49), StudentPanel::kPreviewInitial) << i;
    }
    click(cellX(3), cellY(8));
    EXPECT_EQ(editor.CurrentStudent(), 3);
    for (int i = 0; i < state::kStudentCount; ++i) EXPECT_EQ(editor.panel(i).grid().ListIndex(), 8) << i;
    const platform::Surface& after = fx.screen.compose();
    EXPECT_EQ(after.pixel(133 * 3 + 2, 49), StudentPanel::kPreviewSelected);
    EXPECT_EQ(after.pixel(133 * 4 + 2, 49), StudentPanel::kPreviewOther);
    // Nothing lies over the foot of the face, whether a row was clicked or
    // a key pressed on it.
    const int footY = 48 + StudentPanel::kPreviewSize - 6;
    EXPECT_EQ(after.pixel(133 * 3 + 2, footY), StudentPanel::kPreviewSelected);
    key('a');
    EXPECT_EQ(fx.screen.compose().pixel(133 * 3 + 2, footY), StudentPanel::kPreviewSelected);
}

TEST_F(ClassEditorTest, PickerShowsThePartsOnTheStudentsFaceAndAPressAppliesOne) {
    ASSERT_TRUE(editor.open(file));
    click(133 * 2 + 60, 100);  // the third student's preview
    doubleClick(cellX(2, 2), cellY(8));
    FacePicker& picker = editor.picker();
    ASSERT_TRUE(picker.visible());
    EXPECT_EQ(picker.category(), "髪");
    ASSERT_EQ(picker.candidates().size(), 64u);
    const int kami = editor.edited().Students[2].Face.Kami;
    // The current choice's frame is two pixels wide; the hover frame's dots
    // lie on the outer ring only.
    EXPECT_EQ(picker.surface().pixel(FacePicker::cellLeft(kami) + 1, FacePicker::cellTop(kami) + 1), 0x800000u);
    EXPECT_FALSE(picker.arrowButton(2).visible());  // hair does not move sideways
    EXPECT_TRUE(picker.arrowButton(0).visible());

    click(picker.screenX() + FacePicker::cellLeft(5) + 30, picker.screenY() + FacePicker::cellTop(5) + 30);
    EXPECT_EQ(editor.edited().Students[2].Face.Kami, 5);
    EXPECT_EQ(value(2, "髪"), "5");
    EXPECT_EQ(picker.surface().pixel(FacePicker::cellLeft(5) + 1, FacePicker::cellTop(5) + 1), 0x800000u);

    const int kamiY = editor.edited().Students[2].Face.KamiY;
    const platform::Control& up = picker.arrowButton(0);
    click(up.screenX() + 10, up.screenY() + 10);
    EXPECT_EQ(value(2, "髪Y"), std::to_string(kamiY == -8 ? 8 : kamiY - 1));
}

TEST_F(ClassEditorTest, ADoubleClickOnAPartRowOpensThePickerOnThatPart) {
    // The first student's grid lies where the picker's category buttons
    // come up: the double click's release lands on one of them.
    ASSERT_TRUE(editor.open(file));
    const platform::Control& close = editor.picker().closeButton();
    // Rows 7 to 14 hold the eight face parts. Both the label and the value must open the picker on
    // the part that the row names.
    for (int row = 7; row <= 14; ++row) {
        for (int column : {2, 3}) {
            doubleClick(cellX(0, column), cellY(row));
            ASSERT_TRUE(editor.picker().visible()) << row;
            EXPECT_EQ(editor.picker().category(), editor.panel(0).rowField(row, 1)) << row << "/" << column;
            // Closed before the next round, or the picker would cover the grid and take the double
            // click meant for it.
            click(close.screenX() + 10, close.screenY() + 10);
        }
    }
}

TEST_F(ClassEditorTest, FaceToolsEndTheCellEditTheyCover) {
    ASSERT_TRUE(editor.open(file));
    widgets::UCProp& grid = editor.panel(0).grid();
    // A double click on a part's value opens the cell's editor and then the
    // picker over it: the edit ends, so Enter after a pick keeps the pick.
    doubleClick(cellX(0), cellY(8));
    ASSERT_TRUE(editor.picker().visible());
    EXPECT_FALSE(grid.editorShown());
    FacePicker& picker = editor.picker();
    click(picker.screenX() + FacePicker::cellLeft(5) + 30, picker.screenY() + FacePicker::cellTop(5) + 30);
    key(Enter);
    EXPECT_EQ(value(0, "髪"), "5");
    EXPECT_EQ(editor.edited().Students[0].Face.Kami, 5);

    // What was typed is kept when a face tool comes up over the grid.
    click(picker.closeButton().screenX() + 10, picker.closeButton().screenY() + 10);
    doubleClick(cellX(0), cellY(1));
    fx.window.typeText("ミドリ");
    pump();
    editor.WriteFaceParts(0, "目");
    EXPECT_FALSE(grid.editorShown());
    EXPECT_EQ(value(0, "名前"), "ミドリ");
    key(Enter);
    EXPECT_EQ(value(0, "名前"), "ミドリ");
}

TEST_F(ClassEditorTest, FaceToolsStayWhereTheyAreAndStartAfreshAtEveryOpening) {
    // Which of the two face tools a point of the candidate area shows.
    auto onTop = [this]() -> const platform::Control* {
        const FacePicker& picker = editor.picker();
        for (const platform::Control* c = fx.screen.controlAt(picker.screenX() + 400, picker.screenY() + 300); c;
             c = c->parent()) {
            if (c == &editor.picker() || c == &editor.randomFaces()) return c;
        }
        return nullptr;
    };
    auto press = [this](const platform::Control& button) { click(button.screenX() + 10, button.screenY() + 10); };

    ASSERT_TRUE(editor.open(file));
    click(cellX(4, 2), cellY(8));  // the fifth student's 髪 row has the keys
    doubleClick(133 * 4 + 60, 100);  // and its face shows the picker on 輪郭
    ASSERT_EQ(onTop(), &editor.picker());
    press(editor.picker().wholeButton());
    press(editor.picker().categoryButton(1));
    click(menuX(0), 9);  // 顔リスト
    ASSERT_EQ(onTop(), &editor.randomFaces());
    press(editor.randomFaces().resembleButton());
    ASSERT_TRUE(editor.randomFaces().resembleButton().checked());

    // Redrawing the picker for another student or a stepped part leaves the
    // random faces in front.
    click(133 * 2 + 60, 100);
    EXPECT_EQ(onTop(), &editor.randomFaces());
    click(133 * 4 + 60, 100);
    const int kami = editor.edited().Students[4].Face.Kami;
    key(platform::Key::Right);
    ASSERT_NE(editor.edited().Students[4].Face.Kami, kami);
    EXPECT_EQ(onTop(), &editor.randomFaces());
    // Asking for a part (the selected row's, by a double click on the
    // face) brings the picker back.
    doubleClick(133 * 4 + 60, 100);
    EXPECT_EQ(onTop(), &editor.picker());
    EXPECT_EQ(editor.picker().category(), "髪");

    click(menuX(3), 9);  // 終了
    ASSERT_TRUE(editor.open(file));
    EXPECT_FALSE(editor.picker().visible());
    EXPECT_FALSE(editor.randomFaces().visible());
    EXPECT_TRUE(editor.picker().wholeFaces());
    EXPECT_EQ(editor.picker().category(), "");
    EXPECT_FALSE(editor.picker().categoryButton(1).checked());
    EXPECT_FALSE(editor.randomFaces().resembleButton().checked());
}

TEST_F(ClassEditorTest, OneSeedShowsTheSameFacesWhateverWasShownBefore) {
    ASSERT_TRUE(editor.open(file));
    click(menuX(0), 9);
    RandomFacePanel& panel = editor.randomFaces();
    const platform::Control& box = panel.seedBox();
    doubleClick(box.screenX() + 5, box.screenY() + 5);  // selects the seed: typing replaces it
    fx.window.typeText("123");
    pump();
    const std::vector<state::FaceParts> first = panel.candidates();
    const platform::Surface shown = panel.surface();
    ASSERT_EQ(first.size(), 66u);
    const platform::Control& next = panel.nextButton();
    click(next.screenX() + 10, next.screenY() + 10);
    EXPECT_EQ(panel.seedBox().text(), "124");
    EXPECT_NE(panel.candidates(), first);
    const platform::Control& automatic = panel.autoButton();
    click(automatic.screenX() + 10, automatic.screenY() + 10);
    doubleClick(box.screenX() + 5, box.screenY() + 5);
    fx.window.typeText("123");
    pump();
    EXPECT_EQ(panel.candidates(), first);
    EXPECT_EQ(panel.surface(), shown);
}

TEST_F(ClassEditorTest, ANewVoiceIsHeardAtOnce) {
    // The player only needs the recording to exist.
    folder.write("面白い.wav", "RIFF");
    fx.sound.InitSound(folder.path().string(), 30);
    ASSERT_TRUE(editor.open(file));
    editCell(2, 5, "-3000");
    ASSERT_FALSE(fx.sound.log().empty());
    const std::string& played = fx.sound.log().back();
    EXPECT_EQ(played.rfind("wave 7 ", 0), 0u) << played;
    EXPECT_NE(played.find("面白い.wav -3000"), std::string::npos) << played;
    EXPECT_EQ(editor.edited().Students[2].Voice, -3000);
}

// In a grid cell the arrows, Home, End and Delete edit at the caret; Delete
// removes no row while a cell is edited.
TEST_F(ClassEditorTest, TheCellEditorEditsAtTheCaret) {
    ASSERT_TRUE(editor.open(file));
    const int rows = editor.panel(0).grid().ListCount();
    doubleClick(cellX(0), cellY(1));
    // Home gives up the selection that typing would replace, so タロウ becomes 山田タロウ.
    key(platform::Key::Home);
    fx.window.typeText("山田");
    pump();
    // End and Left put the caret before the last character, so Delete takes ウ and leaves 山田タロ.
    key(platform::Key::End);
    key(platform::Key::Left);
    key(platform::Key::Delete);
    key(Enter);
    EXPECT_EQ(value(0, "名前"), "山田タロ");
    EXPECT_EQ(editor.panel(0).grid().ListCount(), rows);
}

}  // namespace
}  // namespace pelto::editor
