#include "platform/Sound.h"

#include "base/Text.h"

namespace pelto::platform {

std::string soundFilePath(std::string_view folder, std::string_view file,
                          std::string_view extension) {
    std::string name(file);
    bool hasExtension = name.size() >= extension.size() &&
                        base::equalsIgnoreCase(std::string_view(name).substr(name.size() -
                                                                       extension.size()),
                                         extension);
    if (!hasExtension) name += extension;
    if (name.find_first_of("\\/") != std::string::npos) return name;
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name;
}

std::string studentVoiceFile(std::string_view shownText) {
    // Only the half-width "!" and the full-width "？" are dropped: a
    // full-width "！" stays in the name, and the recordings are named so.
    return base::withoutCharacters(shownText, {";", "。", "、", "!", "？"}) + ".wav";
}

std::string kochoVoiceFile(std::string_view line) {
    return base::withoutCharacters(line, {"!", "?"}) + ".wav";
}

}  // namespace pelto::platform
