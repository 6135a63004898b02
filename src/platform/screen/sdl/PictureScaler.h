#pragma once

#include "platform/pixels/Rect.h"

#include <SDL_rect.h>

#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace pelto::platform {

// Shows the 800x600 picture on the renderer's whole output as large as it
// fits (pictureArea), black beside it. At a whole factor every pixel becomes
// a square of pixels; at any other size the picture is first enlarged by
// the next whole factor, pixel by pixel, and that is reduced smoothly to the
// exact size: edges stay crisp, and no line of pixels shows wider than its
// neighbours (which nearest-pixel scaling by 1.5 does, and shimmers as the
// picture changes).
class PictureScaler {
public:
    PictureScaler() = default;
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    void draw(SDL_Renderer* renderer, SDL_Texture* picture);
    // Draws only `areas` of the picture (in its 800x600 pixels) over what the
    // renderer kept of the last drawing, where the picture is shown at a whole
    // factor, and returns where they went on the output; nothing, drawing
    // nothing, at any other size, where the smooth reduction mixes
    // neighbouring pixels and the whole is drawn again.
    std::optional<std::vector<SDL_Rect>> drawAreas(SDL_Renderer* renderer, SDL_Texture* picture,
                                                   const std::vector<Rect>& areas);

private:
    SDL_Texture* enlarged_ = nullptr;
    int factor_ = 0;
};

}  // namespace pelto::platform
