#pragma once

#include <cstdint>
#include <functional>

namespace pelto::platform {

// A timer on the user-interface thread: the event pump fires it between
// events, measured on the program's clock, so a test drives it with the
// virtual clock. The classroom's idle animation (1000 ms) and a button's
// hover animation (300 ms) are timers.
class Timer {
public:
    explicit Timer(std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // An interval of 0 never fires.
    void setInterval(int ms);
    int interval() const { return intervalMs_; }
    // Turning a timer on (again) counts its interval from now.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    // Fires every timer that is due, once each, however late it is (missed
    // intervals are not caught up). Called by the event pump.
    static void fireDue();
    // Milliseconds until the next timer is due, or -1 when none runs.
    static std::int64_t msUntilNextDue();

private:
    void restart();

    int intervalMs_ = 0;
    bool enabled_ = false;
    std::int64_t dueTick_ = 0;
    std::function<void()> onTick_;
};

}  // namespace pelto::platform
