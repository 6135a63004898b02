#pragma once

#include <future>
#include <string>
#include <string_view>

namespace pelto::platform {

// The installed family that stands in for a font name the screens use
// ("ＭＳ ゴシック" is drawn with IPAGothic, and so on); any other name is
// returned as it is.
std::string_view substituteFamily(std::string_view screenName);

struct FontFile {
    std::string path;  // empty when not found
    bool bold = false; // the file is a bold face (else bold is made by emboldening)
};

// Finds the file of an installed family through fontconfig. Only a font of
// exactly that family counts: fontconfig's nearest match of some other family
// would lack the Japanese glyphs.
FontFile findFontFile(std::string_view family, bool bold);

// Reads fontconfig's configuration and font list (some 40 ms) on a thread of
// its own, beside the loading of the pictures; the first font looked up
// waits for it if it is not done. The future waits for the thread.
[[nodiscard]] std::future<void> readFontListAhead();

}  // namespace pelto::platform
