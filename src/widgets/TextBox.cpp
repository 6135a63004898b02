#include "widgets/TextBox.h"

#include "platform/Screen.h"

namespace pelto::widgets {

TextBox::TextBox() = default;

void TextBox::setText(std::string text) {
    std::string before = this->text();
    GridTextEdit::setText(std::move(text));
    // Shown plainly unless the player is at the box: a press selects all.
    selectAll(hasFocus());
    changedFrom(before);
}

bool TextBox::onKeyDown(int key) {
    std::string before = text();
    bool used = GridTextEdit::onKeyDown(key);
    changedFrom(before);
    return used;
}

void TextBox::onText(std::string_view typed) {
    std::string before = text();
    GridTextEdit::onText(typed);
    changedFrom(before);
}

// A press selects the whole text, so what is typed next replaces it; the
// input method shows its candidates beside the box.
void TextBox::onMouseDown(const platform::MouseEvent&) {
    platform::Screen* s = screen();
    if (s == nullptr) return;
    SelectAllText(*s, this);
    s->window().setTextInputRect(platform::rectAt(screenX(), screenY(), width(), height()));
}

void TextBox::changedFrom(const std::string& before) {
    if (text() != before && Change) Change();
}

void SelectAllText(platform::Screen& screen, GridTextEdit* box) {
    if (box == nullptr) box = dynamic_cast<GridTextEdit*>(screen.focused());
    if (box == nullptr) return;
    box->setFocus();
    box->selectAll();
}

}  // namespace pelto::widgets
