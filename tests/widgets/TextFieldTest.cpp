/*
 * Drives a text field directly, without a screen or window, and checks its text, anchor and caret
 * after keys, clipboard commands, inserted text and input-method composition. Positions count
 * characters, not bytes, and the stretch between anchor and caret is the selection. Keys go in
 * through key(), which gets the clipboard from its caller and reports whether the field took the
 * key; typed or committed text goes in through insert(). The key and typing tests run tables with
 * a new field for each case, while the clipboard and composition tests carry one field through
 * steps that build on each other.
 */
#include "widgets/TextField.h"

#include "platform/screen/Input.h"
#include "base/Text.h"
#include "platform/screen/headless/HeadlessClipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

namespace Key = platform::Key;
constexpr int kShift = platform::kShiftHeld;
constexpr int kCtrl = platform::kControlHeld;

// One call of key(); leaving out the modifiers means a plain key press.
struct Press {
    int key;
    int modifiers = 0;
};

// A field holding `text` with the caret at `caret` and the anchor at
// `anchor`.
TextField fieldWith(std::string_view text, int anchor, int caret) {
    // The order matters: the first move puts anchor and caret together, and the second moves only
    // the caret. Equal positions leave nothing selected, and a caret before the anchor makes a
    // backward selection.
    TextField f;
    f.setText(text);
    f.moveCaret(anchor, false);
    f.moveCaret(caret, true);
    return f;
}

// A key must step over or erase a whole character whatever its byte length: Backspace at 3 and
// Delete at 2 both remove the four-byte emoji and leave the caret at 2. With Shift the anchor
// stays put, so from anchor 3 and caret 2 two steps right pass through an empty selection and end
// at 4.
TEST(TextFieldTest, KeysMoveTheCaretStretchTheSelectionAndEraseByCharacters) {
    struct Case {
        const char* name;
        int anchor;
        int caret;
        std::vector<Press> keys;
        std::string text;
        int wantAnchor;
        int wantCaret;
    };
    // "aえ😀bお": one, three and four bytes to a character.
    const Case cases[] = {
        {"left", 3, 3, {{Key::Left}}, "aえ😀bお", 2, 2},
        {"right", 3, 3, {{Key::Right}}, "aえ😀bお", 4, 4},
        {"left stops at the start", 0, 0, {{Key::Left}}, "aえ😀bお", 0, 0},
        {"right stops at the end", 5, 5, {{Key::Right}}, "aえ😀bお", 5, 5},
        {"home", 3, 3, {{Key::Home}}, "aえ😀bお", 0, 0},
        {"end", 1, 1, {{Key::End}}, "aえ😀bお", 5, 5},
        {"shift+left twice", 3, 3, {{Key::Left, kShift}, {Key::Left, kShift}}, "aえ😀bお", 3, 1},
        {"shift+right back over the anchor", 3, 2, {{Key::Right, kShift}, {Key::Right, kShift}}, "aえ😀bお", 3, 4},
        {"shift+home", 3, 3, {{Key::Home, kShift}}, "aえ😀bお", 3, 0},
        {"shift+end", 1, 3, {{Key::End, kShift}}, "aえ😀bお", 1, 5},
        {"left folds a selection to its start", 1, 3, {{Key::Left}}, "aえ😀bお", 1, 1},
        {"right folds a selection to its end", 3, 1, {{Key::Right}}, "aえ😀bお", 3, 3},
        {"backspace", 3, 3, {{Key::Backspace}}, "aえbお", 2, 2},
        {"delete", 2, 2, {{Key::Delete}}, "aえbお", 2, 2},
        {"backspace at the start", 0, 0, {{Key::Backspace}}, "aえ😀bお", 0, 0},
        {"delete at the end", 5, 5, {{Key::Delete}}, "aえ😀bお", 5, 5},
        {"backspace takes the selection", 4, 1, {{Key::Backspace}}, "aお", 1, 1},
        {"delete takes the selection", 1, 4, {{Key::Delete}}, "aお", 1, 1},
        {"ctrl+a", 2, 2, {{'A', kCtrl}}, "aえ😀bお", 0, 5},
        {"ctrl+arrow moves like the arrow", 2, 2, {{Key::Right, kCtrl}}, "aえ😀bお", 3, 3},
    };
    for (const Case& c : cases) {
        platform::HeadlessClipboard clipboard;
        TextField f = fieldWith("aえ😀bお", c.anchor, c.caret);
        // The field takes these keys even when they change nothing, such as Left at the start or
        // Delete at the end.
        for (const Press& p : c.keys) EXPECT_TRUE(f.key(p.key, p.modifiers, clipboard)) << c.name;
        EXPECT_EQ(f.text(), c.text) << c.name;
        EXPECT_EQ(f.anchor(), c.wantAnchor) << c.name;
        EXPECT_EQ(f.caret(), c.wantCaret) << c.name;
    }
}

TEST(TextFieldTest, OtherKeysAreLeftToTheBox) {
    platform::HeadlessClipboard clipboard;
    TextField f = fieldWith("さくら", 1, 1);
    // A letter is a command only with Control, so plain 'A' is refused here although Ctrl+A is
    // taken in the table above.
    for (Press p : {Press{Key::Enter}, Press{Key::Escape}, Press{Key::Up}, Press{'A'}, Press{'Z', kCtrl}}) {
        EXPECT_FALSE(f.key(p.key, p.modifiers, clipboard)) << p.key;
    }
    EXPECT_EQ(f.text(), "さくら");
    EXPECT_EQ(f.caret(), 1);
}

TEST(TextFieldTest, CopyCutAndPasteGoThroughTheClipboard) {
    platform::HeadlessClipboard clipboard;
    clipboard.setText("前から");
    TextField f = fieldWith("さくら組", 0, 0);
    f.key('C', kCtrl, clipboard);  // nothing selected: the clipboard keeps its text
    EXPECT_EQ(clipboard.text(), "前から");

    // The anchor is still at 0, so this selects the first three characters.
    f.moveCaret(3, true);
    f.key('C', kCtrl, clipboard);
    EXPECT_EQ(clipboard.text(), "さくら");
    EXPECT_EQ(f.text(), "さくら組");

    f.key('X', kCtrl, clipboard);
    EXPECT_EQ(clipboard.text(), "さくら");
    EXPECT_EQ(f.text(), "組");
    EXPECT_EQ(f.caret(), 0);

    // End puts the caret at 1, after the one character left, and the three pasted ones bring it to
    // 4.
    f.key(Key::End, 0, clipboard);
    f.key('V', kCtrl, clipboard);
    EXPECT_EQ(f.text(), "組さくら");
    EXPECT_EQ(f.caret(), 4);

    // A paste replaces the selection.
    f.key(Key::Home, kShift, clipboard);
    clipboard.setText("ひまわり組");
    f.key('V', kCtrl, clipboard);
    EXPECT_EQ(f.text(), "ひまわり組");

    // A read-only field copies but neither cuts nor takes a paste.
    f.setReadOnly(true);
    // With everything selected, the cut and the Delete would have something to remove, and the "x"
    // on the clipboard shows whether the refused cut wrote to it.
    f.selectAll();
    clipboard.setText("x");
    f.key('X', kCtrl, clipboard);
    f.key('V', kCtrl, clipboard);
    f.key(Key::Delete, 0, clipboard);
    EXPECT_EQ(f.text(), "ひまわり組");
    EXPECT_EQ(clipboard.text(), "x");
    f.key('C', kCtrl, clipboard);
    EXPECT_EQ(clipboard.text(), "ひまわり組");
}

TEST(TextFieldTest, TypedTextKeepsTheLimitAndDropsLineBreaksAndBars) {
    struct Case {
        const char* name;
        std::string text;
        int anchor;
        int caret;
        int limit;
        std::string typed;
        std::string want;
        int wantCaret;
    };
    // Room is the limit less what remains once the selection is gone. With four characters, two
    // selected and a limit of 4, two of the three typed ones fit and the caret ends at 1 + 2 = 3.
    // Text that is empty after filtering must not erase the selection.
    const Case cases[] = {
        {"at the caret", "ab", 1, 1, 20, "xy", "axyb", 3},
        {"line breaks and bars dropped", "ab", 1, 1, 20, "x|y\r\nz", "axyzb", 4},
        {"cut at the limit", "ひまわり", 2, 2, 6, "のはなです", "ひまのはわり", 4},
        {"a full box takes nothing", "ひまわり", 4, 4, 4, "組", "ひまわり", 4},
        {"the selection makes room", "ひまわり", 1, 3, 4, "ゆきや", "ひゆきり", 3},
        {"nothing kept leaves the selection", "ひまわり", 1, 3, 20, "\r\n", "ひまわり", 3},
    };
    for (const Case& c : cases) {
        TextField f = fieldWith(c.text, c.anchor, c.caret);
        f.setMaxLength(c.limit);
        f.insert(c.typed);
        EXPECT_EQ(f.text(), c.want) << c.name;
        EXPECT_EQ(f.caret(), c.wantCaret) << c.name;
        // The length is in characters: "ひまのはわり" counts as 6, though it takes 18 bytes in UTF-8.
        EXPECT_EQ(f.length(), static_cast<int>(base::characterCount(c.want))) << c.name;
    }
}

// The input method's text is shown in place of the selection until it is
// committed; only what is committed is the field's text, and only up to the
// limit.
TEST(TextFieldTest, CompositionIsShownButOnlyTheCommitCountsAndKeepsTheLimit) {
    TextField f = fieldWith("さくら組", 0, 3);
    f.setMaxLength(6);
    // The caret argument counts from the start of the composed text, which begins at 0 here
    // because it stands in for the selection 0 to 3.
    f.setComposition("ひまわりの", 2);
    EXPECT_EQ(f.text(), "さくら組");
    EXPECT_EQ(f.length(), 4);
    TextField::Shown shown = f.shown();
    EXPECT_EQ(shown.text, "ひまわりの組");
    EXPECT_EQ(shown.compositionStart, 0);
    EXPECT_EQ(shown.compositionEnd, 5);
    EXPECT_EQ(shown.caret, 2);
    EXPECT_EQ(shown.selectionStart, shown.selectionEnd);

    // Cancelled: the selection is back as it was.
    f.setComposition("", 0);
    EXPECT_EQ(f.shown().text, "さくら組");
    EXPECT_EQ(f.shown().selectionEnd - f.shown().selectionStart, 3);

    // The commit comes while the composition is still open, and insert() itself ends it. Replacing
    // the three selected characters leaves one, so five of the six fit under the limit of 6 and
    // the last is dropped.
    f.setComposition("ひまわりの花", 6);
    f.insert("ひまわりの花");
    EXPECT_FALSE(f.composing());
    EXPECT_EQ(f.text(), "ひまわりの組");
    EXPECT_EQ(f.caret(), 5);

    TextField readOnly = fieldWith("さくら", 3, 3);
    readOnly.setReadOnly(true);
    readOnly.setComposition("ひ", 1);
    EXPECT_EQ(readOnly.shown().text, "さくら");
}

}  // namespace
}  // namespace pelto::widgets
