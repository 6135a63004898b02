/*
 * Gives buttons one shared look, the plain button being the general setup with fixed sizes, and
 * lets other input run a button's own Click handler.
 */
#include "view/ScreenButtons.h"

namespace pelto::view {

void setUpScreenButton(widgets::UcButton& button, const platform::Surface& picture, const std::string& caption,
                       int frameX, int frameW, int frameH, const platform::Rect& place, int captionHeight) {
    button.SetForeColor();
    button.setCapAlign(37);
    button.SetButton({.picture = &picture,
                      .caption = caption,
                      .frame = platform::rectAt(frameX, 0, frameW, frameH),
                      .place = place,
                      .capSize = captionHeight});
}

void setUpPlainButton(widgets::UcButton& button, const platform::Surface& picBtnLR, const std::string& caption,
                      int x, int y) {
    // Frame and place are both 179x32, so the picture keeps its size; the caption takes the
    // default height of 20.
    setUpScreenButton(button, picBtnLR, caption, 0, 179, 32, platform::rectAt(x, y, 179, 32));
}

bool clickByKey(widgets::UcButton& button) {
    // A button with no Click set also gives false, so true means a handler ran.
    if (!button.visible() || !button.enabled() || !button.Click) return false;
    button.Click();
    return true;
}

}  // namespace pelto::view
