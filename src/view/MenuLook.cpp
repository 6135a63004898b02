#include "view/MenuLook.h"

#include "platform/pixels/Rect.h"
#include "view/ScreenButtons.h"

namespace pelto::view {
namespace {

// The frame of a line in "PicSubBtn": the sub-menu's full width.
constexpr int kLineFrameWidth = 248;
constexpr int kLineFrameHeight = 32;

}  // namespace

void writeMenuTitle(UCFont& font, platform::Surface& onto, const std::string& title, int width) {
    // The font name stays whatever was set last (the scroller and the desks
    // set "ＭＳ ゴシック"); only the size is the title's own.
    font.SetFontSize(11);
    font.FontWrite(onto, "{1&99F}{2&AFF}" + title, 0, 0, width, kMenuTitleHeight);
}

void setUpMenuLine(widgets::UcButton& line, const platform::Surface& picSubBtn, const std::string& caption, int k,
                   int width) {
    setUpScreenButton(line, picSubBtn, caption, 0, kLineFrameWidth, kLineFrameHeight,
                      platform::rectAt(0, kMenuLineTop + kMenuLineHeight * k, width, kMenuLineHeight));
}

}  // namespace pelto::view
