#include "widgets/TextFit.h"

#include "base/Text.h"
#include "platform/screen/Font.h"

namespace pelto::widgets {

namespace {

constexpr std::string_view kEllipsis = "…";

}  // namespace

std::string fitText(platform::Font& font, std::string_view text, int width) {
    const int ellipsis = font.textWidth(kEllipsis);
    // The end of the characters that leave room for "…" after them.
    std::size_t cut = 0;
    int x = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = base::nextCharacter(text, at);
        x += font.textWidth(text.substr(at, next - at));
        if (x > width) return ellipsis > width ? std::string() : std::string(text.substr(0, cut)) + std::string(kEllipsis);
        if (x + ellipsis <= width) cut = next;
        at = next;
    }
    return std::string(text);
}

}  // namespace pelto::widgets
