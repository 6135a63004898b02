/*
 * Loads the table of kana readings and refuses text the speech engine should not get. readReadings
 * reads the whole file and hands it to parseReadings, which checks each reading with isPlainKana,
 * and that in turn decodes the UTF-8 one code point at a time. The first bad line ends the parse,
 * so a caller gets the complete table or none.
 */
#include "Readings.h"

#include <fstream>
#include <sstream>

namespace pelto::sound {

namespace {

// The code point starting at `at`, advancing `at`; -1 for a broken sequence.
long nextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The lead byte's high bits tell how many continuation bytes follow.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // On failure `at` stays put, so a caller has to stop at -1 or it would loop forever.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return -1;
    // Keeps the payload bits of the lead byte. For は (E3 81 AF) that is 3, and the two
    // continuation bytes bring it to 0x306F.
    long point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + static_cast<std::size_t>(i)) >> 6) != 0x2) return -1;
        point = (point << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return point;
}

bool isKanaOrPause(long point) {
    return (point >= 0x3041 && point <= 0x3096)     // hiragana
           || (point >= 0x30A1 && point <= 0x30FA)  // katakana
           || point == 0x30FC                        // ー
           || point == 0x3001 || point == 0x3002     // 、。
           || point == 0x3000 || point == ' ';
}

}  // namespace

bool isPlainKana(std::string_view text) {
    bool any = false;
    for (std::size_t at = 0; at < text.size();) {
        long point = nextCodePoint(text, at);
        if (!isKanaOrPause(point)) return false;
        // Spaces and pauses are allowed but do not count as speech, so an empty or silent text is
        // refused.
        any |= point != ' ' && point != 0x3000 && point != 0x3001 && point != 0x3002;
    }
    return any;
}

std::optional<Readings> parseReadings(std::string_view text, std::string& error) {
    Readings readings;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Files with Windows line ends leave a carriage return here, which would fail the kana
        // check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::size_t tab = line.find('\t');
        std::string where = "line " + std::to_string(number) + ": ";
        if (tab == std::string::npos || tab == 0) {
            error = where + "expected a name, a tab and its reading";
            return std::nullopt;
        }
        std::string reading = line.substr(tab + 1);
        if (!isPlainKana(reading)) {
            error = where + "the reading must be kana only";
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is caught.
        if (!readings.emplace(line.substr(0, tab), reading).second) {
            error = where + "\"" + line.substr(0, tab) + "\" is already read";
            return std::nullopt;
        }
    }
    return readings;
}

std::optional<Readings> readReadings(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Readings> readings = parseReadings(text.str(), error);
    // parseReadings knows only the line number, so the file's name is put in front here.
    if (!readings) error = file.string() + ", " + error;
    return readings;
}

std::string recordingName(std::string_view voiceFile) {
    constexpr std::string_view kSuffix = ".wav";
    if (voiceFile.ends_with(kSuffix)) voiceFile.remove_suffix(kSuffix.size());
    return std::string(voiceFile);
}

}  // namespace pelto::sound
