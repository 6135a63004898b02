#pragma once

#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"
#include "widgets/UcButton.h"

#include <string>

namespace pelto::view {

// Every button of the classroom's screens looks alike: white captions,
// yellow under the mouse, grey when pressed or disabled, centred on one
// line; frames stacked normal, hover, pressed (pressed doubles as
// disabled); a plain picture with square corners. The frame at (frameX, 0)
// of frameW x frameH is fitted into `place`.
void setUpScreenButton(widgets::UcButton& button, const platform::Surface& picture, const std::string& caption,
                       int frameX, int frameW, int frameH, const platform::Rect& place, int captionHeight = 20);

// The plain 179x32 button of "閉じる" and "キャンセル" at (x, y).
void setUpPlainButton(widgets::UcButton& button, const platform::Surface& picBtnLR, const std::string& caption,
                      int x, int y);

// A key standing in for a click: only on a button the player could click
// (shown and enabled; its panel is the caller's to check). True when it
// clicked.
bool clickByKey(widgets::UcButton& button);

}  // namespace pelto::view
