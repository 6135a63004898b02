#pragma once

#include "state/FaceParts.h"
#include "platform/pixels/Surface.h"
#include "view/FaceDraw.h"

#include <string>
#include <utility>
#include <vector>

namespace pelto::art {

using NamedPicture = std::pair<std::string, platform::Surface>;

// Every picture the generator made, at 1x with its name, on one sheet.
platform::Surface contactSheet(const std::vector<NamedPicture>& pictures);

// Composed faces at 2x, the way the desks show them: 66 random faces of a
// fixed seed, one face's nine expressions, and faces with every offset at its
// limits.
platform::Surface facesSheet(const view::FacePictures& faces);

// Composes a face on a black 64x64 work surface and copies it to (x, y) at
// size x size, black transparent, as the desks do.
void placeFace(const view::FacePictures& faces, platform::Surface& target, state::FaceParts face, int x, int y,
               int size);

}  // namespace pelto::art
