/*
 * Runs StandardPause at each display speed on a virtual clock, which notes the sleeps, so 2000
 * pauses take no real time. The shortest and longest sleep are then compared with the range for
 * that speed.
 */
#include "state/Pacing.h"

#include "state/GameState.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelto::state {
namespace {

TEST(StandardPause, FollowsTheDisplaySpeed) {
    resetState();
    platform::clearWaitMark();
    platform::VirtualClock clock;
    platform::ClockOverride useVirtual{clock};
    struct Case { float speed; double shortest, longest; };
    for (Case c : {Case{0, 0.1, 0.2}, {1, 0.3, 0.6}, {2, 0.9, 1.8}}) {
        state().DisplaySpeed = c.speed;
        platform::seedRandom(5);
        // Without this the sleeps of the speed before would widen the range seen.
        clock.clearSleeps();
        double seenShortest = 99, seenLongest = 0;
        for (int i = 0; i < 2000; ++i) StandardPause();
        for (double s : clock.sleeps()) {
            seenShortest = std::min(seenShortest, s);
            seenLongest = std::max(seenLongest, s);
        }
        // Steps of 0.01 s from s to 2s, both ends reached in 2000 draws.
        EXPECT_NEAR(seenShortest, c.shortest, 1e-4) << "speed " << c.speed;
        // The tolerance is a hundredth of one step, so missing an end by a single step fails.
        EXPECT_NEAR(seenLongest, c.longest, 1e-4) << "speed " << c.speed;
    }
}

}  // namespace
}  // namespace pelto::state
