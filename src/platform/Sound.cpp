/*
 * Builds the names of sound, music and voice files purely from text: no file is looked for here
 * and nothing is kept between calls. Music swaps its ending and then shares soundFilePath with the
 * other sounds. A voice passes two steps, first dropping the marks that are not spoken, then
 * voiceFileOf, which replaces what a file system may refuse; its result carries no folder.
 */
#include "platform/Sound.h"

#include "base/Text.h"

#include <algorithm>
#include <iterator>

namespace pelto::platform {

std::string soundFilePath(std::string_view folder, std::string_view file,
                          std::string_view extension) {
    std::string name(file);
    // The length is tested first: for a name shorter than the extension the subtraction would wrap
    // around and substr would throw.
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

std::string musicFilePath(std::string_view folder, std::string_view piece) {
    constexpr std::string_view kMidi = ".mid";
    if (piece.size() >= kMidi.size() && base::equalsIgnoreCase(piece.substr(piece.size() - kMidi.size()), kMidi)) {
        piece.remove_suffix(kMidi.size());
    }
    // "Mid-Bgm.mid" and "Mid-Bgm" both arrive here as "Mid-Bgm" and give "Mid-Bgm.ogg" in folder.
    return soundFilePath(folder, piece, ".ogg");
}

std::string studentSpokenText(std::string_view shownText) {
    // Only the half-width "!" and the full-width "？" are dropped: a
    // full-width "！" stays in the name, and the recordings are named so.
    return base::withoutCharacters(shownText, {";", "。", "、", "!", "？"});
}

std::string kochoSpokenText(std::string_view line) {
    return base::withoutCharacters(line, {"!", "?"});
}

std::string voiceFileOf(std::string_view spokenText) {
    struct Twin {
        std::string_view refused;
        std::string_view written;
    };
    static constexpr Twin kTwins[] = {
        {"?", "？"},
        {"*", "＊"},
        {":", "："},
        {"\"", "＂"},
        {"<", "＜"},
        {">", "＞"},
        {"|", "｜"},
        {"\\", "＼"},
        {"/", "／"},
    };
    std::string file;
    for (const std::string& ch : base::splitCharacters(spokenText)) {
        const Twin* twin = std::find_if(std::begin(kTwins), std::end(kTwins),
                                        [&ch](const Twin& t) { return t.refused == ch; });
        file += twin == std::end(kTwins) ? std::string_view(ch) : twin->written;
    }
    return file + ".wav";
}

std::string studentVoiceFile(std::string_view shownText) {
    // Dropping comes before replacing: a half-width "?" passes the first step and becomes "？" in
    // the second, which the other order would lose.
    return voiceFileOf(studentSpokenText(shownText));
}

std::string kochoVoiceFile(std::string_view line) {
    return voiceFileOf(kochoSpokenText(line));
}

}  // namespace pelto::platform
