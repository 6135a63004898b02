#include "widgets/TextField.h"

#include "platform/screen/Clipboard.h"
#include "platform/screen/Input.h"
#include "base/Text.h"

#include <algorithm>

namespace pelto::widgets {

namespace {

bool dropped(std::string_view c) { return c == "\n" || c == "\r" || c == "|"; }

}  // namespace

std::size_t byteOffset(std::string_view text, int characters) {
    std::size_t offset = 0;
    for (const std::string& c : base::splitCharacters(text)) {
        if (characters-- <= 0) break;
        offset += c.size();
    }
    return offset;
}

void TextField::setText(std::string_view text) {
    text_ = text;
    length_ = static_cast<int>(base::characterCount(text_));
    composition_.clear();
    selectAll();
}

int TextField::selectionStart() const { return std::min(caret_, anchor_); }

int TextField::selectionEnd() const { return std::max(caret_, anchor_); }

std::string TextField::selectedText() const {
    std::size_t from = byteOffset(text_, selectionStart());
    return text_.substr(from, byteOffset(text_, selectionEnd()) - from);
}

void TextField::selectAll() {
    anchor_ = 0;
    caret_ = length_;
}

void TextField::moveCaret(int position, bool extend) {
    caret_ = std::clamp(position, 0, length_);
    if (!extend) anchor_ = caret_;
}

// `characters` must be the character count of `with`, since length_ is adjusted by it and not
// recounted. Replacing positions 1 to 3 of "abcd" with "x" gives a length of 4 + 1 - 2 = 3 and the
// caret at 2.
void TextField::replaceSelection(std::string_view with, int characters) {
    std::size_t from = byteOffset(text_, selectionStart());
    std::size_t to = byteOffset(text_, selectionEnd());
    text_.replace(from, to - from, with);
    length_ += characters - (selectionEnd() - selectionStart());
    // Runs after length_ is updated, because moveCaret clamps to it.
    moveCaret(selectionStart() + characters, false);
}

void TextField::insert(std::string_view typed) {
    composition_.clear();
    if (readOnly_) return;
    int room = maxLength_ - (length_ - (selectionEnd() - selectionStart()));
    std::string kept;
    int count = 0;
    for (const std::string& c : base::splitCharacters(typed)) {
        if (count >= room) break;
        if (dropped(c)) continue;
        kept += c;
        ++count;
    }
    // Nothing to put in its place (a paste of line breaks, a full box):
    // the selection stays.
    if (count > 0) replaceSelection(kept, count);
}

void TextField::eraseBackward() {
    if (readOnly_) return;
    // Selects the one character to erase; at the start the clamp leaves the selection empty and
    // nothing changes.
    if (!hasSelection()) moveCaret(caret_ - 1, true);
    replaceSelection({}, 0);
}

void TextField::eraseForward() {
    if (readOnly_) return;
    if (!hasSelection()) moveCaret(caret_ + 1, true);
    replaceSelection({}, 0);
}

bool TextField::key(int key, int modifiers, platform::Clipboard& clipboard) {
    namespace Key = platform::Key;
    const bool shift = (modifiers & platform::kShiftHeld) != 0;
    if ((modifiers & platform::kControlHeld) != 0) {
        switch (key) {
            case 'A': selectAll(); return true;
            case 'C':
                if (hasSelection()) clipboard.setText(selectedText());
                return true;
            case 'X':
                if (hasSelection() && !readOnly_) {
                    clipboard.setText(selectedText());
                    replaceSelection({}, 0);
                }
                return true;
            case 'V': insert(clipboard.text()); return true;
            // Other Ctrl combinations go on to the keys below, so Ctrl+Left acts as Left.
            default: break;
        }
    }
    switch (key) {
        // Without Shift an arrow first folds a selection to its side.
        case Key::Left: moveCaret(hasSelection() && !shift ? selectionStart() : caret_ - 1, shift); return true;
        case Key::Right: moveCaret(hasSelection() && !shift ? selectionEnd() : caret_ + 1, shift); return true;
        case Key::Home: moveCaret(0, shift); return true;
        case Key::End: moveCaret(length_, shift); return true;
        case Key::Backspace: eraseBackward(); return true;
        case Key::Delete: eraseForward(); return true;
        default: return false;
    }
}

void TextField::setComposition(std::string_view text, int caret) {
    composition_ = readOnly_ ? std::string_view{} : text;
    compositionCaret_ = std::clamp(caret, 0, static_cast<int>(base::characterCount(composition_)));
}

TextField::Shown TextField::shown() const {
    Shown s;
    if (!composing()) {
        s = {text_, caret_, selectionStart(), selectionEnd(), caret_, caret_};
        return s;
    }
    std::size_t from = byteOffset(text_, selectionStart());
    std::size_t to = byteOffset(text_, selectionEnd());
    int start = selectionStart();
    s.text = text_.substr(0, from) + composition_ + text_.substr(to);
    s.compositionStart = start;
    s.compositionEnd = start + static_cast<int>(base::characterCount(composition_));
    s.caret = start + compositionCaret_;
    s.selectionStart = s.selectionEnd = s.caret;
    return s;
}

}  // namespace pelto::widgets
