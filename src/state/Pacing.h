#pragma once

namespace pelto::state {

// The classroom's standard pause, between students and between the steps
// of a lesson: as long as the display speed the player chose asks (0.1 s at
// "高速", 0.3 s at "中速", 0.9 s at "低速"), stretched by up to as much again.
void StandardPause();

}  // namespace pelto::state
