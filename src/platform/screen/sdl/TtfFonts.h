#pragma once

namespace pelto::platform {

// Opens the program's fonts with FreeType through SDL_ttf from now on (the
// engine lives until the program ends). Every program that draws text calls
// it once at its start: the game, its tools and the interface's tests.
void useTtfFonts();

}  // namespace pelto::platform
