/*
 * Joins a text box, a painted arrow and a popup list into one cell editor. Keys reach the box
 * first and come to boxKey, which offers them to the grid before stepping or opening the list. A
 * pick from the list fills the box and reports through Picked, whereas stepping only changes the
 * text.
 */
#include "widgets/GridListEdit.h"

#include "platform/pixels/Draw.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Font.h"

#include <algorithm>

namespace pelto::widgets {

namespace {

constexpr int kF4 = platform::Key::F1 + 3;
constexpr platform::Color kArrowBack = 0xC8C8C8;
constexpr platform::Color kArrowMark = 0x202020;

}  // namespace

GridListEdit::GridListEdit() {
    addChild(box_);
    box_.KeyPreview = [this](int key, bool down) { return boxKey(key, down); };
    // The index refers to choices_ as handed over by dropDown, so the choices must not change
    // while the list is open. The text is set before Picked runs, so its handler can read the
    // choice from text().
    drop_.Picked = [this](int index) {
        box_.setText(choices_[static_cast<std::size_t>(index)]);
        if (Picked) Picked();
    };
}

void GridListEdit::setFont(platform::Font* font) {
    font_ = font;
    box_.setFont(font);
}

// The height comes from the font, or from 16 pixels without one, so setFont belongs before place.
void GridListEdit::place(int x, int y, int width) {
    int height = (font_ != nullptr ? font_->height() : 16) + 4;
    setBounds(platform::rectAt(x, y, width, height));
    box_.setBounds(platform::rectAt(0, 0, std::max(width - kArrowWidth, 1), height));
    drawArrow();
}

bool GridListEdit::boxKey(int key, bool down) {
    if (KeyPreview && KeyPreview(key, down)) return true;
    if (!down) return false;
    if (key == platform::Key::Up || key == platform::Key::Down) {
        step(key == platform::Key::Up ? -1 : 1);
        return true;
    }
    if (key == kF4) {
        dropDown();
        return true;
    }
    return false;
}

// Up and Down choose the choice before or after the one in the box.
void GridListEdit::step(int by) {
    if (choices_.empty()) return;
    auto at = std::find(choices_.begin(), choices_.end(), box_.text());
    // A text that is no choice leads to the first one either way: Down goes from -1 to 0, Up from
    // 0 to -1, which is clamped to 0. At either end the step stays put.
    int index = at == choices_.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - choices_.begin());
    index = std::clamp(index + by, 0, static_cast<int>(choices_.size()) - 1);
    box_.setText(choices_[static_cast<std::size_t>(index)]);
}

void GridListEdit::dropDown() {
    platform::Screen* s = screen();
    if (s == nullptr || choices_.empty()) return;
    drop_.setItems(choices_);
    drop_.popup(s->root(), screenX(), screenY() + height());
    // Focus goes back to the box, so keys keep passing through boxKey.
    box_.setFocus();
}

void GridListEdit::close() {
    // The list hangs on the screen's root, not on this control, so it is closed separately.
    drop_.close();
    setVisible(false);
}

void GridListEdit::onMouseDown(const platform::MouseEvent& e) {
    if (e.x >= width() - kArrowWidth) dropDown();
}

void GridListEdit::drawArrow() {
    platform::Surface& s = surface();
    if (s.empty()) return;
    platform::Rect arrow{width() - kArrowWidth, 0, width(), height()};
    platform::fillRect(s, arrow, kArrowBack);
    int cx = (arrow.left + arrow.right) / 2;
    int top = height() / 2 - 2;
    // Each line is one pixel shorter at both ends, down to a single point.
    for (int i = 0; i < 4; ++i) platform::drawLine(s, cx - 3 + i, top + i, cx + 3 - i, top + i, kArrowMark);
    refresh();
}

}  // namespace pelto::widgets
