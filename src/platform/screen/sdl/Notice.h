#pragma once

#include <string>
#include <vector>

namespace pelto::platform {

// Tells the player something in a small window of its own, before or
// without the game's window (a second copy of the game was started, the
// pictures are missing), in the game's font, a line each; waits for a
// click, a key or its close button. The lines go to standard error too
// (alone without a desktop). The fonts must be chosen first (useTtfFonts).
void ShowNotice(const std::string& title, const std::vector<std::string>& lines);

}  // namespace pelto::platform
