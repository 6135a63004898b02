#include "platform/Wait.h"

#include "base/Quit.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace pelto::platform {
namespace {

// A tick of the clock, valid while hasWaitMark.
std::int64_t waitMark = 0;
bool hasWaitMark = false;
std::function<bool()> hurryQuery;
std::function<bool()> quitQuery;
std::function<void(std::int64_t)> waitListener;

bool quitAsked() { return quitQuery && quitQuery(); }

// Sleeps until `tick`, or skips to it once the player hurries; quits from
// inside the wait when the player asks to.
void waitUntilTick(Clock& c, std::int64_t tick) {
    if (waitListener) waitListener(tick);
    if (c.sleepUntil(tick, [] { return quitAsked() || hurrying(); })) return;
    if (quitAsked()) throw base::QuitRequested();
    c.skipTo(tick);
}

// The tick a wait of `seconds` (not 0) begun now ends on: counted from the
// wait mark when one is set.
std::int64_t endOfWait(Clock& c, base::Fixed seconds) {
    const std::int64_t start = hasWaitMark ? waitMark : c.ticks();
    // The wait ends once the elapsed time, taken to four decimals, reaches
    // the asked length: that is half a ten-thousandth before it. In whole
    // ticks, rounded up: (2 × units − 1) × ticks per second / 20000.
    std::int64_t halfUnits = (2 * seconds.units() - 1) * c.ticksPerSecond();
    std::int64_t lengthTicks = halfUnits <= 0 ? 0 : (halfUnits + 2 * base::Fixed::kScale - 1) / (2 * base::Fixed::kScale);
    return start + lengthTicks;
}

}  // namespace

void WaitSeconds(base::Fixed seconds) {
    Clock& c = clock();
    if (seconds == 0) {
        waitMark = c.ticks();
        hasWaitMark = true;
        return;
    }
    waitUntilTick(c, endOfWait(c, seconds));
    hasWaitMark = false;
}

void SkipSeconds(base::Fixed seconds) {
    Clock& c = clock();
    c.skipTo(endOfWait(c, seconds));
    hasWaitMark = false;
}

void WaitMilliseconds(int ms) {
    if (ms <= 0) return;
    Clock& c = clock();
    waitUntilTick(c, c.ticks() + (std::int64_t{ms} * c.ticksPerSecond() + 999) / 1000);
}

void Pause(float seconds) {
    int stretchHundredths = RandomRange(0, base::roundHalfEven(seconds * 100.0f));
    WaitSeconds(base::Fixed::fromFloat(seconds) + base::Fixed::fromUnits(stretchHundredths * 100));
}

void clearWaitMark() { hasWaitMark = false; }

void setHurryQuery(std::function<bool()> query) { hurryQuery = std::move(query); }

bool hurrying() { return hurryQuery && hurryQuery(); }

void setWaitListener(std::function<void(std::int64_t)> listener) { waitListener = std::move(listener); }

void setQuitQuery(std::function<bool()> query) { quitQuery = std::move(query); }

}  // namespace pelto::platform
