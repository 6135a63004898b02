#pragma once

#include "platform/pixels/Surface.h"

#include <optional>
#include <string>

namespace pelto::platform {

// Screens saved for people to look at and for golden-image tests. Both
// report failure (an unwritable path, a missing or broken file) instead of
// throwing.
bool writePng(const Surface& surface, const std::string& path);
std::optional<Surface> readPng(const std::string& path);

}  // namespace pelto::platform
