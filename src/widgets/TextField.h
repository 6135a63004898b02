#pragma once

#include <string>
#include <string_view>

namespace pelto::platform {
class Clipboard;
}

namespace pelto::widgets {

// What a one-line text box holds while the player edits it: the text, the
// caret and the selection, and the input method's composition, which is
// shown at the caret but is not part of the text until committed. Positions
// count characters (code points), so the caret never lands inside a
// multibyte character. Keys, typing and the clipboard change it; it draws
// nothing and needs no window, so every rule is tested on its own.
class TextField {
public:
    // Replaces the text, all of it selected: typing replaces it.
    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    int length() const { return length_; }

    // Typed and pasted text is cut so that the text holds at most this many
    // characters; a text set by the program is kept whole.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int maxLength() const { return maxLength_; }
    // A read-only field moves its caret and copies, but takes no typing.
    void setReadOnly(bool on) { readOnly_ = on; }
    bool readOnly() const { return readOnly_; }

    int caret() const { return caret_; }
    // The fixed end of the selection; the caret is the moving end.
    int anchor() const { return anchor_; }
    int selectionStart() const;
    int selectionEnd() const;
    bool hasSelection() const { return caret_ != anchor_; }
    bool allSelected() const { return length_ > 0 && selectionStart() == 0 && selectionEnd() == length_; }
    std::string selectedText() const;

    void selectAll();
    // Puts the caret at a character position (kept within the text); with
    // `extend` the anchor stays, so the selection grows or shrinks.
    void moveCaret(int position, bool extend);

    // Replaces the selection with typed or pasted text and ends the
    // composition. Line breaks and "|" are dropped (a row of the grid holds
    // one line, its columns split at "|"); what would pass the length limit
    // is cut.
    void insert(std::string_view typed);
    // Backspace and Delete: the selection, or one character before or after
    // the caret.
    void eraseBackward();
    void eraseForward();

    // A key of a text field with the modifier keys held (platform's
    // kShiftHeld, kControlHeld bits): arrows, Home, End, Backspace, Delete,
    // Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V. True when the key is one of these.
    bool key(int key, int modifiers, platform::Clipboard& clipboard);

    // The input method's text as composed so far and its caret in it
    // (characters); "" ends the composition without committing anything.
    void setComposition(std::string_view text, int caret);
    const std::string& composition() const { return composition_; }
    bool composing() const { return !composition_.empty(); }

    // What a text box shows: while composing, the composition stands in
    // place of the selection, the caret inside it.
    struct Shown {
        std::string text;
        int caret = 0;
        int selectionStart = 0;
        int selectionEnd = 0;
        int compositionStart = 0;
        int compositionEnd = 0;
    };
    Shown shown() const;

private:
    void replaceSelection(std::string_view with, int characters);

    std::string text_;
    int length_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
    int maxLength_ = 20;
    bool readOnly_ = false;
    std::string composition_;
    int compositionCaret_ = 0;
};

// The byte offset of a character position in a UTF-8 text (its end when the
// text is shorter).
std::size_t byteOffset(std::string_view text, int characters);

}  // namespace pelto::widgets
