#pragma once

#include "state/ClassFile.h"
#include "state/DayRecords.h"
#include "state/GameState.h"

namespace pelto::state {

// A game as its graduation page shows it: the class with its score, level
// and graduation day, the six students as they left, and the record of
// every day. The game just played gives its own (finishedGame()); the
// history reads one back for each recorded game, and showing it changes
// nothing of the game in progress.
struct FinishedGame {
    ClassData data;
    DayRecords records;
};

// The game in progress, as its final screen shows it.
inline FinishedGame finishedGame() { return {gameClass(), state().Records}; }

}  // namespace pelto::state
