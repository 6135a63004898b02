#pragma once

#include "platform/Surface.h"

#include <string>
#include <utility>
#include <vector>

namespace pelto::art {

using NamedPicture = std::pair<std::string, platform::Surface>;

// Every picture the generator made, at 1x with its name, on one sheet.
platform::Surface contactSheet(const std::vector<NamedPicture>& pictures);

// Composed faces at 2x, the way the desks show them: 66 random faces of a
// fixed seed, one face's nine expressions, and faces with every offset at its
// limits. The face-part pictures must be in the face store.
platform::Surface facesSheet();

}  // namespace pelto::art
