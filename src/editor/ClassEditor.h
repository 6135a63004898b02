#pragma once

#include "base/Ini.h"
#include "state/ClassFile.h"
#include "state/Student.h"
#include "editor/EstimatePanel.h"
#include "editor/FacePicker.h"
#include "editor/RandomFacePanel.h"
#include "editor/StudentPanel.h"
#include "platform/screen/Control.h"
#include "view/ChoicePopup.h"
#include "widgets/DropDown.h"
#include "widgets/PopupMenu.h"
#include "widgets/TextBox.h"
#include "widgets/UcButton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace pelto::editor {

// The class editor: an 800x600 screen laid over the classroom on the same
// window. The six students side by side, each with a live face preview and
// a grid of 24 values, the class name and the number of days above them,
// the menu 顔リスト/リセット/保存/終了 on the top bar, and the face tools
// (the part picker and the random-face panel) over the lower part.
class ClassEditor : public platform::Control {
public:
    explicit ClassEditor(view::ViewContext& context);
    ~ClassEditor() override;

    // After "終了": the editor is hidden; the class list should be read anew.
    std::function<void()> Closed;

    // Reads the class file into the editor's own copy of the class and shows
    // the editor on it. False, with the editor left closed, when the class
    // cannot be read. The game state is not touched.
    bool open(const std::string& classFile);
    bool isOpen() const { return visible(); }

    // --- The editor's operations, by their game names ---
    void InitFaceData(const std::string& wkFile);
    void RefreshFace(int index);
    void WriteFaceParts(int index, const std::string& part);
    void ApplyFace(int index);
    // Saves the grids and the class fields into the class file; false (and
    // a message on the top bar, the edits kept) when it cannot be written.
    bool save();
    // The class file as saving would write it, in memory: what the estimate
    // plays.
    base::IniFile editedClass();
    // Where the simulator that plays the estimate lies.
    void setSimulator(std::string path) { estimate_.setSimulator(std::move(path)); }
    // Reloads the class from its file, dropping unsaved edits.
    void reset();
    void close();
    // "終了": closes the editor, first asking 「変更を保存しますか」 (保存 /
    // 保存しない / 戻る) when the class as edited differs from its file.
    void askToClose();
    // Escape, seen before the focused control: false leaves it to the cell
    // being edited, which drops its edit. Otherwise it puts away the open
    // question or panel (the estimate, the picker, the random faces) and,
    // with none open, does what "終了" does.
    bool escapePressed();
    // Whether the class as edited differs from the class file as read or
    // last saved.
    bool unsavedChanges();

    int CurrentStudent() const { return currentStudent_; }
    // The class as edited: what the grids, the faces and the estimate show.
    const state::ClassData& edited() const { return class_; }
    // The student whose preview holds a point of the client area, or -1.
    int previewAt(int x, int y);

    StudentPanel& panel(int i) { return *panels_[static_cast<std::size_t>(i)]; }
    widgets::UcButton& menuButton(int i) { return menu_[static_cast<std::size_t>(i)]; }
    widgets::UcButton& estimateButton() { return estimateButton_; }
    EstimatePanel& estimate() { return estimate_; }
    widgets::TextBox& classNameBox() { return className_; }
    widgets::DropDown& daysList() { return days_; }
    FacePicker& picker() { return picker_; }
    RandomFacePanel& randomFaces() { return random_; }
    widgets::PopupMenu& resetMenu() { return resetMenu_; }
    view::ChoicePopup& saveQuestion() { return saveQuestion_; }
    // The message on the top bar ("" when none).
    const std::string& status() const { return status_; }

private:
    void layout();
    void startEditing();
    void wirePanel(StudentPanel& panel);
    void wirePicker();
    void selectStudent(int index, int line);
    void itemClicked(int index);
    void keyPressed(int index, int line, int keyCode, int shift);
    // An arrow key on a student's value (FacesChange) and its grid row.
    void keyPressedOnStudent(int index, const std::string& part, int keyCode, bool moveOnly);
    void doubleClicked(int index, int line);
    void valueChanged(int index, int line, const std::string& value);
    void previewClicked(int index);
    void previewDoubleClicked(int index);
    void showStatus(const std::string& text, bool problem = true);
    void endCellEdits();
    void drawStrip();
    bool writeEdits(base::IniFile& file);
    state::Student& student(int index);

    view::ViewContext& context_;
    state::ClassData class_;  // before the panels, which show its students
    platform::Control topBar_;
    std::array<widgets::UcButton, 4> menu_;
    widgets::UcButton estimateButton_;
    widgets::TextBox className_;
    widgets::DropDown days_;
    platform::Control statusLabel_;
    std::array<std::unique_ptr<StudentPanel>, state::kStudentCount> panels_;
    FacePicker picker_;
    RandomFacePanel random_;
    EstimatePanel estimate_;
    widgets::PopupMenu resetMenu_{"リセット"};
    view::ChoicePopup saveQuestion_;
    // The class file as saving would write it right after it was read or
    // saved: an edit makes editedClass() differ from it.
    std::string savedText_;

    int currentStudent_ = -1;
    std::string classFile_;
    // The class file as it was read when editing began: the edits are
    // written over a copy of it, so the estimate's looks at the class as
    // edited never read the file again.
    std::optional<base::IniFile> asRead_;
    state::FaceParts draggedFace_;
    std::string status_;
    bool statusIsProblem_ = true;
};

}  // namespace pelto::editor
