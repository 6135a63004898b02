#include "platform/screen/Display.h"

#include "platform/screen/Screen.h"

#include <cmath>

namespace pelto::platform {

bool ToggleDisplay(Window& window, bool fullScreen, int scale) {
    if (!fullScreen && window.setFullscreen(true)) return true;
    if (fullScreen) RestoreDisplay(window);
    const int fitted = FittingScale(scale, window.desktopBounds());
    PlaceWindow(window, Screen::kWidth * fitted, Screen::kHeight * fitted);
    return false;
}

int FittingScale(int wanted, const Rect& desktop) {
    int scale = wanted;
    while (scale > 1 && (Screen::kWidth * scale > desktop.width() || Screen::kHeight * scale > desktop.height())) --scale;
    return scale < 1 ? 1 : scale;
}

bool RestoreDisplay(Window& window) { return window.setFullscreen(false); }

Rect placementOf(const Rect& desktop, int width, int height, int left, int top) {
    int x = left != -1 ? left
                       : desktop.left + static_cast<int>(std::lround(desktop.width() / 2.0 - width / 2.0));
    int y = top != -1 ? top
                      : desktop.top + static_cast<int>(std::lround(desktop.height() / 2.0 - height / 2.0));
    return rectAt(x, y, width, height);
}

void PlaceWindow(Window& window, int width, int height, int left, int top) {
    window.place(placementOf(window.desktopBounds(), width, height, left, top));
}

void PlaceControl(Control& control, int left, int top, int width, int height) {
    const Rect& b = control.bounds();
    int x = left != -1 ? left : b.left;
    int y = top != -1 ? top : b.top;
    int w = width != -1 ? width : b.width();
    int h = height != -1 ? height : b.height();
    control.setBounds(rectAt(x, y, w, h));
}

}  // namespace pelto::platform
