#include "platform/Wait.h"

#include "core/GameState.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <cmath>
#include <optional>

namespace pelto::platform {
namespace {

std::optional<std::int64_t> waitMark;  // a tick of the clock

}  // namespace

void WaitSeconds(core::Fixed seconds) {
    Clock& c = clock();
    std::int64_t start = c.ticks();
    if (seconds == 0) {
        waitMark = start;
        return;
    }
    if (waitMark) start = *waitMark;
    // The wait ends once the elapsed time, taken to four decimals, reaches
    // the asked length: that is half a ten-thousandth before it.
    double lengthTicks = (seconds.toDouble() - 0.00005) * static_cast<double>(c.ticksPerSecond());
    c.sleepUntil(start + static_cast<std::int64_t>(std::ceil(lengthTicks)));
    waitMark.reset();
}

void Pause(float seconds) {
    if (seconds == 0.05f) {
        float speed = core::state().DisplaySpeed;
        seconds = speed == 2 ? 0.9f : speed == 1 ? 0.3f : 0.1f;
    }
    int stretchHundredths = RandomRange(0, core::roundHalfEven(seconds * 100.0f));
    WaitSeconds(core::Fixed::fromFloat(seconds) + core::Fixed::fromUnits(stretchHundredths * 100));
}

void clearWaitMark() { waitMark.reset(); }

}  // namespace pelto::platform
