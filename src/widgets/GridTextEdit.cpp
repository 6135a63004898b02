#include "widgets/GridTextEdit.h"

#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/sdl/Font.h"

namespace pelto::widgets {

namespace {

constexpr platform::Color kBack = 0xFFFFFF;
constexpr platform::Color kFore = 0x000000;
constexpr platform::Color kSelected = 0x3060C0;

}  // namespace

GridTextEdit::GridTextEdit() { setCursor(platform::Cursor::IBeam); }

void GridTextEdit::setText(std::string text) {
    text_ = std::move(text);
    allSelected_ = true;
    draw();
}

void GridTextEdit::selectAll(bool on) {
    allSelected_ = on;
    draw();
}

void GridTextEdit::insert(std::string_view typed) {
    if (readOnly_) return;
    if (allSelected_) text_.clear();
    allSelected_ = false;
    std::vector<std::string> have = platform::splitCharacters(text_);
    for (const std::string& c : platform::splitCharacters(typed)) {
        if (static_cast<int>(have.size()) >= maxLength_) break;
        // One line: a pasted line break would end up inside an INI value.
        if (c == "\n" || c == "\r" || c == "|") continue;
        have.push_back(c);
        text_ += c;
    }
    draw();
}

bool GridTextEdit::onKeyDown(int key) {
    if (KeyPreview && KeyPreview(key, true)) return true;
    platform::Screen* s = screen();
    if (key == 'V' && s != nullptr && (s->modifiers() & platform::kControlHeld) != 0) {
        insert(s->window().clipboard().text());
        return true;
    }
    if (key == platform::Key::Backspace && !readOnly_) {
        if (allSelected_) {
            text_.clear();
        } else if (!text_.empty()) {
            std::vector<std::string> chars = platform::splitCharacters(text_);
            text_.resize(text_.size() - chars.back().size());
        }
        allSelected_ = false;
        draw();
        return true;
    }
    return false;
}

void GridTextEdit::onText(std::string_view text) { insert(text); }

void GridTextEdit::onFocusLost() {
    if (FocusLost) FocusLost();
}

void GridTextEdit::draw() {
    platform::Surface& s = surface();
    if (s.empty()) return;
    platform::fillRect(s, s.bounds(), kBack);
    if (font_ != nullptr) {
        int y = (height() - font_->height()) / 2;
        int right = platform::drawText(s, *font_, text_, 2, y, allSelected_ ? kBack : kFore);
        if (allSelected_ && right > 2) {
            platform::fillRect(s, platform::rectAt(2, y, right - 2, font_->height()), kSelected);
            platform::drawText(s, *font_, text_, 2, y, kBack);
        }
    }
    refresh();
}

}  // namespace pelto::widgets
