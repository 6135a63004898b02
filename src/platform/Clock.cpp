#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <ctime>

namespace pelto::platform {
namespace {

RealClock realClock;

// Seconds count from midnight of date and may exceed a day: 90061.5 from 31 January is one day and
// 3661.5 s, so 1 February, 01:01:01.
LocalDateTime fromSecondsOfDay(LocalDateTime date, double seconds) {
    // Days roll over by calendar arithmetic of the C library (normalising
    // an overflowing tm_mday), so a long virtual run crosses midnight properly.
    std::tm t{};
    t.tm_year = date.year - 1900;
    t.tm_mon = date.month - 1;
    t.tm_mday = date.day;
    long long whole = static_cast<long long>(seconds);
    t.tm_mday += static_cast<int>(whole / 86400);
    // Called for its effect on t, whose day and month it normalises in place; working in UTC, it
    // brings in no daylight-saving shift.
    timegm(&t);
    long long ofDay = whole % 86400;
    return LocalDateTime{t.tm_year + 1900,
                         t.tm_mon + 1,
                         t.tm_mday,
                         static_cast<int>(ofDay / 3600),
                         static_cast<int>(ofDay / 60 % 60),
                         static_cast<int>(ofDay % 60),
                         static_cast<double>(ofDay) + (seconds - static_cast<double>(whole))};
}

}  // namespace

bool Clock::sleepUntil(std::int64_t tick, const std::function<bool()>& stop) {
    if (stop()) return false;
    sleepUntil(tick);
    return true;
}

std::int64_t RealClock::ticks() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count() +
           skipped_;
}

// Skips add up in skipped_, and a tick already past changes nothing, so ticks() never runs
// backwards. localTime() is not moved by them.
void RealClock::skipTo(std::int64_t tick) {
    std::int64_t ahead = tick - ticks();
    if (ahead > 0) skipped_ += ahead;
}

void RealClock::sleepUntil(std::int64_t tick) {
    // One sleep to an absolute deadline on the same monotonic clock ticks()
    // reads (steady_clock is CLOCK_MONOTONIC): the kernel wakes the thread
    // at the deadline, so nothing spins, and a sleep interrupted by a signal
    // resumes towards the same instant instead of drifting.
    const std::int64_t deadline = tick - skipped_;
    if (deadline <= 0) return;
    timespec at{};
    at.tv_sec = static_cast<std::time_t>(deadline / 1'000'000'000);
    at.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

bool RealClock::sleepUntil(std::int64_t tick, const std::function<bool()>& stop) {
    // Short enough that Escape feels immediate, long enough that asking the
    // window costs nothing beside the sleep.
    constexpr std::int64_t kAskEveryNanoseconds = 10'000'000;
    for (;;) {
        if (stop()) return false;
        const std::int64_t now = ticks();
        if (now >= tick) return true;
        sleepUntil(std::min(tick, now + kAskEveryNanoseconds));
    }
}

LocalDateTime RealClock::localTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm t{};
    localtime_r(&seconds, &t);
    auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    double fraction = std::chrono::duration<double>(sinceSecond).count();
    return LocalDateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                         t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + fraction};
}

VirtualClock::VirtualClock(LocalDateTime start) : Clock(kTicksPerSecond), start_(start) {
    // Replaces whatever the caller put in this field, as localTime() builds on it.
    start_.secondsSinceMidnight = start.hour * 3600.0 + start.minute * 60.0 + start.second;
}

void VirtualClock::sleepUntil(std::int64_t tick) {
    // A target already past counts as a sleep of length 0 and is still recorded.
    std::int64_t length = tick > now_ ? tick - now_ : 0;
    if (recording_) sleeps_.push_back(static_cast<double>(length) / kTicksPerSecond);
    now_ += length;
}

LocalDateTime VirtualClock::localTime() {
    LocalDateTime midnight = start_;
    return fromSecondsOfDay(midnight, start_.secondsSinceMidnight + elapsedSeconds());
}

void VirtualClock::advance(double seconds) {
    // The half rounds to the nearest tick; the cast alone would cut 29999.9999 to 29999.
    now_ += static_cast<std::int64_t>(seconds * kTicksPerSecond + 0.5);
}

Clock* installedClock = &realClock;

// Overrides nest, each restoring the clock it found, so they must end in reverse order. The
// replacement must outlive its override.
ClockOverride::ClockOverride(Clock& replacement) : previous_(installedClock) { installedClock = &replacement; }

ClockOverride::~ClockOverride() { installedClock = previous_; }

}  // namespace pelto::platform
