#include "widgets/TextBox.h"

#include "platform/Clock.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "base/Text.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "platform/screen/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

namespace Key = platform::Key;
using platform::rectAt;

// A text box at (10, 10), 200 x 24, in the class editor's font.
class TextBoxTest : public ::testing::Test {
protected:
    static constexpr int kX = 10;
    static constexpr int kY = 10;
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 24;

    TextBoxTest() {
        screen.root().addChild(box);
        screen.root().addChild(other);
        box.setBounds(rectAt(kX, kY, kWidth, kHeight));
        other.setBounds(rectAt(kX, 100, kWidth, kHeight));
        box.setFont(font);
        other.setFont(font);
        box.Change = [this] { changes.push_back(box.text()); };
    }

    void SetUp() override { ASSERT_NE(font, nullptr); }

    // Where, in the box's pixels, the boundary before character i of the
    // box's text (or of `text`) is drawn.
    int edge(int i, const std::string& text) const {
        return 2 + font->textWidth(text.substr(0, byteOffset(text, i)));
    }
    int edge(int i) const { return edge(i, box.text()); }
    void press(int x, int y = kY + 5) {
        window.click(kX + x, y);
        screen.pump();
    }
    void keys(std::initializer_list<int> codes) {
        for (int code : codes) {
            window.keyDown(code);
            if (code != Key::Shift && code != Key::Control) window.keyUp(code);
        }
        window.keyUp(Key::Shift);
        window.keyUp(Key::Control);
        screen.pump();
    }
    int caretOnScreen() const { return window.textInputRect().left; }

    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::Screen screen{window, window};
    platform::Font* font = platform::FontLibrary::get("ＭＳ 明朝", 16, false);
    TextBox box;
    TextBox other;
    std::vector<std::string> changes;
};

TEST_F(TextBoxTest, APressPutsTheCaretAtTheNearestBoundaryAndADragSelects) {
    box.setText("さくら組");
    changes.clear();
    const int w = edge(1) - edge(0);
    struct Case {
        int x;
        int caret;
    };
    const Case cases[] = {{0, 0}, {edge(1) + w / 4, 1}, {edge(1) + 3 * w / 4, 2}, {edge(4) - 1, 4}, {kWidth - 3, 4}};
    for (const Case& c : cases) {
        press(c.x);
        EXPECT_EQ(box.field().caret(), c.caret) << c.x;
        EXPECT_FALSE(box.field().hasSelection()) << c.x;
        // The input method's candidates open at the caret.
        EXPECT_EQ(window.textInputRect(), rectAt(kX + edge(c.caret), kY, 1, kHeight)) << c.x;
    }

    window.mouseDown(kX + edge(1), kY + 5);
    window.mouseMove(kX + edge(3) + 1, kY + 5);
    window.mouseUp(kX + edge(3) + 1, kY + 5);
    screen.pump();
    EXPECT_EQ(box.field().anchor(), 1);
    EXPECT_EQ(box.field().caret(), 3);

    window.keyDown(Key::Shift);
    window.click(kX + edge(4), kY + 5);
    window.keyUp(Key::Shift);
    screen.pump();
    EXPECT_EQ(box.field().anchor(), 1);
    EXPECT_EQ(box.field().selectedText(), "くら組");

    window.click(kX + 5, kY + 5);
    window.mouseDown(kX + 5, kY + 5, platform::kLeftButton, true);
    window.mouseUp(kX + 5, kY + 5);
    screen.pump();
    EXPECT_TRUE(box.allSelected());
    EXPECT_TRUE(changes.empty());
}

// Without the focus a box shows its text only: no caret, no selection.
TEST_F(TextBoxTest, TheCaretShowsOnlyInTheFocusedBox) {
    box.setText("さくら組");
    TextBox fresh;
    fresh.setBounds(rectAt(0, 0, kWidth, kHeight));
    fresh.setFont(font);
    fresh.setText("さくら組");

    press(edge(2));
    const int x = edge(2);
    int dark = 0;
    for (int y = 0; y < kHeight; ++y) dark += box.surface().pixel(x, y) == platform::kBlack ? 1 : 0;
    EXPECT_EQ(dark, font->height());
    EXPECT_FALSE(box.surface() == fresh.surface());

    press(5, 105);  // the other box takes the focus
    EXPECT_TRUE(box.surface() == fresh.surface());
}

TEST_F(TextBoxTest, KeysWithModifiersEditAtTheCaretThroughTheClipboard) {
    box.setText("さくら組");
    changes.clear();
    press(edge(4));
    keys({Key::Shift, Key::Left, Key::Left});
    EXPECT_EQ(box.field().selectedText(), "ら組");
    keys({Key::Control, 'C'});
    EXPECT_EQ(window.clipboard().text(), "ら組");
    keys({Key::Control, 'X'});
    EXPECT_EQ(box.text(), "さく");
    keys({Key::Home, Key::Delete, Key::End});
    EXPECT_EQ(box.text(), "く");
    keys({Key::Control, 'V'});
    EXPECT_EQ(box.text(), "くら組");
    keys({Key::Left, Key::Left, Key::Backspace});
    EXPECT_EQ(box.text(), "ら組");
    EXPECT_EQ(box.field().caret(), 0);
    keys({Key::Control, 'A'});
    EXPECT_TRUE(box.allSelected());
    // Every change of the text, and only those, raised Change.
    EXPECT_EQ(changes, (std::vector<std::string>{"さく", "く", "くら組", "ら組"}));
}

TEST_F(TextBoxTest, ControlVPastesOneLineUpToTheLimit) {
    box.setMaxLength(6);
    box.setText("さくら組");
    changes.clear();
    press(5);
    window.clipboard().setText("ひまわり組\r\nです");
    keys({'V'});  // an ordinary key without Control
    keys({Key::Control, 'A', 'V'});
    keys({'V'});
    EXPECT_EQ(box.text(), "ひまわり組で");
    EXPECT_EQ(changes, std::vector<std::string>{"ひまわり組で"});
}

// The input method's text is drawn underlined at the caret, in place of the
// selection, and its candidates open at the caret inside it; nothing is
// committed until the input method commits, and then only up to the limit.
TEST_F(TextBoxTest, CompositionIsDrawnAtTheCaretButNotCommitted) {
    box.setMaxLength(3);
    box.setText("組");
    changes.clear();
    press(0);
    const platform::Surface before = box.surface();
    // What the box would show with the composed text committed.
    TextBox shown;
    shown.setBounds(rectAt(0, 0, kWidth, kHeight));
    shown.setFont(font);
    shown.setText("ひまわ組");

    window.composeText("ひまわ", 2);
    screen.pump();
    EXPECT_EQ(box.text(), "組");
    EXPECT_TRUE(changes.empty());
    const int top = (kHeight - font->height()) / 2;
    const int underline = top + font->height() - 1;
    const int caretX = edge(2, "ひまわ組");
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            platform::Color want = shown.surface().pixel(x, y);
            if ((y == underline && x >= edge(0) && x < edge(3, "ひまわ組")) ||
                (x == caretX && y >= top && y < top + font->height())) {
                want = platform::kBlack;
            }
            ASSERT_EQ(box.surface().pixel(x, y), want) << x << "," << y;
        }
    }
    EXPECT_EQ(caretOnScreen(), kX + caretX);

    window.composeText("", 0);  // cancelled
    screen.pump();
    EXPECT_TRUE(box.surface() == before);

    window.composeText("ひまわり", 4);
    window.typeText("ひまわり");
    window.composeText("", 0);
    screen.pump();
    EXPECT_EQ(box.text(), "ひま組");
    EXPECT_EQ(changes, std::vector<std::string>{"ひま組"});
    EXPECT_EQ(caretOnScreen(), kX + edge(2));
}

// A name wider than the box scrolls so the caret stays inside it.
TEST_F(TextBoxTest, TheTextScrollsToKeepTheCaretInTheBox) {
    const std::string name = "あいうえおかきくけこさしすせそたちつてと";
    ASSERT_GT(font->textWidth(name), kWidth);
    box.setText(name);
    press(5);
    keys({Key::End});
    EXPECT_EQ(caretOnScreen(), kX + kWidth - 2);
    keys({Key::Left, Key::Left});
    EXPECT_EQ(caretOnScreen(), kX + kWidth - 2 - (edge(20) - edge(18)));
    keys({Key::Home});
    EXPECT_EQ(caretOnScreen(), kX + 2);
}

}  // namespace
}  // namespace pelto::widgets
