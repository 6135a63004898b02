// The real SDL window on an X server, switched to the full screen: reads the
// screen itself back and prints where the picture's first pixel is shown,
// "picture at X,Y window WxH", then ends with 0 (1 when X cannot be read).
// The picture is blue with a red square of 8 pixels at its top-left corner,
// which stays red in its middle however the picture is scaled.
#include "platform/screen/sdl/SdlWindow.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

namespace {

constexpr unsigned long kRed = 0xFF0000;

bool reddish(unsigned long pixel) { return ((pixel >> 16) & 0xFF) > 0x80 && (pixel & 0xFF) < 0x80; }

// Pumps the window for a while so every resize has come through.
void settle(pelto::platform::SdlWindow& window) {
    for (int waited = 0; waited < 500; waited += 10) {
        while (window.pollEvent()) {
        }
        SDL_Delay(10);
    }
}

}  // namespace

int main() {
    pelto::platform::SdlWindow window;
    pelto::platform::Surface frame(800, 600, 0x0000FF);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) frame.setPixel(x, y, kRed);
    }
    window.present(frame);
    window.setFullscreen(true);
    settle(window);
    window.present(frame);
    settle(window);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    Window root = DefaultRootWindow(display);
    XWindowAttributes screen;
    XGetWindowAttributes(display, root, &screen);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(screen.width),
                              static_cast<unsigned>(screen.height), AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    int found = 0;
    for (int y = 0; y < screen.height && found == 0; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (reddish(XGetPixel(image, x, y))) {
                std::printf("picture at %d,%d", x, y);
                found = 1;
                break;
            }
        }
    }
    if (found == 0) std::printf("picture not on the screen");
    // How wide the picture shows across the middle of the screen.
    int blue = 0;
    for (int x = 0; x < screen.width; ++x) blue += (XGetPixel(image, x, screen.height / 2) & 0xFFFFFF) == 0x0000FF;
    std::printf(" blue across %d\n", blue);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
