// The styled text's markup: removing it, colour digits and hexadecimal
// values from arbitrary text.
#include "view/Markup.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string plain = pelto::view::removeMarkup(text);
    // Removing markup only ever takes characters away.
    if (plain.size() > text.size()) std::abort();
    (void)pelto::view::colorFromDigits(text.substr(0, 8));
    int value = pelto::view::leadingHex(text, 255);
    if (value < 0 || value > 255) std::abort();
    return 0;
}
