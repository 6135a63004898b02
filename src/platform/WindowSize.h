#pragma once

#include <array>

namespace pelto::platform {

// How big the game's window is: the 800x600 picture times a factor, in
// halves (Times1_5 is 1200x900), or as big as the desktop holds it whole.
enum class WindowSize { Times1, Times1_5, Times2, Times2_5, Times3, FitScreen };

// In the order the player chooses from them, smallest first.
inline constexpr std::array<WindowSize, 6> kWindowSizes = {WindowSize::Times1,   WindowSize::Times1_5,
                                                          WindowSize::Times2,   WindowSize::Times2_5,
                                                          WindowSize::Times3,   WindowSize::FitScreen};

// The factor in halves of 800x600 (2 for Times1); 0 for FitScreen, whose
// factor is the desktop's.
constexpr int halvesOf(WindowSize size) {
    return size == WindowSize::FitScreen ? 0 : 2 + static_cast<int>(size);
}

}  // namespace pelto::platform
