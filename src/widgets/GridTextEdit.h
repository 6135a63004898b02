#pragma once

#include "platform/screen/Control.h"
#include "widgets/TextField.h"

#include <functional>
#include <string>

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

// The grid's in-place text editor, and every other one-line text box: a
// borderless box with a caret placed by a click or the arrow keys, a
// selection (Shift with the arrows, Home and End, or a drag), Backspace and
// Delete at the caret, Ctrl+A, and Ctrl+C, Ctrl+X, Ctrl+V through the
// desktop's clipboard. Japanese comes through the input method, whose
// composition is drawn underlined at the caret and whose candidates open
// beside it. Every key goes first to KeyPreview (the grid decides about
// Enter and Esc there).
class GridTextEdit : public platform::Control {
public:
    GridTextEdit();

    // Sees every key pressed (down) and released first; true keeps it from
    // the editor.
    std::function<bool(int key, bool down)> KeyPreview;
    std::function<void()> FocusLost;

    // Replaces the text, all of it selected: typing replaces it.
    void setText(std::string text);
    const std::string& text() const { return field_.text(); }
    void setMaxLength(int characters) { field_.setMaxLength(characters); }
    int maxLength() const { return field_.maxLength(); }
    void setFont(platform::Font* font);
    bool allSelected() const { return field_.allSelected(); }
    // Selects all of the text, or none (the caret goes to the end).
    void selectAll(bool on = true);
    // A read-only box shows its text but takes no typing and shows no caret
    // (a list that only offers its choices).
    void setReadOnly(bool on) { field_.setReadOnly(on); }
    // Inserts text as if typed, cut at the length limit.
    void insert(std::string_view typed);
    // The caret, the selection and the composition.
    const TextField& field() const { return field_; }

    bool focusable() const override { return true; }
    bool onKeyDown(int key) override;
    bool onKeyUp(int key) override { return KeyPreview && KeyPreview(key, false); }
    void onText(std::string_view text) override;
    void onEditing(std::string_view text, int caret) override;
    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseMove(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;
    void onFocusGained() override;
    void onFocusLost() override;

protected:
    // The text changed: typed, erased, cut, pasted or set by the program.
    virtual void textChanged() {}

private:
    // After an edit: shows the caret and raises textChanged when the text
    // differs from `before`.
    void changedFrom(const std::string& before);
    // Scrolls the caret into view and redraws.
    void showCaret();
    // The character boundary nearest to x (the box's pixels).
    int positionAt(int x) const;
    void scrollToCaret();
    void draw();

    TextField field_;
    platform::Font* font_ = nullptr;
    // How far the text is scrolled left, so the caret stays in the box.
    int scrollX_ = 0;
    bool dragging_ = false;
};

}  // namespace pelto::widgets
