#include "platform/screen/Timer.h"

#include "platform/Clock.h"

#include <algorithm>
#include <vector>

namespace pelto::platform {
namespace {

std::vector<Timer*>& liveTimers() {
    static std::vector<Timer*> timers;
    return timers;
}

}  // namespace

Timer::Timer(std::function<void()> onTick) : onTick_(std::move(onTick)) { liveTimers().push_back(this); }

Timer::~Timer() { std::erase(liveTimers(), this); }

void Timer::setInterval(int ms) {
    intervalMs_ = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::restart() { dueTick_ = clock().ticks() + clock().ticksForMs(intervalMs_); }

void Timer::fireDue() {
    // A tick may create, stop or destroy timers; only timers still alive are
    // looked at.
    std::vector<Timer*> snapshot = liveTimers();
    for (Timer* timer : snapshot) {
        if (std::find(liveTimers().begin(), liveTimers().end(), timer) == liveTimers().end()) continue;
        if (!timer->enabled_ || timer->intervalMs_ == 0) continue;
        std::int64_t now = clock().ticks();
        if (now < timer->dueTick_) continue;
        timer->dueTick_ = now + clock().ticksForMs(timer->intervalMs_);
        if (timer->onTick_) timer->onTick_();
    }
}

std::int64_t Timer::msUntilNextDue() {
    std::int64_t best = -1;
    std::int64_t now = clock().ticks();
    for (const Timer* timer : liveTimers()) {
        if (!timer->enabled_ || timer->intervalMs_ == 0) continue;
        // Rounded up: a wait that ends before the timer is due would only
        // wake to find it not due yet.
        const std::int64_t ticks = std::max<std::int64_t>(0, timer->dueTick_ - now);
        std::int64_t ms = (ticks * 1000 + clock().ticksPerSecond() - 1) / clock().ticksPerSecond();
        if (best < 0 || ms < best) best = ms;
    }
    return best;
}

}  // namespace pelto::platform
