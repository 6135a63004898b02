#pragma once

#include "view/DesksPage.h"
#include "view/MessageScroller.h"
#include "view/ViewContext.h"

#include <cstddef>

namespace pelto::view {

// The message log over the desks (8, 8, 784x340): the lines of the message
// window in the order they were written, oldest at the top, so a speech of
// several lines reads in its own order, with the choices of each activity
// and the tests' scores the window does not say. F10, or the mouse wheel
// turned up over the message window, opens it at the newest lines; ↑ ↓
// (PageUp, PageDown) and the wheel go back and forth; F10, Backspace,
// Enter or a click put it away. The game waits meanwhile as it did.
class MessageLog {
public:
    MessageLog(ViewContext& context, const MessageScroller& scroller);

    void open();
    void close();
    bool isOpen() const { return panel_.visible(); }
    // The keys of the log while it is open, F10 always. True when used.
    bool pickByKey(int key);
    // The wheel over the message window or the open log: turned up it
    // opens the log; while open, each notch goes kWheelLines back (up) or
    // on (down), as that many ↑ or ↓ would.
    void turnWheel(int notches);
    static constexpr long kWheelLines = 3;

    platform::Control& control() { return panel_; }
    // The first log line shown.
    std::size_t top() const { return top_; }
    static constexpr std::size_t kLinesShown = 17;

private:
    void draw();
    void scrollBy(long lines);

    ViewContext& context_;
    const MessageScroller& scroller_;
    DesksPage panel_;
    std::size_t top_ = 0;
};

}  // namespace pelto::view
