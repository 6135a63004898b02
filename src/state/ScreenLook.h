#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace pelto::state {

// What the classroom shows beyond the game state, for a suspended game to
// look as it was left: the desks, balloons, faces and the day status are
// drawn from the state; these are the rest.
struct ScreenLook {
    static constexpr std::size_t kLines = 6;
    using Lines = std::array<std::string, kLines>;

    int infoPage = 0;        // the info panel's page
    int kochoPage = 0;       // the principal's panel: 0 himself, 1 the schools, 2 the colours
    std::string kochoSaid;   // his last words, which chose his face
    std::string music;       // the piece playing, "" when none plays
    int musicRepeats = 0;
    Lines lines;             // the scroller's lines, the newest first
};

}  // namespace pelto::state
