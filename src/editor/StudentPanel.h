#pragma once

#include "platform/screen/Control.h"
#include "state/Student.h"
#include "view/FaceDraw.h"
#include "widgets/UCProp.h"

#include <functional>
#include <string>

namespace pelto::editor {

// One student's column in the class editor: the face preview (the face drawn
// at 64x64 and shown twice as large) and the property grid of 24 rows.
class StudentPanel : public platform::Control {
public:
    static constexpr int kWidth = 129;
    static constexpr int kHeight = 550;
    static constexpr int kPreviewSize = 130;
    // The preview before any student is selected, of the selected student,
    // and of the others.
    static constexpr platform::Color kPreviewInitial = 0x004000;
    static constexpr platform::Color kPreviewSelected = 0x14C8C8;
    static constexpr platform::Color kPreviewOther = 0x145014;
    // The panel behind them: red for the student whose row was pressed.
    static constexpr platform::Color kPanelBack = 0x000000;
    static constexpr platform::Color kPanelPressed = 0xFF0000;

    // The panel of `student` (index 0..5 of the class being edited).
    StudentPanel(int index, const state::Student& student, const view::FacePictures& faces);

    // The preview's mouse: a press, a click (press and release on it) and a
    // double click.
    std::function<void()> PreviewPress;
    std::function<void()> PreviewClick;
    std::function<void()> PreviewDoubleClick;

    int index() const { return index_; }
    widgets::UCProp& grid() { return grid_; }
    platform::Control& preview() { return preview_; }

    // Rebuilds the grid from the student's current values; the rows are
    // saved into wkFile.
    void InitRows(const std::string& wkFile);
    // Redraws the preview from the student's face on its background colour.
    void RefreshFace();
    void setPreviewBack(platform::Color color) { previewBack_ = color; }
    platform::Color previewBack() const { return previewBack_; }
    void setPanelBack(platform::Color color);
    // A field of a grid row: 0 the section, 1 the key.
    std::string rowField(int row, int field) const;

private:
    class Preview : public platform::Control {
    public:
        explicit Preview(StudentPanel& panel) : panel_(panel) {}
        void onMouseDown(const platform::MouseEvent& e) override;
        void onMouseUp(const platform::MouseEvent& e) override;

    private:
        StudentPanel& panel_;
        bool pressed_ = false;
    };

    int index_;
    const state::Student& student_;
    const view::FacePictures& faces_;
    Preview preview_{*this};
    widgets::UCProp grid_;
    platform::Surface scratch_{64, 64};
    platform::Color previewBack_ = kPreviewInitial;
};

}  // namespace pelto::editor
