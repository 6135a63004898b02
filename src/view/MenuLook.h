#pragma once

#include "platform/pixels/Surface.h"
#include "view/UCFont.h"
#include "widgets/UcButton.h"

#include <string>

namespace pelto::view {

// The look of the game's menus, shared by the sub-menu panel and the small
// questions that pop up: a title line in the menu's blue, then one line per
// choice, each a button of the picture "PicSubBtn".
inline constexpr int kMenuLineTop = 27;  // the first line, below the title
inline constexpr int kMenuLineHeight = 30;

// Writes the menu's title over the top of `onto`, in the `width` pixels
// from its left edge (what a button at the right leaves it).
void writeMenuTitle(UCFont& font, platform::Surface& onto, const std::string& title, int width);
// Sets up line k of a menu `width` pixels wide: the sub-menu's frame of
// "PicSubBtn" fitted into the line's place, the caption centred.
void setUpMenuLine(widgets::UcButton& line, const platform::Surface& picSubBtn, const std::string& caption, int k,
                   int width);

}  // namespace pelto::view
