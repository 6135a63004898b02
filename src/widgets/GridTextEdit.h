#pragma once

#include "platform/Control.h"

#include <functional>
#include <string>

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

// The grid's in-place text editor: a borderless one-line box laid over a
// cell. It takes typed text (so input methods work), Backspace, and pasted
// text; every key goes first to the grid through KeyPreview, which decides
// about Enter and Esc.
class GridTextEdit : public platform::Control {
public:
    GridTextEdit();

    // Sees every key pressed (down) and released first; true keeps it from
    // the editor.
    std::function<bool(int key, bool down)> KeyPreview;
    std::function<void()> FocusLost;

    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    int maxLength() const { return maxLength_; }
    void setFont(platform::Font* font) { font_ = font; }
    // All of the text is selected after setText: typing replaces it.
    bool allSelected() const { return allSelected_; }
    // Selects all of the text (typing replaces it), or none.
    void selectAll(bool on = true);
    // A read-only box shows its text but takes no typing (a list that only
    // offers its choices).
    void setReadOnly(bool on) { readOnly_ = on; }
    // Inserts text as if typed, cut at the length limit.
    void insert(std::string_view typed);

    bool focusable() const override { return true; }
    bool onKeyDown(int key) override;
    bool onKeyUp(int key) override { return KeyPreview && KeyPreview(key, false); }
    void onText(std::string_view text) override;
    void onFocusLost() override;

private:
    void draw();

    std::string text_;
    int maxLength_ = 20;
    bool allSelected_ = false;
    bool readOnly_ = false;
    platform::Font* font_ = nullptr;
};

}  // namespace pelto::widgets
