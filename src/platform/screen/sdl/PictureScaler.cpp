/*
 * Fits the picture into the renderer's current output, whose size is read afresh on each call.
 * Whole factors are copied straight from the picture; other sizes go through an enlarged texture
 * kept between draws. When drawAreas returns nothing, the caller has to use draw instead.
 */
#include "platform/screen/sdl/PictureScaler.h"

#include "platform/screen/Display.h"
#include "platform/screen/Screen.h"

#include <SDL.h>

namespace pelto::platform {

PictureScaler::~PictureScaler() {
    // SDL destroys a renderer's textures along with it, so the scaler must go before its renderer
    // does.
    if (enlarged_) SDL_DestroyTexture(enlarged_);
}

std::optional<std::vector<SDL_Rect>> PictureScaler::drawAreas(SDL_Renderer* renderer, SDL_Texture* picture,
                                                              const std::vector<Rect>& areas) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Rect shown = pictureArea(width, height);
    // The division rounds down, and the next line catches a remainder: 1200 pixels for a picture
    // 800 wide gives 1, but 800 is not 1200, so nothing is drawn.
    const int factor = shown.width() / Screen::kWidth;
    if (factor < 1 || shown.width() != Screen::kWidth * factor) return std::nullopt;
    std::vector<SDL_Rect> drawn;
    drawn.reserve(areas.size());
    for (const Rect& area : areas) {
        const SDL_Rect from{area.left, area.top, area.width(), area.height()};
        drawn.push_back({shown.left + area.left * factor, shown.top + area.top * factor, area.width() * factor,
                         area.height() * factor});
        SDL_RenderCopy(renderer, picture, &from, &drawn.back());
    }
    return drawn;
}

void PictureScaler::draw(SDL_Renderer* renderer, SDL_Texture* picture) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Rect area = pictureArea(width, height);
    const SDL_Rect shown{area.left, area.top, area.width(), area.height()};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Rounds up: a width of 1200 gives 1999 / 800 = 2, so the picture grows to 1600x1200 and is
    // then reduced; a width of 1600 also gives 2 and is copied directly.
    const int factor = (area.width() + Screen::kWidth - 1) / Screen::kWidth;
    if (area.width() == Screen::kWidth * factor) {
        SDL_RenderCopy(renderer, picture, nullptr, &shown);
        return;
    }
    // The kept texture has the size of one factor only.
    if (factor != factor_ && enlarged_) {
        SDL_DestroyTexture(enlarged_);
        enlarged_ = nullptr;
    }
    if (!enlarged_) {
        enlarged_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                      Screen::kWidth * factor, Screen::kHeight * factor);
        if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
        factor_ = factor;
    }
    // A renderer without drawing into textures shows the picture nearest
    // pixel instead.
    if (!enlarged_ || SDL_SetRenderTarget(renderer, enlarged_) != 0) {
        SDL_RenderCopy(renderer, picture, nullptr, &shown);
        return;
    }
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    // Drawing must return to the output first, or the texture would be copied onto itself.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderCopy(renderer, enlarged_, nullptr, &shown);
}

}  // namespace pelto::platform
