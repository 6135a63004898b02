#pragma once

#include <string>

namespace pelto::platform {

// Tells the player something in a small window of its own, before or
// without the game's window (a second copy of the game was started), in the
// game's font; waits for a click, a key or its close button. Without a
// desktop it goes to standard error. The fonts must be chosen first
// (useTtfFonts).
void ShowNotice(const std::string& title, const std::string& text);

}  // namespace pelto::platform
