#pragma once

#include <stdexcept>

namespace pelto::core {

// Thrown from inside any wait when the player asks to quit (Escape, the
// window's close button, "終　　了"). It unwinds the nested calls of a running
// game, so destructors run and no file is left half-written, up to the
// program's top level, which then leaves in order.
class ExitRequested : public std::runtime_error {
public:
    ExitRequested() : std::runtime_error("the player asked to quit") {}
};

}  // namespace pelto::core
