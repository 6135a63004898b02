#pragma once

#include "platform/screen/Clipboard.h"
#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"

#include <functional>

namespace pelto::platform {

// Mouse pointer shapes. Inherit takes the shape of the control beneath.
enum class Cursor {
    Inherit,
    Arrow,
    Hand,
    IBeam,
    Wait,
    ArrowWait,
    Cross,
    SizeAll,
    SizeNS,
    SizeWE,
    SizeNWSE,
    SizeNESW,
    No,
};

// The game's window as the screen sees it: a place to show finished 800x600
// frames, plus the few things only the window system can do. Implemented by
// the SDL window and by the headless window of the tests.
class Window {
public:
    virtual ~Window() = default;

    // Shows a finished frame of the client area.
    virtual void present(const Surface& frame) = 0;
    // How many frames a second the display shows: the screen presents no
    // more often. 0 for a window that keeps every frame presented.
    virtual int framesPerSecond() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // While on, mouse input keeps coming when the pointer leaves the window.
    virtual void captureMouse(bool on) = 0;
    // Asked by the window system for a mouse press at (x, y): true lets the
    // window follow the mouse, as if its title bar were dragged.
    virtual void setDragTest(std::function<bool(int x, int y)> test) = 0;

    // Full screen with the picture scaled up and letterboxed, or back to the
    // window; true when the window system did it.
    virtual bool setFullscreen(bool on) = 0;
    // The desktop the window sits on, in desktop pixels.
    virtual Rect desktopBounds() = 0;
    // Moves and sizes the window (outer size; the window has no frame).
    virtual void place(const Rect& outer) = 0;
    virtual void setTopMost(bool on) = 0;

    // Where typed text is being edited (client pixels): an input method
    // places its candidate window beside it.
    virtual void setTextInputRect(const Rect& /*area*/) {}
    // The desktop's clipboard, shared with other programs.
    virtual Clipboard& clipboard() = 0;
};

}  // namespace pelto::platform
