#pragma once

#include "platform/pixels/Surface.h"

#include <optional>
#include <string>
#include <vector>

namespace pelto::platform {

using PictureReader = std::optional<Surface> (*)(const std::string& path);

// Reads the picture files of `paths` with `read` (readPng, readBmp), several
// at once on threads of their own: each file's decoding stands alone, and
// the game's start waits for all of them. The results are in the order of
// `paths`, nothing where a file could not be read.
std::vector<std::optional<Surface>> readPictures(const std::vector<std::string>& paths, PictureReader read);

}  // namespace pelto::platform
