#pragma once

#include "platform/screen/Screen.h"

#include <string>

namespace pelto::widgets {

// A balloon tooltip: the text on pale yellow in a rounded, black-edged
// balloon below the point (x, y) of the client area, its tip pointing up at
// that point. A balloon that would leave the client area is pushed back
// inside, its tip still at the point. The surface carries the balloon's
// outline, so only the balloon is shown.
platform::PlacedTooltip renderTooltip(const std::string& text, int x, int y);

}  // namespace pelto::widgets
