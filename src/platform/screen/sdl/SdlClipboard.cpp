/*
 * Carries text between std::string and SDL's clipboard, holding no state between calls.
 */
#include "platform/screen/sdl/SdlClipboard.h"

#include <SDL.h>

namespace pelto::platform {

std::string SdlClipboard::text() {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // SDL's buffer belongs to the caller; result already has its copy.
    SDL_free(text);
    return result;
}

// Text after an embedded NUL is dropped.
void SdlClipboard::setText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace pelto::platform
