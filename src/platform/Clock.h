#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pelto::platform {

struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double secondsSinceMidnight = 0.0;
};

// Where the game gets its time: a high-resolution tick counter for the
// animation waits, a way to block until a tick, and the local date and time
// for seeding and for stamping finished games. The game never asks the
// operating system for the time by itself, so tests and the simulator run on
// a virtual clock and never sleep.
class Clock {
public:
    explicit Clock(std::int64_t ticksPerSecond) : ticksPerSecond_(ticksPerSecond) {}
    virtual ~Clock() = default;
    virtual std::int64_t ticks() = 0;
    std::int64_t ticksPerSecond() const { return ticksPerSecond_; }
    std::int64_t ticksForMs(int ms) const { return ticksPerSecond_ * ms / 1000; }
    // Returns once ticks() has reached `tick`.
    virtual void sleepUntil(std::int64_t tick) = 0;
    // The same, but asks `stop` every few milliseconds of a real sleep (a
    // virtual one asks once, before) and returns false as soon as it answers
    // true: a long wait then ends when the player quits or hurries.
    virtual bool sleepUntil(std::int64_t tick, const std::function<bool()>& stop);
    // Moves the clock on to `tick` at once, as if that time had passed: a
    // wait the player hurries past leaves timers and animations where the
    // whole wait would have.
    virtual void skipTo(std::int64_t tick) = 0;
    virtual LocalDateTime localTime() = 0;

private:
    std::int64_t ticksPerSecond_;
};

// The operating system's monotonic clock and local time. A wait is one sleep
// to an absolute deadline: no core is burnt, and a 0.03 s face frame ends on
// its instant however long the drawing before it took.
class RealClock final : public Clock {
public:
    RealClock() : Clock(1'000'000'000) {}
    std::int64_t ticks() override;
    void sleepUntil(std::int64_t tick) override;
    bool sleepUntil(std::int64_t tick, const std::function<bool()>& stop) override;
    void skipTo(std::int64_t tick) override;
    LocalDateTime localTime() override;

private:
    std::int64_t skipped_ = 0;  // ticks hurried past, counted as passed
};

// A clock that only moves when told to: sleeping jumps straight to the
// target and is recorded, so a test can check every wait the game asked for.
class VirtualClock final : public Clock {
public:
    static constexpr std::int64_t kTicksPerSecond = 1'000'000;

    explicit VirtualClock(LocalDateTime start = {});

    std::int64_t ticks() override { return now_; }
    using Clock::sleepUntil;
    void sleepUntil(std::int64_t tick) override;
    // Not a sleep: nothing is recorded.
    void skipTo(std::int64_t tick) override { now_ = tick > now_ ? tick : now_; }
    LocalDateTime localTime() override;

    // Lets virtual time pass as if the game had been busy for that long.
    void advance(double seconds);
    // The length in seconds of every sleep so far, in order. Long runs (the
    // simulator) switch the record off so that memory stays flat.
    const std::vector<double>& sleeps() const { return sleeps_; }
    void setRecording(bool on) { recording_ = on; }
    void clearSleeps() { sleeps_.clear(); }
    double elapsedSeconds() const { return static_cast<double>(now_) / kTicksPerSecond; }

private:
    LocalDateTime start_;
    std::int64_t now_ = 0;
    std::vector<double> sleeps_;
    bool recording_ = true;
};

// The clock the whole program uses; a real clock unless one is installed.
// Inline: the waits of the score count-up ask for it thousands of times.
extern Clock* installedClock;
inline Clock& clock() { return *installedClock; }

// Installs a clock for as long as this object lives (tests, the simulator).
class ClockOverride {
public:
    explicit ClockOverride(Clock& replacement);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    Clock* previous_;
};

}  // namespace pelto::platform
