#pragma once

#include "platform/pixels/Surface.h"

#include <optional>
#include <string>

namespace pelto::platform {

// The face-part pictures are Windows bitmaps beside the program, so a player
// can repaint a part in any paint program. Reading takes uncompressed 24- and
// 32-bit files (bottom-up or top-down); writing makes 24-bit bottom-up files.
// Both report failure instead of throwing.
std::optional<platform::Surface> readBmp(const std::string& path);
bool writeBmp(const platform::Surface& surface, const std::string& path);

}  // namespace pelto::platform
