#include "platform/screen/sdl/Notice.h"

#include "base/Report.h"
#include "platform/pixels/Draw.h"
#include "platform/pixels/Surface.h"
#include "platform/screen/Font.h"

#include <SDL.h>

namespace pelto::platform {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 96;
constexpr int kFontPixels = 18;

// The notice as a picture: white on black, as the game's message window,
// centred, in the game's own font (a desktop's message box often has no
// Japanese glyphs), framed so it stands out over the game's dark picture.
Surface noticePicture(const std::string& text) {
    Surface picture(kWidth, kHeight, kBlack);
    frameRect(picture, picture.bounds(), kWhite);
    if (Font* font = FontLibrary::get("ＭＳ ゴシック", kFontPixels, false)) {
        const int x = (kWidth - font->textWidth(text)) / 2;
        drawText(picture, *font, text, x, (kHeight - font->height()) / 2, kWhite);
    }
    return picture;
}

}  // namespace

void ShowNotice(const std::string& title, const std::string& text) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        base::report(text);
        return;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_SHOWN);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) {
        base::report(text);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    Surface picture = noticePicture(text);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture.row(0), kWidth, kHeight, 32, kWidth * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    // A click, a key or the window's close button ends it.
    for (bool open = true; open;) {
        SDL_BlitSurface(source, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window);
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) break;
        open = !(event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP ||
                 (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE));
    }
    SDL_FreeSurface(source);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace pelto::platform
