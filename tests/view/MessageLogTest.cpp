#include "view/MessageLog.h"

#include "platform/Keys.h"
#include "platform/Wait.h"
#include "state/GameView.h"
#include "support/ClassroomFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

class MessageLogTest : public ::testing::Test {
protected:
    MessageLogTest() { platform::clearWaitMark(); }

    std::vector<std::string> logged() const { return {scroller.log().begin(), scroller.log().end()}; }

    testing::ClassroomFixture fixture;
    MessageScroller scroller{fixture.context};
    MessageLog log{fixture.context, scroller};
};

// The window shows the newest line on top; the log keeps the order they
// were written in, a speech of several lines in its own order, a continued
// or typed-out line as one, and the notes only the log holds among them.
TEST_F(MessageLogTest, KeepsTheLinesOldestFirstWithTheNotes) {
    scroller.WriteMessageScroll("何をしようか(残り120分)");
    for (const std::string& line : state::ScrollerLines("塾長「今日はみんなの進路を決めるんじゃ、しっかり考えてくれたまえよ」")) {
        scroller.WriteMessageScroll(line);
    }
    scroller.note("［語る］将来の事");
    scroller.WriteMessageScroll("語る", true);
    scroller.WriteMessageScroll("(20分)");
    scroller.WriteMessageScrollKoma("先生が話す");

    const std::vector<std::string> lines = state::ScrollerLines("塾長「今日はみんなの進路を決めるんじゃ、しっかり考えてくれたまえよ」");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(logged(), (std::vector<std::string>{"何をしようか(残り120分)", lines[0], lines[1], "［語る］将来の事",
                                                  "語る(20分)", "先生が話す"}));
    EXPECT_EQ(scroller.lines()[0], "先生が話す");
    // The window's own lines: the notes are not among them.
    EXPECT_EQ(scroller.lines()[2], lines[1]);
}

TEST_F(MessageLogTest, KeepsTheNewestLinesOnly) {
    for (std::size_t i = 0; i < MessageScroller::kLogLines + 5; ++i) scroller.note(std::to_string(i));
    ASSERT_EQ(scroller.log().size(), MessageScroller::kLogLines);
    EXPECT_EQ(scroller.log().front(), "5");
    EXPECT_EQ(scroller.log().back(), std::to_string(MessageScroller::kLogLines + 4));
}

// F10 opens it at the newest page; the arrows and page keys move within
// the lines there are, and F10, Backspace or a click put it away.
TEST_F(MessageLogTest, OpensAtTheNewestAndScrollsWithinTheLines) {
    for (int i = 0; i < 40; ++i) scroller.note("行" + std::to_string(i));
    using namespace platform::Key;
    EXPECT_FALSE(log.pickByKey(Up));
    ASSERT_TRUE(log.pickByKey(F1 + 9));
    EXPECT_TRUE(log.isOpen());
    const std::size_t last = 40 - MessageLog::kLinesShown;
    EXPECT_EQ(log.top(), last);
    EXPECT_TRUE(log.pickByKey(Down));
    EXPECT_EQ(log.top(), last);
    log.pickByKey(Up);
    EXPECT_EQ(log.top(), last - 1);
    log.pickByKey(PageUp);
    log.pickByKey(PageUp);
    log.pickByKey(PageUp);
    EXPECT_EQ(log.top(), 0u);
    log.pickByKey(PageDown);
    EXPECT_EQ(log.top(), MessageLog::kLinesShown - 1);
    log.pickByKey(Backspace);
    EXPECT_FALSE(log.isOpen());
    log.pickByKey(F1 + 9);
    log.pickByKey(F1 + 9);
    EXPECT_FALSE(log.isOpen());
    log.open();
    fixture.window.click(400, 100);
    fixture.screen.pump();
    EXPECT_FALSE(log.isOpen());
}

}  // namespace
}  // namespace pelto::view
