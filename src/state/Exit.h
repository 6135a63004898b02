#pragma once

#include "base/Quit.h"

namespace pelto::state {

// The game's name for the player's request to quit, from a window's Escape
// or close button or from "終　　了": one type, so the program's top level
// catches them all alike.
using ExitRequested = base::QuitRequested;

}  // namespace pelto::state
