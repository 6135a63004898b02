#include "platform/screen/sdl/Notice.h"

#include "base/Report.h"
#include "platform/pixels/Draw.h"
#include "platform/pixels/Surface.h"
#include "platform/screen/Font.h"

#include <SDL.h>

#include <algorithm>

namespace pelto::platform {
namespace {

// The smallest notice, which one short line is centred in; a longer notice
// grows to its text, up to a width every desktop the game fits on shows.
constexpr int kLeastWidth = 360;
constexpr int kLeastHeight = 96;
constexpr int kMostWidth = 780;
constexpr int kMargin = 16;
constexpr int kFontPixels = 18;
constexpr int kLineGap = 4;

// The notice as a picture: white on black, as the game's message window,
// the lines centred, in the game's own font (a desktop's message box often
// has no Japanese glyphs), framed so it stands out over the game's dark
// picture.
Surface noticePicture(const std::vector<std::string>& lines) {
    Font* font = FontLibrary::get("ＭＳ ゴシック", kFontPixels, false);
    const int lineHeight = font ? font->height() + kLineGap : 0;
    const int textHeight = lineHeight * static_cast<int>(lines.size()) - kLineGap;
    int width = kLeastWidth;
    if (font) {
        for (const std::string& line : lines) width = std::max(width, font->textWidth(line) + 2 * kMargin);
    }
    width = std::min(width, kMostWidth);
    const int height = std::max(kLeastHeight, textHeight + 2 * kMargin);
    Surface picture(width, height, kBlack);
    frameRect(picture, picture.bounds(), kWhite);
    if (font) {
        int y = (height - textHeight) / 2;
        for (const std::string& line : lines) {
            drawText(picture, *font, line, std::max(kMargin, (width - font->textWidth(line)) / 2), y, kWhite);
            y += lineHeight;
        }
    }
    return picture;
}

}  // namespace

void ShowNotice(const std::string& title, const std::vector<std::string>& lines) {
    // Standard error keeps it too, for a player who started the game from a
    // terminal or has no desktop.
    for (const std::string& line : lines) base::report(line);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    Surface picture = noticePicture(lines);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          picture.width(), picture.height(), SDL_WINDOW_SHOWN);
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture.row(0), picture.width(), picture.height(), 32,
                                                             picture.width() * 4, SDL_PIXELFORMAT_RGB888);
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
