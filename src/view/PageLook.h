#pragma once

#include "platform/pixels/Draw.h"
#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"

namespace pelto::view {

// The look of the pages laid over the classroom (the career page, the
// message log): a dark blue ground in a light frame.
inline constexpr platform::Color kPageColor = 0x101820;
inline constexpr platform::Color kPageFrameColor = 0x6080A0;

// Clears the whole of a page's surface to that look.
inline void clearPage(platform::Surface& out) {
    const platform::Rect all = platform::rectAt(0, 0, out.width(), out.height());
    platform::fillRect(out, all, kPageColor);
    platform::frameRect(out, all, kPageFrameColor);
}

}  // namespace pelto::view
