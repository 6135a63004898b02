#include "view/MessageScroller.h"

#include "platform/Wait.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

// The message window on the headless classroom, with a sound folder that
// holds only the typing sound.
class MessageScrollerTest : public ::testing::Test {
protected:
    MessageScrollerTest() {
        platform::clearWaitMark();
        sounds.write("SE-LUPIN.wav", "");
        fixture.sound.InitSound(sounds.path().string(), 30);
        fixture.clock.setRecording(true);
    }

    const platform::Surface& frame() { return scroller.control().GetMainHdc(); }
    long count(double seconds) {
        const std::vector<double>& s = fixture.clock.sleeps();
        return std::count_if(s.begin(), s.end(), [&](double d) { return std::abs(d - seconds) < 0.0001; });
    }

    testing::TempFolder sounds;
    testing::ClassroomFixture fixture;
    MessageScroller scroller{fixture.context};
};

TEST_F(MessageScrollerTest, EmptyMessageWithoutOpenLineShowsNothing) {
    const platform::Surface before = frame();
    const int presents = fixture.window.presentCount();
    scroller.WriteMessageScroll("");
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    EXPECT_EQ(fixture.window.presentCount(), presents);
    EXPECT_EQ(frame(), before);
}

// The first line of an empty window is there at once, the clock moved on
// by the slide's 29 steps of 0.004 s without sleeping; each new line after
// it scrolls the old ones down one 29-row line, one pixel a step; a
// continued line does not scroll.
TEST_F(MessageScrollerTest, TheFirstLineIsThereAtOnceAndEachNewOneScrollsTwentyNineSteps) {
    const std::int64_t start = fixture.clock.ticks();
    scroller.WriteMessageScroll("一行目", true);
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    EXPECT_EQ(fixture.clock.ticks() - start, 29 * 3950);
    scroller.WriteMessageScroll("の続き");
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    scroller.WriteMessageScroll("二行目");
    EXPECT_EQ(fixture.clock.sleeps().size(), 29u);
    EXPECT_EQ(count(0.004), 29);
    // Each step shows the scroller on the window at once.
    const platform::Surface& shown = fixture.window.frame();
    for (int y = 0; y < 176; y += 7) {
        ASSERT_EQ(shown.pixel(264 + 30, 416 + y), frame().pixel(30, y)) << "row " << y;
    }
}

// Typed out, a line looks exactly like the same line written at once: every
// character starts where the previous one ended.
TEST_F(MessageScrollerTest, TypedLineMatchesTheWholeLine) {
    const std::string text = std::string("何をしようか") + "(残り" + "120" + "分)";
    scroller.WriteMessageScrollKoma(text);

    std::vector<std::string> typing;
    for (const std::string& entry : fixture.sound.log()) {
        if (entry.find("SE-LUPIN.wav") != std::string::npos) typing.push_back(entry);
    }
    ASSERT_EQ(typing.size(), 14u);
    EXPECT_EQ(typing[0].rfind("wave 2 ", 0), 0u);
    EXPECT_EQ(count(0.004), 0);  // the first line, there at once
    EXPECT_EQ(count(0.02), 14);

    {
        testing::ClassroomFixture other;  // its clock stands in while it lives
        MessageScroller whole(other.context);
        whole.WriteMessageScroll(text);
        EXPECT_EQ(frame(), whole.control().GetMainHdc());
    }
    // The typed line is closed: the next message starts a new line.
    scroller.WriteMessageScroll("次");
    EXPECT_EQ(count(0.004), 29);
}

// On a 60 Hz display the line's 29 steps of 0.004 s (0.115 s) begun just
// after a frame was shown pass six of its frames, each shown once; the wait
// after the scroll shows the last step with the line written.
TEST_F(MessageScrollerTest, ALineScrollsInAtTheDisplaysRate) {
    fixture.window.setFramesPerSecond(60);
    platform::setWaitListener([this](std::int64_t untilTick) { fixture.screen.showBefore(untilTick); });
    scroller.WriteMessageScroll("一行目");
    fixture.screen.present();
    const int before = fixture.window.presentCount();
    scroller.WriteMessageScroll("二行目");
    EXPECT_EQ(fixture.window.presentCount() - before, 6);
    platform::WaitMilliseconds(20);
    platform::setWaitListener({});
    EXPECT_EQ(fixture.window.presentCount() - before, 7);
    EXPECT_EQ(fixture.window.frame(), fixture.screen.compose());
}

TEST_F(MessageScrollerTest, SeventhMessagePushesTheFirstOut) {
    const std::vector<std::string> lines = {"一番目の伝言", "二番目の伝言", "三番目の伝言", "四番目の伝言",
                                            "五番目の伝言", "六番目の伝言", "七番目の伝言"};
    testing::ClassroomFixture other;
    MessageScroller withoutFirst(other.context);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        scroller.WriteMessageScroll(lines[i]);
        if (i > 0) withoutFirst.WriteMessageScroll(lines[i]);
        // With six lines the first is still in the frame.
        if (i == 5) {
            EXPECT_NE(frame(), withoutFirst.control().GetMainHdc());
        }
    }
    EXPECT_EQ(frame(), withoutFirst.control().GetMainHdc());
}

}  // namespace
}  // namespace pelto::view
