#include "platform/screen/FontNames.h"

#include "base/Text.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace pelto::platform {
namespace {

struct Substitute {
    std::string_view screenName;
    std::string_view family;
};

// fontconfig's own aliases map the Windows names to a Latin font without
// Japanese glyphs, so the screens' names are looked up here first and our own
// family names go to fontconfig. The IPA fonts share the metrics of the
// fonts they replace, so text keeps its width.
constexpr std::array<Substitute, 6> kSubstitutes = {{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS　明朝", "IPAMincho"},
    {"Times New Roman", "Liberation Serif"},
}};

// Our own fontconfig configuration, loaded on first use and released at
// exit, apart from the library's default one that other code may hold.
FcConfig* fontconfig() {
    struct Session {
        Session() : config(FcInitLoadConfigAndFonts()) {}
        ~Session() {
            if (config) FcConfigDestroy(config);
        }
        FcConfig* config;
    };
    static Session session;
    return session.config;
}

}  // namespace

std::string_view substituteFamily(std::string_view screenName) {
    for (const Substitute& s : kSubstitutes) {
        if (base::equalsIgnoreCase(s.screenName, screenName)) return s.family;
    }
    return screenName;
}

FontFile findFontFile(std::string_view family, bool bold) {
    FcConfig* config = fontconfig();
    if (!config) return {};
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};

    FontFile found;
    bool sameFamily = false;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (base::equalsIgnoreCase(reinterpret_cast<const char*>(value), name)) sameFamily = true;
    }
    if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch) {
        found.path = reinterpret_cast<const char*>(value);
        // For a family without a bold face fontconfig answers "bold" too, but
        // marks the match for emboldening.
        int weight = FC_WEIGHT_REGULAR;
        FcBool embolden = FcFalse;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        found.bold = weight >= FC_WEIGHT_BOLD && !embolden;
    }
    FcPatternDestroy(match);
    return found;
}

std::future<void> readFontListAhead() {
    return std::async(std::launch::async, [] { fontconfig(); });
}

}  // namespace pelto::platform
