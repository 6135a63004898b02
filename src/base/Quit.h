#pragma once

#include <stdexcept>

namespace pelto::base {

// Thrown from inside any wait when the player asks to quit: Escape or the
// window's close button, and the game's own "終　　了". It unwinds the nested calls of a running game, so
// destructors run and no file is left half-written, up to the program's top
// level, which then leaves in order.
class QuitRequested : public std::runtime_error {
public:
    QuitRequested() : std::runtime_error("the player asked to quit") {}
};

}  // namespace pelto::base
