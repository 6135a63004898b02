/*
 * Turns what the player does on the grids, previews and face tools into edits of the editor's
 * class. wirePanel and wirePicker hang the handlers on the controls; each handler changes a
 * student, then brings the preview, the grid row and the estimate into line, and the picker when
 * it shows that student. currentStudent_ ties them together: the picker works on the student it
 * names, and -1 means none. Escape and 終了 end here too, in one order of closing.
 */
#include "editor/ClassEditor.h"
#include "rules/EditorRows.h"
#include "rules/FaceStepping.h"
#include "view/ViewContext.h"

// What the class editor does with the grids' events, the previews' mouse and
// the face tools' buttons.

namespace pelto::editor {

namespace {

constexpr int kVoiceSlot = 5;  // + the student's index
constexpr const char* kVoiceSample = "面白い.wav";

}  // namespace

void ClassEditor::wirePanel(StudentPanel& panel) {
    const int i = panel.index();
    widgets::UCProp& grid = panel.grid();
    // The handlers keep the index, not the parameter, and find the panel again through it.
    grid.LineSelect = [this, i](int, int line) { selectStudent(i, line); };
    grid.ItemClick = [this, i](int) { itemClicked(i); };
    grid.KeyDown = [this, i](int& line, int keyCode, int shift) { keyPressed(i, line, keyCode, shift); };
    grid.DoubleClick = [this, i](int line) { doubleClicked(i, line); };
    grid.ChangeProp = [this, i](int line, const std::string& value, const std::string&) {
        valueChanged(i, line, value);
    };
    panel.PreviewPress = [this, i] {
        // Line -1 picks the student but no row, so the grids keep the row they had.
        selectStudent(i, -1);
        // this-> is needed: the parameter named panel hides the method.
        this->panel(i).grid().listSurface().setFocus();
    };
    panel.PreviewClick = [this, i] { previewClicked(i); };
    panel.PreviewDoubleClick = [this, i] { previewDoubleClicked(i); };
}

void ClassEditor::wirePicker() {
    picker_.CategoryChosen = [this](const std::string& part) { WriteFaceParts(currentStudent_, part); };
    picker_.WholeToggled = [this] { WriteFaceParts(currentStudent_, picker_.category()); };
    picker_.ArrowPressed = [this](int keyCode) {
        if (currentStudent_ < 0) return;
        // The pad moves the part: Flg on.
        keyPressedOnStudent(currentStudent_, picker_.category(), keyCode, true);
        // The step refreshed only the grid row, the preview and the estimate; the picker has to be
        // redrawn separately.
        WriteFaceParts(currentStudent_, picker_.category());
    };
    picker_.Taken = [this](const state::FaceParts& face) {
        // Must come before ApplyFace, which copies its face from draggedFace_. With no student
        // selected the face is only remembered.
        draggedFace_ = face;
        if (currentStudent_ < 0) return;
        ApplyFace(currentStudent_);
        WriteFaceParts(currentStudent_, picker_.category());
    };
    random_.Taken = [this](const state::FaceParts& face) { draggedFace_ = face; };
    // Dropping does not select the target. With student 2 current, a face dropped on student 4
    // changes 4 and leaves the picker on 2.
    auto dropped = [this](const state::FaceParts& face, int x, int y) {
        int target = previewAt(x, y);
        if (target < 0) return;
        draggedFace_ = face;
        ApplyFace(target);
        if (picker_.visible() && target == currentStudent_) WriteFaceParts(target, picker_.category());
    };
    picker_.Dropped = dropped;
    random_.Dropped = dropped;
}

void ClassEditor::selectStudent(int index, int line) {
    for (auto& panel : panels_) {
        bool chosen = panel->index() == index;
        panel->setPreviewBack(chosen ? StudentPanel::kPreviewSelected : StudentPanel::kPreviewOther);
        panel->RefreshFace();
    }
    // The same property stays selected for every student.
    if (line > 0) {
        for (auto& panel : panels_) panel->grid().SetSelectLine(line);
    }
    currentStudent_ = index;
}

void ClassEditor::itemClicked(int index) {
    for (auto& panel : panels_) {
        panel->setPanelBack(panel->index() == index ? StudentPanel::kPanelPressed : StudentPanel::kPanelBack);
    }
}

void ClassEditor::keyPressed(int index, int line, int keyCode, int shift) {
    StudentPanel& p = panel(index);
    // Field 1 of a row is its key; field 3, written after a step, is its value.
    const std::string key = p.rowField(line, 1);
    // A key typed into the cell editor is text, not a step: the commit
    // decides the value.
    if (p.grid().editorShown()) return;
    keyPressedOnStudent(index, key, keyCode, shift != 0);
    if (picker_.visible() && index == currentStudent_) WriteFaceParts(index, picker_.category());
}

// FacesChange steps the student itself; the row it may return only carries the new text to the
// grid, whose keys need the student's section in front.
void ClassEditor::keyPressedOnStudent(int index, const std::string& part, int keyCode, bool moveOnly) {
    std::optional<rules::SteppedRow> row = rules::FacesChange(student(index), part, keyCode, moveOnly);
    if (row) panel(index).grid().SetKeyData(rules::studentSection(index) + row->key, 3, row->value);
    RefreshFace(index);
    estimate_.classEdited();
}

void ClassEditor::doubleClicked(int index, int line) {
    // Set before the picker is pressed, because the CategoryChosen handler writes to whichever
    // student this names.
    currentStudent_ = index;
    picker_.pressCategory(panel(index).rowField(line, 1));
}

void ClassEditor::valueChanged(int index, int line, const std::string& value) {
    StudentPanel& p = panel(index);
    p.setPreviewBack(StudentPanel::kPreviewSelected);
    state::Student& s = student(index);
    if (rules::applyEditedValue(s, p.rowField(line, 1), value) == rules::EditEffect::Voice) {
        // The player hears the new pitch at once; nobody waits for it.
        context_.playWave(kVoiceSlot + index, kVoiceSample, s.Voice);
    }
    RefreshFace(index);
    if (picker_.visible() && index == currentStudent_) WriteFaceParts(index, picker_.category());
    estimate_.classEdited();
}

// Compares whole file texts, so days changed from 5 to 6 and back count as no edit. The text kept
// at opening was also built by editedClass(), so differences that come from writing alone do not
// count.
bool ClassEditor::unsavedChanges() { return editedClass().text() != savedText_; }

void ClassEditor::askToClose() {
    if (!unsavedChanges()) {
        close();
        return;
    }
    endCellEdits();
    const widgets::UcButton& quit = menu_[3];
    // Returns with the editor still open; the answer arrives later through saveQuestion_.Picked.
    saveQuestion_.popupBeside(quit.screenX(), platform::rectAt(quit.screenX(), quit.screenY(), quit.width(), quit.height()));
}

bool ClassEditor::escapePressed() {
    for (auto& panel : panels_) {
        if (panel->grid().editorShown()) return false;
    }
    if (saveQuestion_.visible()) {
        saveQuestion_.close();
        return true;
    }
    if (resetMenu_.visible()) {
        resetMenu_.close();
        return true;
    }
    // The panel on top, the one opened last, goes first.
    const auto& shown = children();
    // One Escape puts away one panel. With the random faces on top of the picker, the first press
    // takes the random faces, the second the picker, and the third acts as 終了.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!(*it)->visible()) continue;
        if (*it == &estimate_) {
            estimate_.close();
        } else if (*it == &picker_) {
            picker_.putAway();
        } else if (*it == &random_) {
            random_.putAway();
        } else {
            // Student panels, the top bar and the other fixed children are visible too, but are
            // not Escape's to close.
            continue;
        }
        return true;
    }
    askToClose();
    return true;
}

void ClassEditor::previewClicked(int index) {
    if (!picker_.visible()) return;
    currentStudent_ = index;
    WriteFaceParts(index, picker_.category());
}

void ClassEditor::previewDoubleClicked(int index) {
    currentStudent_ = index;
    if (picker_.visible()) {
        // An open picker turns to the part of this student's selected row; a closed one starts at
        // 輪郭.
        doubleClicked(index, panel(index).grid().ListIndex());
    } else {
        picker_.pressCategory("輪郭");
    }
}

}  // namespace pelto::editor
