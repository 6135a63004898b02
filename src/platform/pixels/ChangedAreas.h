#pragma once

#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"

#include <vector>

namespace pelto::platform {

// Rows closer than this many unchanged rows share one rectangle: a line of
// text changes on most of its rows, and one upload of a few more pixels is
// cheaper than many small ones.
inline constexpr int kChangedRowGap = 8;

// Where `after` differs from `before` (two surfaces of one size), as
// rectangles top to bottom that cover every changed pixel: runs of changed
// rows, each as wide as its changes. Empty when the two are the same, so an
// unchanged frame need not be shown again.
std::vector<Rect> ChangedAreas(const Surface& before, const Surface& after);

}  // namespace pelto::platform
