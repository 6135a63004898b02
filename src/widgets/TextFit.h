#pragma once

#include <string>
#include <string_view>

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

// The text as it is shown in `width` pixels of the font: whole where it
// fits, else as many whole characters as fit followed by "…", and "" where
// not even "…" fits. Only the characters that are shown are measured, so a
// huge text costs no more than a short one.
std::string fitText(platform::Font& font, std::string_view text, int width);

}  // namespace pelto::widgets
