#pragma once

#include "Midi.h"

#include <string>
#include <vector>

namespace pelto::sound {

struct NamedPiece {
    std::string file;  // as the game asks for it, ".mid" included
    MidiPiece piece;
};

// The three pieces: the calm end of a school day, the tense wait for the exam
// results and the warm farewell of the epilogue.
std::vector<NamedPiece> makePieces();

}  // namespace pelto::sound
