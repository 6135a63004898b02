/*
 * Works out window and picture rectangles and applies them. Leaving full screen, or failing to
 * enter it, runs through ResizeWindow, which gets a size from windowArea and hands it to
 * PlaceWindow for centring. The calculations depend only on the sizes passed in; the window is
 * asked for its desktop just before them.
 */
#include "platform/screen/Display.h"

#include "platform/screen/Screen.h"

#include <cmath>

namespace pelto::platform {

bool ToggleDisplay(Window& window, bool fullScreen, WindowSize size) {
    // A refused switch falls through to the resizing below, so the window still ends up sized and
    // centred.
    if (!fullScreen && window.setFullscreen(true)) return true;
    if (fullScreen) RestoreDisplay(window);
    ResizeWindow(window, size);
    return false;
}

void ResizeWindow(Window& window, WindowSize size) {
    const Rect area = windowArea(size, window.desktopBounds());
    PlaceWindow(window, area.width(), area.height());
}

Rect windowArea(WindowSize size, const Rect& desktop) {
    if (size == WindowSize::FitScreen) {
        // On a 1920x1080 desktop this gives 1440x1080. A result narrower than 800 is replaced by
        // the full 800x600.
        const Rect fit = pictureArea(desktop.width(), desktop.height());
        return fit.width() < Screen::kWidth ? rectAt(0, 0, Screen::kWidth, Screen::kHeight)
                                            : rectAt(0, 0, fit.width(), fit.height());
    }
    // Counts in half steps of the picture, so 2 is 800x600. With 4 on a 1920x1080 desktop,
    // 1600x1200 is too high, and 3 gives 1200x900, which fits.
    int halves = halvesOf(size);
    while (halves > 2 && (Screen::kWidth * halves / 2 > desktop.width() ||
                          Screen::kHeight * halves / 2 > desktop.height())) {
        --halves;
    }
    return rectAt(0, 0, Screen::kWidth * halves / 2, Screen::kHeight * halves / 2);
}

bool fitsDesktop(WindowSize size, const Rect& desktop) {
    const Rect area = windowArea(size, desktop);
    return size == WindowSize::FitScreen ||
           area.width() == Screen::kWidth * halvesOf(size) / 2;
}

Rect pictureArea(int width, int height) {
    // The shape is 4:3; the side that limits it is used whole.
    int w = width;
    int h = width * Screen::kHeight / Screen::kWidth;
    if (h > height) {
        h = height;
        w = height * Screen::kWidth / Screen::kHeight;
    }
    return rectAt((width - w) / 2, (height - h) / 2, w, h);
}

bool RestoreDisplay(Window& window) { return window.setFullscreen(false); }

Rect placementOf(const Rect& desktop, int width, int height, int left, int top) {
    // Each axis is decided separately: 800 wide on a 1920 desktop starting at 0 is centred at 560.
    // As -1 means centring, it cannot be used as a position.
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
    // b refers to the control's own bounds, so all four values are settled before setBounds
    // changes them.
    const Rect& b = control.bounds();
    int x = left != -1 ? left : b.left;
    int y = top != -1 ? top : b.top;
    int w = width != -1 ? width : b.width();
    int h = height != -1 ? height : b.height();
    control.setBounds(rectAt(x, y, w, h));
}

}  // namespace pelto::platform
