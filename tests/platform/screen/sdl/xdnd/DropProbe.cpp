// The real SDL window on an X server, scaled by the factor given: prints
// the first drop it gets as "drop X,Y text [T] files [A] [B]" and ends with
// 0, or says so and ends with 1 when nothing came within fifteen seconds.
#include "platform/screen/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using pelto::platform::InputEvent;
    using pelto::platform::WindowSize;
    pelto::platform::SdlWindow window(argc > 1 && std::atoi(argv[1]) == 2 ? WindowSize::Times2 : WindowSize::Times1);
    for (int waited = 0; waited < 15000; waited += 10) {
        while (std::optional<InputEvent> e = window.pollEvent()) {
            if (e->kind != InputEvent::Kind::Drop) continue;
            std::printf("drop %d,%d text [%s] files", e->x, e->y, e->drop.text.c_str());
            for (const std::string& file : e->drop.files) std::printf(" [%s]", file.c_str());
            std::printf("\n");
            return 0;
        }
        SDL_Delay(10);
    }
    std::printf("no drop\n");
    return 1;
}
