/*
 * Presents a visible control's rectangle at once in screen coordinates, and pumps events until a
 * caller's condition holds, testing it before each pump.
 */
#include "view/ViewContext.h"

#include "platform/pixels/Rect.h"

namespace pelto::view {

void ViewContext::showNow(platform::Control& control) const {
    if (!control.visible()) return;
    screen.presentArea(platform::rectAt(control.screenX(), control.screenY(), control.width(), control.height()));
}

void ViewContext::waitUntil(const std::function<bool()>& done) const {
    screen.newQuestion();
    while (!done()) screen.pumpWait(done);
}

}  // namespace pelto::view
