#include "platform/Wait.h"

#include "base/Quit.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pelto::platform {
namespace {

class WaitTest : public ::testing::Test {
protected:
    void SetUp() override { clearWaitMark(); }
    VirtualClock clock_;
    ClockOverride useVirtual_{clock_};
};

TEST_F(WaitTest, PausesStretchUpToTwiceTheirLength) {
    ScriptedDraws stretch({0.0f, 0.999f});
    Pause(1.0f);
    Pause(1.0f);
    ASSERT_EQ(clock_.sleeps().size(), 2u);
    EXPECT_NEAR(clock_.sleeps()[0], 1.0, 1e-4);
    EXPECT_NEAR(clock_.sleeps()[1], 2.0, 1e-4);
}

TEST_F(WaitTest, WaitMarkCountsFromTheMarkOnce) {
    WaitSeconds(0);
    clock_.advance(0.02);  // the frame's drawing took 0.02 s
    WaitSeconds(base::Fixed::fromFloat(0.03f));
    WaitSeconds(base::Fixed::fromFloat(0.03f));
    ASSERT_EQ(clock_.sleeps().size(), 2u);
    EXPECT_NEAR(clock_.sleeps()[0], 0.01, 1e-4);
    EXPECT_NEAR(clock_.sleeps()[1], 0.03, 1e-4);
}

TEST_F(WaitTest, MillisecondSleepsLeaveTheWaitMarkAlone) {
    WaitSeconds(0);
    clock_.advance(0.5);
    WaitMilliseconds(640);  // the whole length, though the mark is 0.5 s old
    WaitMilliseconds(0);    // no sleep, and no new mark
    clock_.advance(0.01);
    WaitSeconds(base::Fixed::fromFloat(1.2f));  // counts from the first mark
    ASSERT_EQ(clock_.sleeps().size(), 2u);
    EXPECT_NEAR(clock_.sleeps()[0], 0.64, 1e-4);
    EXPECT_NEAR(clock_.sleeps()[1], 0.05, 1e-4);
}

TEST_F(WaitTest, WorkLongerThanTheFrameDoesNotWait) {
    WaitSeconds(0);
    clock_.advance(0.05);
    WaitSeconds(base::Fixed::fromFloat(0.03f));
    EXPECT_NEAR(clock_.sleeps().at(0), 0.0, 1e-9);
}

// Hurried, every kind of wait ends at once, yet the clock stands where the
// waits would have left it and the pauses take the same draws.
TEST_F(WaitTest, HurriedWaitsSkipTheirTimeButKeepClockAndDraws) {
    auto waitAll = [] {
        seedRandom(3);
        WaitSeconds(base::Fixed::fromFloat(0.5f));
        WaitMilliseconds(640);
        Pause(0.05f);
        Pause(1);
        return nextRandom();
    };
    const float afterNormal = waitAll();
    const double normalSeconds = clock_.elapsedSeconds();
    ASSERT_EQ(clock_.sleeps().size(), 4u);

    bool held = true;
    setHurryQuery([&held] { return held; });
    clock_.clearSleeps();
    const double start = clock_.elapsedSeconds();
    EXPECT_EQ(waitAll(), afterNormal);
    EXPECT_TRUE(clock_.sleeps().empty());
    EXPECT_NEAR(clock_.elapsedSeconds() - start, normalSeconds, 1e-6);

    held = false;  // let go: the waits take their time again
    WaitMilliseconds(100);
    EXPECT_EQ(clock_.sleeps().size(), 1u);
    setHurryQuery({});
}

// Asked to quit, every kind of wait ends without sleeping, even while the
// player hurries.
TEST_F(WaitTest, EveryWaitQuitsWhenThePlayerAsks) {
    const std::vector<std::function<void()>> waits = {
        [] { WaitSeconds(base::Fixed::fromFloat(60.0f)); },
        [] { WaitMilliseconds(640); },
        [] { Pause(1.0f); },
    };
    setQuitQuery([] { return true; });
    for (bool hurried : {false, true}) {
        setHurryQuery([hurried] { return hurried; });
        for (const auto& wait : waits) EXPECT_THROW(wait(), base::QuitRequested);
    }
    EXPECT_TRUE(clock_.sleeps().empty());
    EXPECT_EQ(clock_.elapsedSeconds(), 0.0);
    setQuitQuery({});
    setHurryQuery({});
}

TEST(RealClock, SkippingMovesTheClockOnWithoutSleeping) {
    RealClock real;
    std::int64_t before = real.ticks();
    real.skipTo(before + 3600 * real.ticksPerSecond());
    EXPECT_GE(real.ticks(), before + 3600 * real.ticksPerSecond());
}

}  // namespace
}  // namespace pelto::platform
