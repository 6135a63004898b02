#pragma once

#include <chrono>

namespace pelto::bench {

// The benchmarks that time parts of a round themselves (a drawing against a
// present) read this clock.
using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace pelto::bench
