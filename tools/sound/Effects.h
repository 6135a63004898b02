#pragma once

#include "Wav.h"

#include <string>
#include <vector>

namespace pelto::sound {

struct NamedWave {
    std::string file;  // as the game asks for it, ".wav" included
    Wave wave;
};

// The game's sound effects: the school bell, the button click, the typing
// tick, the confirmation "pipo" and the doom chord of a lost game.
std::vector<NamedWave> makeEffects();

}  // namespace pelto::sound
