#include "view/MenuLook.h"

#include "platform/pixels/Rect.h"
#include "view/ScreenButtons.h"

namespace pelto::view {
namespace {

// The frame of a line in "PicSubBtn": the sub-menu's full width.
constexpr int kLineFrameWidth = 248;
constexpr int kLineFrameHeight = 32;

// The title's size (font size s is s + 12 pixels) and the least it shrinks
// to before it is cut.
constexpr double kTitleSize = 11;
constexpr double kSmallestTitleSize = 9;

}  // namespace

void writeMenuTitle(UCFont& font, platform::Surface& onto, const std::string& title, int width) {
    // The font name stays whatever was set last (the scroller and the desks
    // set "ＭＳ ゴシック"); only the size is the title's own. A long title
    // shrinks a little, and what still runs over ends in "…".
    font.FitFontSize({title}, kTitleSize, kSmallestTitleSize, width);
    font.FontWrite(onto, "{1&99F}{2&AFF}" + font.FitText(title, width), 0, 0);
}

void setUpMenuLine(widgets::UcButton& line, const platform::Surface& picSubBtn, const std::string& caption, int k,
                   int width) {
    setUpScreenButton(line, picSubBtn, caption, 0, kLineFrameWidth, kLineFrameHeight,
                      platform::rectAt(0, kMenuLineTop + kMenuLineHeight * k, width, kMenuLineHeight));
}

}  // namespace pelto::view
