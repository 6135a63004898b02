#pragma once

#include "platform/Surface.h"

#include <string>

namespace pelto::widgets {

// A balloon tooltip: the text on pale yellow in a rounded, black-edged
// balloon whose tip points up from the middle of its top edge. The surface
// carries the balloon's outline, so only the balloon is shown.
platform::Surface renderTooltip(const std::string& text);

}  // namespace pelto::widgets
