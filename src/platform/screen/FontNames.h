#pragma once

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

}  // namespace pelto::platform
