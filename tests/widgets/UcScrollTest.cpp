#include "widgets/UcScroll.h"

#include "platform/Clock.h"
#include "platform/Wait.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pelto::widgets {
namespace {

using platform::Color;

// Row or column k of a block has its own colour; 0 is never one of them.
Color lineColor(int k) { return platform::rgb(40 + 20 * k, 200, 100); }

class UcScrollTest : public ::testing::Test {
protected:
    UcScrollTest() {
        platform::clearWaitMark();
        clock.setRecording(true);
        scroll.setBounds(platform::rectAt(0, 0, 12, 10));
        scroll.Present = [this] { ++presents; };
    }

    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    UcScroll scroll;
    int presents = 0;
};

TEST_F(UcScrollTest, BackBufferStartsLargeThenFollowsTheFrame) {
    UcScroll unplaced;
    EXPECT_EQ(unplaced.GetDummyHdc().width(), 600);
    EXPECT_EQ(unplaced.GetDummyHdc().height(), 400);
    EXPECT_EQ(scroll.GetDummyHdc().width(), 12);
    EXPECT_EQ(scroll.GetDummyHdc().height(), 10);
    // An explicit size stands until the control is resized again.
    scroll.SetBackSize(12, 30);
    EXPECT_EQ(scroll.GetDummyHdc().height(), 30);
    scroll.setBounds(platform::rectAt(0, 0, 20, 8));
    EXPECT_EQ(scroll.GetDummyHdc().width(), 20);
    EXPECT_EQ(scroll.GetBackHdc(0).width(), 20);
    EXPECT_EQ(scroll.GetBackHdc(1).height(), 8);
}

// A block of 4 lines enters from the side the direction and sense give, in
// its own order, followed by one blank line (n + 1 steps).
TEST_F(UcScrollTest, BlockEntersFromItsSideInOrder) {
    struct Case {
        int direction;
        bool reverse;
        // Where line k of the block is in the frame, and the blank line after it.
        int lineAt[4];
        int blankAt;
    };
    const Case cases[] = {
        {0, false, {5, 6, 7, 8}, 9},
        {0, true, {0, 1, 2, 3}, 4},
        {1, false, {7, 8, 9, 10}, 11},
        {1, true, {0, 1, 2, 3}, 4},
    };
    // At once, the block ends where its steps would have left it, shown
    // once, the clock moved on by the five steps of 0.004 s without a sleep.
    for (const Case& c : cases) for (const UcScroll::Pace pace : {UcScroll::Pace::Stepped, UcScroll::Pace::AtOnce}) {
        const bool stepped = pace == UcScroll::Pace::Stepped;
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " reverse " << c.reverse
                                        << (stepped ? " stepped" : " at once"));
        scroll.SetBackClear();
        scroll.SetReverse(c.reverse);
        scroll.SetBlock(4);
        platform::Surface& block = scroll.GetBackHdc(c.direction);
        for (int k = 0; k < 4; ++k) {
            for (int j = 0; j < (c.direction == 0 ? block.width() : block.height()); ++j) {
                if (c.direction == 0) block.setPixel(j, k, lineColor(k));
                if (c.direction == 1) block.setPixel(k, j, lineColor(k));
            }
        }
        presents = 0;
        clock.clearSleeps();
        const std::int64_t start = clock.ticks();
        scroll.AddBlock(-1, -1, pace);
        EXPECT_EQ(presents, stepped ? 5 : 1);
        EXPECT_EQ(clock.sleeps().size(), stepped ? 5u : 0u);
        EXPECT_EQ(clock.ticks() - start, 5 * 3950);
        const platform::Surface& frame = scroll.GetMainHdc();
        auto at = [&](int line) { return c.direction == 0 ? frame.pixel(3, line) : frame.pixel(line, 3); };
        for (int k = 0; k < 4; ++k) EXPECT_EQ(at(c.lineAt[k]), lineColor(k)) << "line " << k;
        EXPECT_EQ(at(c.blankAt), platform::kBlack);
        // The block surfaces are empty again for the next block.
        EXPECT_EQ(scroll.GetBackHdc(c.direction).pixel(1, 1), platform::kBlack);
    }
}

// Each one-pixel step lasts the scroll speed however long its drawing took.
TEST_F(UcScrollTest, EachStepLastsTheScrollSpeed) {
    scroll.Present = [this] { clock.advance(0.0015); };
    scroll.SetScrollSpeed(base::Fixed::fromUnits(50));  // 0.005 s
    scroll.AddBlock(0, 6);
    ASSERT_EQ(clock.sleeps().size(), 7u);
    // A wait ends within half a ten-thousandth of a second of its length.
    for (double s : clock.sleeps()) EXPECT_NEAR(s, 0.005 - 0.0015, 0.0001);
    EXPECT_NEAR(clock.elapsedSeconds(), 7 * 0.005, 7 * 0.0001);
}

TEST_F(UcScrollTest, ScrollBlockStaysInsideTheBackBuffer) {
    scroll.SetBackSize(40, 30);
    scroll.ScrollBlock(1, 100);
    EXPECT_EQ(scroll.viewY(), 20);
    scroll.ScrollBlock(3, 5);
    EXPECT_EQ(scroll.viewX(), 6);
    scroll.ScrollBlock(2, 100);
    EXPECT_EQ(scroll.viewX(), 0);
    EXPECT_EQ(scroll.viewY(), 20);
    scroll.ScrollBlock(7, 3);
    EXPECT_EQ(scroll.viewX(), 0);
    EXPECT_EQ(clock.sleeps().size(), 101u + 6u + 101u + 4u);
}

TEST_F(UcScrollTest, MarginsFrameTheBackBuffer) {
    scroll.SetWaku(2, 1);
    scroll.SetBackColor(0, 0x336699);
    scroll.WriteWaku(0, 0);
    const platform::Surface& frame = scroll.GetMainHdc();
    EXPECT_EQ(frame.pixel(1, 5), platform::kBlack);
    EXPECT_EQ(frame.pixel(2, 1), 0x336699u);
    EXPECT_EQ(frame.pixel(9, 8), 0x336699u);
    EXPECT_EQ(frame.pixel(10, 8), platform::kBlack);
    EXPECT_EQ(frame.pixel(5, 9), platform::kBlack);
}

TEST_F(UcScrollTest, BlockSurfaceNeedsAValidIndex) {
    EXPECT_THROW(scroll.GetBackHdc(2), std::invalid_argument);
    EXPECT_THROW(scroll.GetBackHdc(-1), std::invalid_argument);
    EXPECT_EQ(scroll.direction(), 0);
}

}  // namespace
}  // namespace pelto::widgets
