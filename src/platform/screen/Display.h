#pragma once

#include "platform/screen/Control.h"
#include "platform/screen/Window.h"

namespace pelto::platform {

// Display mode and window placement. The game's "画　　面" command switches
// between the 800x600 window and the whole screen; full screen keeps the
// desktop's own mode and shows the 800x600 picture scaled up by a whole
// factor and letterboxed, so nothing else on the desktop is disturbed.

// Switches to full screen, or back when fullScreen says the window is full
// screen now, and returns whether it is full screen afterwards: true only
// once the window system reported success. Back in the window (or after a
// failed switch), it is sized to 800x600 times scale, as far as the desktop
// fits (FittingScale), and centred.
bool ToggleDisplay(Window& window, bool fullScreen, int scale);

// The largest whole scale up to `wanted` at which the 800x600 picture fits
// the desktop; 1 when even that does not fit.
int FittingScale(int wanted, const Rect& desktop);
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
