#include "widgets/UCProp.h"

#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Font.h"
#include "widgets/DrawLine.h"
#include "widgets/GridPaint.h"

#include <algorithm>

namespace pelto::widgets {

using platform::rectAt;

namespace {

constexpr platform::Color kOuterFrame = 0x509EFF;
constexpr platform::Color kInnerEdge = 0x005A80;
constexpr platform::Color kInnerFill = 0x282828;

}  // namespace

UCProp::UCProp() {
    addChild(list_);
    addChild(scroll_);
    // The editors and the drag image are children of the list, so they are placed in its
    // coordinates.
    list_.addChild(textEdit_);
    list_.addChild(listEdit_);
    list_.addChild(dragImage_);
    textEdit_.setVisible(false);
    listEdit_.setVisible(false);
    dragImage_.setVisible(false);
    scroll_.setVisible(false);
    list_.setCursor(platform::Cursor::Hand);
    setFont("ＭＳ ゴシック", 16);
    // An open editor would stay where its cell was, so scrolling hides it and drops the edit
    // without committing it.
    scroll_.Change = [this](int value) {
        hideEditors();
        setStartLine(value);
        iRefresh();
    };
    // Only presses go to handleKey; its true result keeps the key from being typed.
    textEdit_.KeyPreview = [this](int key, bool down) { return down && handleKey(key, modifiersHeld()); };
    listEdit_.KeyPreview = textEdit_.KeyPreview;
    // Picking an entry of the drop-down list counts as Enter.
    listEdit_.Picked = [this] { commitEdit(); };
    // Leaving the editor cancels the edit.
    textEdit_.FocusLost = [this] { textEdit_.setVisible(false); };
    clickTimer_.setInterval(kClickMs);
    clickTimer_.setOnTick([this] { clickTimeUp(); });
}

void UCProp::setFont(const std::string& name, int pixels) {
    font_ = platform::FontLibrary::get(name, pixels, false);
    textEdit_.setFont(font_);
    listEdit_.setFont(font_);
}

void UCProp::place(const platform::Rect& bounds) {
    setBounds(bounds);
    paintFrame();
    scroll_.setBounds(rectAt(width() - kScrollWidth - 4, 5, kScrollWidth, height() - 8));
    list_.setBounds(rectAt(4, 4, width() - 8, height() - 8));
    setListSize(width() - 8, height() - 9);
    GridWidthRate();
    iRefresh();
}

void UCProp::paintFrame() {
    platform::Surface& s = surface();
    DrawLine(s, "BOX", 0, 0, width(), height(), kOuterFrame, kOuterFrame, 1, 0);
    DrawLine(s, "BOX", 2, 2, width() - 2, height() - 2, kInnerEdge, kInnerFill, 1, 0);
}

void UCProp::setColumnFont(int column, const std::string& name, int pixels) {
    columnFonts_.at(static_cast<std::size_t>(column)) = platform::FontLibrary::get(name, pixels, false);
}

void UCProp::iRefresh() {
    prepareRepaint();
    bool scrolling = ListCount() > VisibleLines();
    scroll_.setVisible(scrolling);
    if (scrolling) {
        scroll_.setPageStep(VisibleLines());
        scroll_.setRange(1, ListCount() - VisibleLines() + 1);
        scroll_.setValue(StartLine());
    }
    int listWidth = width() - 8 - (scrolling ? kScrollWidth + 4 : 0);
    list_.setBounds(rectAt(4, 5, std::max(listWidth, 0), std::max(height() - 9, 0)));
    paintGridRows(list_.surface(), *this, {font_, columnFonts_});
    list_.refresh();
}

void UCProp::hideEditors() {
    textEdit_.setVisible(false);
    listEdit_.close();
}

// The handler gets `line` by reference; the selection is set only if it then differs from the
// current index.
void UCProp::raiseKeyDown(int key, int shift) {
    int line = ListIndex();
    if (KeyDown) KeyDown(line, key, shift);
    if (line != ListIndex()) SetSelectLine(line);
}

void UCProp::UcKeyDown(int KeyCode, int Shift) { handleKey(KeyCode, Shift); }

bool UCProp::onKeyDown(int key) { return handleKey(key, modifiersHeld()); }

int UCProp::modifiersHeld() const {
    const platform::Screen* s = screen();
    return s != nullptr ? s->modifiers() : 0;
}

bool UCProp::handleKey(int key, int shift) {
    using platform::Key::Down;
    using platform::Key::Up;
    bool editing = editorShown();
    // Enter and Esc reach KeyDown like every other key, then commit or
    // cancel the edit.
    if (editing && (key == platform::Key::Enter || key == platform::Key::Escape)) raiseKeyDown(key, shift);
    if (editing && key == platform::Key::Enter) {
        commitEdit();
        return true;
    }
    if (editing && key == platform::Key::Escape) {
        hideEditors();
        list_.setFocus();
        return true;
    }
    if (key == platform::Key::Delete || key == platform::Key::Insert) {
        // While editing, the key is left to the editor; with editing switched off, KeyDown is not
        // raised either.
        if (editing || !EnabledEdit) return false;
        if (rowKeys_ && ListIndex() != -1 && EnabledSelect) {
            if (key == platform::Key::Delete) {
                RemoveItem(ListIndex(), true);
            } else {
                AddItem("", ListIndex(), true);
            }
        }
        // Raised after the row was added or removed, so the handler sees the changed list.
        raiseKeyDown(key, shift);
        return true;
    }
    // With a modifier held, the arrows skip this and only reach KeyDown below.
    if ((key == Up || key == Down) && shift == 0) {
        // Nothing to move to in an empty list; Down stops at the last row so
        // LineSelect never names a row that does not exist.
        if (editing || ListCount() == 0) return false;
        int line = key == Up ? std::max(ListIndex() - 1, 1) : std::min(ListIndex() + 1, ListCount());
        SetSelectLine(line);
        if (LineSelect) LineSelect(3, ListIndex());
        return true;
    }
    // Returning false lets an open editor still take the key.
    raiseKeyDown(key, shift);
    return false;
}

}  // namespace pelto::widgets
