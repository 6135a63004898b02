#include "ProgramFixture.h"

#include "platform/Keys.h"
#include "view/MessageLog.h"

#include <gtest/gtest.h>

#include <string>

namespace pelto::shots {
namespace {

// The real program's classroom with forty lines written: the mouse wheel
// over the message window and over the open log.
class MessageWheelTest : public ProgramFixture {
protected:
    MessageWheelTest() {
        for (int i = 0; i < 40; ++i) main.scroller().note("行" + std::to_string(i));
    }
    void turnAt(int x, int y, int notches) {
        window.turnWheel(x, y, notches);
        program.screen().pump();
    }
    void turnOverMessages(int notches) {
        const platform::Control& messages = main.scroller().control();
        turnAt(messages.screenX() + messages.width() / 2, messages.screenY() + messages.height() / 2, notches);
    }
    void press(int key, int times) {
        for (int i = 0; i < times; ++i) window.keyDown(key);
        program.screen().pump();
    }

    // The first line of the newest page (the start screen wrote lines too).
    std::size_t newest() const { return main.scroller().log().size() - view::MessageLog::kLinesShown; }

    view::MessageLog& log = main.messageLog();
};

// Turned up over the message window the wheel opens the log at its newest
// lines; turned down there, turned anywhere else, or over the start
// screen's list, it opens nothing.
TEST_F(MessageWheelTest, TurnedUpOverTheMessageWindowItOpensTheLogAtTheNewest) {
    ASSERT_TRUE(main.classList().visible());
    turnOverMessages(1);
    EXPECT_FALSE(log.isOpen());

    main.HideClassList();
    turnOverMessages(-1);
    EXPECT_FALSE(log.isOpen());
    const platform::Control& kocho = main.kocho().control();
    turnAt(kocho.screenX() + 10, kocho.screenY() + 10, 1);
    turnAt(400, 150, 1);
    EXPECT_FALSE(log.isOpen());

    turnOverMessages(1);
    ASSERT_TRUE(log.isOpen());
    EXPECT_EQ(log.top(), newest());
}

// In the open log, and still over the message window, each notch goes back
// (up) or on (down) as kWheelLines presses of ↑ or ↓ do: the same page shows.
TEST_F(MessageWheelTest, InTheOpenLogItScrollsAsTheArrowKeysDo) {
    using namespace platform::Key;
    constexpr int kNotches = 2;
    const int lines = static_cast<int>(kNotches * view::MessageLog::kWheelLines);
    main.HideClassList();
    press(F1 + 9, 1);
    press(Up, lines);
    const std::size_t byKeys = log.top();
    const platform::Surface shownByKeys = log.control().surface();
    press(F1 + 9, 1);
    ASSERT_FALSE(log.isOpen());

    turnOverMessages(1);
    const platform::Control& panel = log.control();
    turnAt(panel.screenX() + 100, panel.screenY() + 100, kNotches);
    EXPECT_EQ(log.top(), newest() - static_cast<std::size_t>(lines));
    EXPECT_EQ(log.top(), byKeys);
    EXPECT_TRUE(log.control().surface() == shownByKeys);

    // Over the message window it goes on too, and stops at either end.
    turnOverMessages(-1);
    EXPECT_EQ(log.top(), newest() - static_cast<std::size_t>(view::MessageLog::kWheelLines));
    turnAt(panel.screenX() + 100, panel.screenY() + 100, -5);
    EXPECT_EQ(log.top(), newest());
    turnOverMessages(100);
    EXPECT_EQ(log.top(), 0u);
}

}  // namespace
}  // namespace pelto::shots
