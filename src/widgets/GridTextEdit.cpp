#include "widgets/GridTextEdit.h"

#include "platform/pixels/Draw.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "base/Text.h"
#include "platform/screen/Font.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pelto::widgets {

namespace {

constexpr platform::Color kFieldBack = 0xFFFFFF;
constexpr platform::Color kFore = 0x000000;
constexpr platform::Color kSelected = 0x3060C0;
// The text starts this far in from the box's left edge, and the caret stays
// this far in from its right edge.
constexpr int kMargin = 2;

// The x of every character boundary of a text, from 0 at its start.
std::vector<int> edgesOf(platform::Font& font, std::string_view text) {
    std::vector<int> edges{0};
    for (const std::string& c : base::splitCharacters(text)) edges.push_back(edges.back() + font.textWidth(c));
    return edges;
}

// Draws characters [from, to) of a text at their place on the line.
void drawPart(platform::Surface& s, platform::Font& font, std::string_view text, int from, int to, int x, int y,
              platform::Color color) {
    std::size_t begin = byteOffset(text, from);
    platform::drawText(s, font, text.substr(begin, byteOffset(text, to) - begin), x, y, color);
}

}  // namespace

GridTextEdit::GridTextEdit() { setCursor(platform::Cursor::IBeam); }

void GridTextEdit::setText(std::string text) {
    std::string before = field_.text();
    field_.setText(text);
    changedFrom(before);
}

void GridTextEdit::setFont(platform::Font* font) {
    font_ = font;
    draw();
}

void GridTextEdit::selectAll(bool on) {
    if (on) {
        field_.selectAll();
    } else {
        field_.moveCaret(field_.length(), false);
    }
    showCaret();
}

void GridTextEdit::insert(std::string_view typed) {
    std::string before = field_.text();
    field_.insert(typed);
    changedFrom(before);
}

bool GridTextEdit::onKeyDown(int key) {
    if (KeyPreview && KeyPreview(key, true)) return true;
    platform::Screen* s = screen();
    if (s == nullptr) return false;
    std::string before = field_.text();
    bool used = field_.key(key, s->modifiers(), s->window().clipboard());
    if (used) changedFrom(before);
    return used;
}

void GridTextEdit::onText(std::string_view text) { insert(text); }

void GridTextEdit::onEditing(std::string_view text, int caret) {
    field_.setComposition(text, caret);
    showCaret();
}

// A press puts the caret where it is (Shift+press stretches the selection
// to there), a drag selects, a double click selects everything.
void GridTextEdit::onMouseDown(const platform::MouseEvent& e) {
    if (e.button != platform::kLeftButton) return;
    platform::Screen* s = screen();
    if (e.doubleClick) {
        field_.selectAll();
    } else {
        bool shift = s != nullptr && (s->modifiers() & platform::kShiftHeld) != 0;
        field_.moveCaret(positionAt(e.x), shift);
        dragging_ = true;
        captureMouse();
    }
    showCaret();
}

void GridTextEdit::onMouseMove(const platform::MouseEvent& e) {
    if (!dragging_ || (e.buttons & platform::kLeftButton) == 0) return;
    int before = field_.caret();
    field_.moveCaret(positionAt(e.x), true);
    if (field_.caret() != before) showCaret();
}

void GridTextEdit::onMouseUp(const platform::MouseEvent& e) {
    if (e.button != platform::kLeftButton || !dragging_) return;
    dragging_ = false;
    releaseMouse();
}

void GridTextEdit::onFocusGained() { draw(); }

void GridTextEdit::onFocusLost() {
    // What the input method still composes goes with the focus.
    field_.setComposition({}, 0);
    scrollX_ = 0;
    draw();
    if (FocusLost) FocusLost();
}

void GridTextEdit::changedFrom(const std::string& before) {
    showCaret();
    if (field_.text() != before) textChanged();
}

void GridTextEdit::showCaret() {
    scrollToCaret();
    draw();
}

int GridTextEdit::positionAt(int x) const {
    if (font_ == nullptr) return field_.length();
    std::vector<int> edges = edgesOf(*font_, field_.text());
    int target = x - kMargin + scrollX_;
    auto nearest = std::min_element(edges.begin(), edges.end(), [target](int a, int b) {
        return std::abs(a - target) < std::abs(b - target);
    });
    return static_cast<int>(nearest - edges.begin());
}

// The caret stays inside the box: the text scrolls by as little as that
// takes, and no further left than needed to fill the box.
void GridTextEdit::scrollToCaret() {
    if (font_ == nullptr) return;
    TextField::Shown shown = field_.shown();
    std::vector<int> edges = edgesOf(*font_, shown.text);
    int caretX = edges[static_cast<std::size_t>(shown.caret)];
    int room = std::max(width() - 2 * kMargin, 1);
    scrollX_ = std::min(scrollX_, std::max(edges.back() - room, 0));
    scrollX_ = std::clamp(scrollX_, caretX - room, caretX);
}

void GridTextEdit::draw() {
    platform::Surface& s = surface();
    if (s.empty()) return;
    platform::fillRect(s, s.bounds(), kFieldBack);
    if (font_ == nullptr) {
        refresh();
        return;
    }
    const bool focused = hasFocus();
    TextField::Shown shown = field_.shown();
    if (!focused) shown = {field_.text(), 0, 0, 0, 0, 0};
    std::vector<int> edges = edgesOf(*font_, shown.text);
    const int left = kMargin - scrollX_;
    const int top = (height() - font_->height()) / 2;
    auto xAt = [&](int position) { return left + edges[static_cast<std::size_t>(position)]; };

    platform::drawText(s, *font_, shown.text, left, top, kFore);
    if (shown.selectionEnd > shown.selectionStart) {
        int x = xAt(shown.selectionStart);
        platform::fillRect(s, platform::rectAt(x, top, xAt(shown.selectionEnd) - x, font_->height()), kSelected);
        drawPart(s, *font_, shown.text, shown.selectionStart, shown.selectionEnd, x, top, kFieldBack);
    }
    // The composition is underlined, as input methods mark text not yet
    // committed.
    if (shown.compositionEnd > shown.compositionStart) {
        int x = xAt(shown.compositionStart);
        int y = top + font_->height() - 1;
        platform::drawLine(s, x, y, xAt(shown.compositionEnd) - 1, y, kFore);
    }
    if (focused && !field_.readOnly()) {
        int x = xAt(shown.caret);
        platform::drawLine(s, x, top, x, top + font_->height() - 1, kFore);
        // The input method's candidates open under the caret.
        if (platform::Screen* screen = this->screen()) {
            screen->window().setTextInputRect(platform::rectAt(screenX() + x, screenY(), 1, height()));
        }
    }
    refresh();
}

}  // namespace pelto::widgets
