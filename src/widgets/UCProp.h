#pragma once

#include "widgets/GridModel.h"
#include "widgets/GridPaint.h"
#include "platform/screen/Control.h"
#include "platform/screen/Timer.h"
#include "widgets/GridListEdit.h"
#include "widgets/GridTextEdit.h"
#include "widgets/ScrollBar.h"

#include <functional>
#include <string>

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

// The grid control: the rows of the model (GridModel, whose
// operations it offers directly) drawn in a blue double frame, a selection
// frame moved by the mouse and the arrow keys, a scroll bar when the rows do
// not fit, in-place editing of TEXT and LIST cells, Insert and Delete for rows and,
// when switched on, dragging rows to a new place. Callers build it with
// Clear, MakeUCProp per row and iRefresh, and listen to its events.
class UCProp : public platform::Control, public widgets::GridModel {
public:
    static constexpr int kScrollWidth = 20;
    static constexpr int kClickMs = 300;
    // What a drop from another program offers: its data copied, never moved.
    static constexpr int kDropEffectCopy = 1;

    UCProp();

    // --- Events, in the order the control declares them ---
    std::function<void(int Button, int LineIndex)> LineSelect;
    // LineIndex may be changed by the handler: the selection follows.
    std::function<void(int& LineIndex, int KeyCode, int Shift)> KeyDown;
    std::function<void(int LineIndex)> DoubleClick;
    std::function<void(int LineIndex, const std::string& StrValue, const std::string& LeftStr)> ChangeProp;
    std::function<void(int LineIndex)> ItemClick;
    // Text or files from another program let go over the list, at (X, Y) in
    // the list's pixels.
    std::function<void(const platform::DropData& Data, int Effect, int Button, int Shift, int X, int Y)> OLEDragDrop;

    // Places the control and lays out its frames, list and scroll bar.
    void place(const platform::Rect& bounds);
    // The list's font by screen font name and pixel height.
    void setFont(const std::string& name, int pixels);
    platform::Font* font() const { return font_; }
    // A column's own font, its text in lines split by "\n" (GridFonts).
    void setColumnFont(int column, const std::string& name, int pixels);

    void iRefresh();
    // Starts editing the cell under the last press in the selected row.
    // True when it raised DoubleClick instead (editing switched off).
    bool TgtClick();
    void UcKeyDown(int KeyCode, int Shift);
    // Gives the editor the focus and selects all of its text; without one,
    // the screen's focused text box.
    void ExeFocusText(GridTextEdit* inTxtCtrl = nullptr);
    // Insert and Delete add and remove rows; lists whose rows stand for
    // files switch them off (the keys still reach KeyDown).
    void setRowKeysEnabled(bool on) { rowKeys_ = on; }

    bool editorShown() const { return textEdit_.visible() || listEdit_.visible(); }
    // Ends an edit in progress as Enter does, keeping what was typed: for a
    // screen about to cover the grid, which must not leave an editor open
    // out of sight.
    void endEdit();
    GridTextEdit& textEditor() { return textEdit_; }
    GridListEdit& listEditor() { return listEdit_; }
    platform::Control& listSurface() { return list_; }
    ScrollBar& scrollBar() { return scroll_; }
    bool dragging() const { return dragSource_ > 0; }
    // Where the last press on the list was, in the list surface's pixels.
    int pressX() const { return pressX_; }
    int pressY() const { return pressY_; }

    bool onKeyDown(int key) override;

protected:
    void repaint() override { iRefresh(); }

private:
    // The list surface inside the inner frame: it takes the mouse and keys.
    class List : public platform::Control {
    public:
        explicit List(UCProp& grid) : grid_(grid) {}
        bool focusable() const override { return true; }
        void onMouseDown(const platform::MouseEvent& e) override { grid_.listDown(e); }
        void onMouseMove(const platform::MouseEvent& e) override { grid_.listMove(e); }
        void onMouseUp(const platform::MouseEvent& e) override { grid_.listUp(e); }
        bool onKeyDown(int key) override { return grid_.onKeyDown(key); }
        void onDrop(const platform::DropEvent& e) override {
            if (grid_.OLEDragDrop) grid_.OLEDragDrop(e.data, kDropEffectCopy, e.buttons, e.shift, e.x, e.y);
        }

    private:
        UCProp& grid_;
    };

    void paintFrame();
    // The row shown at (x, y) of the list, 0 for none.
    int rowAt(int x, int y) const;
    void listDown(const platform::MouseEvent& e);
    void listMove(const platform::MouseEvent& e);
    void listUp(const platform::MouseEvent& e);
    void clickTimeUp();
    void startDrag();
    void endDrag();
    // Returns true when the key was used up (not to be typed into an editor).
    bool handleKey(int key, int shift);
    void commitEdit();
    void hideEditors();
    void raiseKeyDown(int key, int shift);
    // The modifier keys held, as the KeyDown event's Shift gives them.
    int modifiersHeld() const;

    List list_{*this};
    ScrollBar scroll_;
    GridTextEdit textEdit_;
    GridListEdit listEdit_;
    platform::Control dragImage_;
    platform::Timer clickTimer_;
    platform::Font* font_ = nullptr;
    std::array<platform::Font*, kCellColumns> columnFonts_{};
    bool rowKeys_ = true;
    int pressX_ = 0;
    int pressY_ = 0;
    int pressButton_ = 0;
    bool pressing_ = false;
    int dragSource_ = -1;
    int editRow_ = 0;
    int editColumn_ = 0;
};

}  // namespace pelto::widgets
