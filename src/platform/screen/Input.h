#pragma once

#include "platform/Keys.h"

#include <optional>
#include <string>
#include <vector>

namespace pelto::platform {

// Mouse buttons as bits, so the set of held buttons is one number, the same
// bits as a button's `Response` mask.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The modifier keys held, as bits.
inline constexpr int kShiftHeld = 1;
inline constexpr int kControlHeld = 2;
inline constexpr int kAltHeld = 4;

// What another program dropped on the window: text, or files as their paths.
struct DropData {
    std::string text;
    std::vector<std::string> files;
};

// One piece of input, in the pixels of the 800x600 client area whatever the
// window's real size.
struct InputEvent {
    enum class Kind {
        MouseMove,  // also sent with (-1, -1) when the pointer leaves the window
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        Text,     // typed characters, UTF-8
        Editing,  // the input method's text while it is composed; "" when it ends
        Close,  // the window's close button
        Drop,   // another program's text or files let go over the window
        Wheel,  // the mouse wheel turned over (x, y)
    };
    Kind kind = Kind::MouseMove;
    int x = 0;
    int y = 0;
    int button = 0;  // MouseDown, MouseUp: one of the button bits
    bool doubleClick = false;
    int key = 0;
    std::string text;
    int caret = 0;  // Editing: the input method's caret in its text, in characters
    int shift = 0;  // KeyDown, KeyUp, Drop: the modifier keys held (after a press or release)
    // Wheel: the notches turned, positive away from the player (up), negative
    // towards him (down).
    int wheel = 0;
    DropData drop;

    // A mouse or plain event, as both windows build them.
    static InputEvent at(Kind kind, int x = 0, int y = 0, int button = 0, bool doubleClick = false) {
        InputEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.button = button;
        e.doubleClick = doubleClick;
        return e;
    }
};

// Where input comes from: the SDL window, or a test's script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The next pending event, without waiting.
    virtual std::optional<InputEvent> pollEvent() = 0;
    // Returns when an event is pending or after timeoutMs, whichever is
    // first; a negative timeout waits for the event however long it takes.
    virtual void waitForEvent(int timeoutMs) = 0;
    // Whether the player holds the hurry input (Ctrl or the right mouse
    // button) right now, read from the devices themselves: asked in the
    // middle of waits that handle no events.
    virtual bool hurryHeld() { return false; }
    // Whether a request to quit waits in the queue (the window's close
    // button, or Escape when `escapeQuits`), looked for without taking
    // anything from it: asked, like hurryHeld, in the middle of waits.
    virtual bool quitWaiting(bool escapeQuits) = 0;
};

}  // namespace pelto::platform
