#pragma once

#include "platform/screen/Control.h"
#include "platform/screen/Window.h"
#include "platform/WindowSize.h"

namespace pelto::platform {

// Display mode and window placement. The game's "画　　面" command switches
// between the window and the whole screen; full screen keeps the desktop's
// own mode and shows the 800x600 picture as large as the screen holds it,
// with black bars beside it, so nothing else on the desktop is disturbed.

// Switches to full screen, or back when fullScreen says the window is full
// screen now, and returns whether it is full screen afterwards: true only
// once the window system reported success. Back in the window (or after a
// failed switch), it is sized for `size` as far as the desktop fits it
// (windowArea), and centred.
bool ToggleDisplay(Window& window, bool fullScreen, WindowSize size);
// Sizes and centres the window for `size` (not in full screen).
void ResizeWindow(Window& window, WindowSize size);

// The window's width and height (at 0, 0) for `size` on the desktop: the
// picture times the size's factor, lowered by halves to the largest the
// desktop holds, never below 800x600; for FitScreen the largest picture of
// 800x600's shape the desktop holds.
Rect windowArea(WindowSize size, const Rect& desktop);
// Whether the desktop holds the window of `size` as it is (FitScreen always).
bool fitsDesktop(WindowSize size, const Rect& desktop);
// Where the picture shows in a window or screen of width x height: as large
// as it fits with its shape kept, centred, black bars beside or above it.
Rect pictureArea(int width, int height);
// Leaves full screen; true when the window system did it (or nothing to do).
bool RestoreDisplay(Window& window);

// Where a window of width x height goes on the desktop: centred, or at left
// and top where they are not -1.
Rect placementOf(const Rect& desktop, int width, int height, int left = -1, int top = -1);
// Sizes and places the window (borderless: the outer size is the client size).
void PlaceWindow(Window& window, int width, int height, int left = -1, int top = -1);

// Moves and sizes a control, -1 keeping a value as it is. (Fonts here are
// sized in pixels, so no point size is worked out.)
void PlaceControl(Control& control, int left, int top, int width, int height);

}  // namespace pelto::platform
