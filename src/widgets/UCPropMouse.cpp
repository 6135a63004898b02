#include "platform/pixels/Blit.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "widgets/GridPaint.h"
#include "widgets/TextBox.h"
#include "widgets/UCProp.h"

#include "base/RowText.h"

#include <algorithm>

// The grid's mouse: a press selects a row, a release within 300 ms is a
// click, a longer hold drags the row (when dragging is on), a double click
// edits the cell; and the in-place editor it opens.

namespace pelto::widgets {

namespace {

// The pointer within this many pixels of the list's top or bottom edge
// scrolls the list while a row is dragged.
constexpr int kAutoScrollEdge = 6;

}  // namespace

void UCProp::listDown(const platform::MouseEvent& e) {
    hideEditors();
    pressX_ = e.x;
    pressY_ = e.y;
    const int row = rowAt(e.x, e.y);
    // The second press of a double click is the double click alone, when it
    // lands on the row the first one chose; on another row (the window
    // system allows a few pixels, rows are close) it is a press of its own.
    if (e.doubleClick && (row == 0 || row == ListIndex())) {
        if (!TgtClick() && DoubleClick) DoubleClick(ListIndex());
        return;
    }
    if (row == 0) return;
    SetSelectLine(row);
    if (ItemClick) ItemClick(ListIndex());
    pressButton_ = e.button;
    pressing_ = true;
    list_.captureMouse();
    clickTimer_.setEnabled(true);
}

int UCProp::rowAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= list_.width() || y >= list_.height()) return 0;
    const int row = y / std::max(BlockHeight(), 1) + StartLine();
    return row <= ListCount() ? row : 0;
}

void UCProp::listUp(const platform::MouseEvent& e) {
    list_.releaseMouse();
    if (dragging()) {
        int target = (e.y - kAutoScrollEdge) / BlockHeight();
        int source = dragSource_;
        endDrag();
        DropRow(source, target);
        return;
    }
    if (!pressing_) return;
    pressing_ = false;
    clickTimer_.setEnabled(false);
    if (LineSelect) LineSelect(pressButton_, ListIndex());
}

void UCProp::clickTimeUp() {
    clickTimer_.setEnabled(false);
    if (!pressing_) return;
    pressing_ = false;
    if (!EnabledDrag) {
        if (LineSelect) LineSelect(pressButton_, ListIndex());
    } else if (EnabledSelect) {
        startDrag();
    } else {
        list_.releaseMouse();
    }
}

void UCProp::startDrag() {
    platform::Rect frame = selectionRect(list_.surface(), *this).intersect(list_.surface().bounds());
    if (frame.empty()) return;
    platform::Surface& image = dragImage_.surface();
    dragImage_.setBounds(platform::rectAt(frame.left, frame.top, frame.width(), frame.height()));
    platform::copy(image, 0, 0, list_.surface(), frame);
    dragImage_.setVisible(true);
    dragImage_.bringToFront();
    dragSource_ = ListIndex();
    list_.captureMouse();
}

void UCProp::endDrag() {
    dragImage_.setVisible(false);
    dragSource_ = -1;
    list_.releaseMouse();
}

void UCProp::listMove(const platform::MouseEvent& e) {
    if (!dragging()) return;
    if (e.x < 0 || e.y < 0 || e.x >= list_.width() || e.y >= list_.height()) {
        endDrag();
        return;
    }
    if (e.y > list_.height() - kAutoScrollEdge) {
        setStartLine(StartLine() + 1);
        iRefresh();
    } else if (e.y < kAutoScrollEdge) {
        setStartLine(StartLine() - 1);
        iRefresh();
    }
    dragImage_.move(2, e.y - dragImage_.height() / 2 + 2);
    list_.refresh();
}

bool UCProp::TgtClick() {
    if (!EnabledEdit) {
        if (DoubleClick) DoubleClick(ListIndex());
        return true;
    }
    ColumnHit hit = columnAt(pressX_);
    int row = ListIndex();
    if (hit.column < 0 || hit.column >= widgets::kCellColumns || row < 1 || row > ListCount()) return false;
    const std::string& type = rowSetting(row).ColType[static_cast<std::size_t>(hit.column)];
    if (type != "TEXT" && type != "LIST") return false;
    std::vector<std::string> fields = base::splitFields(GetListALL(row));
    std::size_t column = static_cast<std::size_t>(hit.column);
    std::string cell = column < fields.size() ? fields[column] : std::string{};
    int cellWidth = ColWidths()[column];
    if (hit.left + cellWidth >= listWidth()) {
        cellWidth = listWidth() - hit.left - (scroll_.visible() ? kScrollWidth : 0);
    }
    int top = selectionRect(list_.surface(), *this).top - 1;
    editRow_ = row;
    editColumn_ = hit.column;
    GridTextEdit* box = &textEdit_;
    if (type == "LIST") {
        std::vector<std::string> choices;
        for (const std::string& choice : rowSetting(row).Choices[column]) {
            if (choice.empty()) break;
            choices.push_back(choice);
        }
        listEdit_.setChoices(std::move(choices));
        listEdit_.place(hit.left, top, std::max(cellWidth, GridListEdit::kArrowWidth + 1));
        listEdit_.setVisible(true);
        box = &listEdit_.box();
    } else {
        textEdit_.setBounds(platform::rectAt(hit.left, top, std::max(cellWidth, 1), BlockHeight()));
        int limit = rowSetting(row).LimitLength;
        textEdit_.setMaxLength(limit > 0 ? std::min(limit, 20) : 20);
        textEdit_.setVisible(true);
    }
    box->setText(cell);
    ExeFocusText(box);
    // Japanese input methods show their candidates beside the edited cell.
    if (platform::Screen* s = screen()) {
        s->window().setTextInputRect(platform::rectAt(box->screenX(), box->screenY(), box->width(), box->height()));
    }
    return false;
}

void UCProp::ExeFocusText(GridTextEdit* inTxtCtrl) {
    if (platform::Screen* s = screen()) SelectAllText(*s, inTxtCtrl);
}

void UCProp::endEdit() {
    if (editorShown()) commitEdit();
}

void UCProp::commitEdit() {
    bool textEditor = textEdit_.visible();
    std::string text = textEditor ? textEdit_.text() : listEdit_.text();
    hideEditors();
    list_.setFocus();
    std::string stored = commitCell(editRow_, editColumn_, text, textEditor);
    iRefresh();
    if (ChangeProp) ChangeProp(editRow_, stored, std::string{});
}

}  // namespace pelto::widgets
