#pragma once

#include <filesystem>

namespace pelto::testing {

// The classes the game ships, in the source tree (every test program
// defines PELTO_SOURCE_DIR).
inline const std::filesystem::path kShippedClasses = std::filesystem::path(PELTO_SOURCE_DIR) / "data" / "classes";

}  // namespace pelto::testing
