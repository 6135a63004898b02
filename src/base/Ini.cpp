#include "base/Ini.h"

#include "base/Files.h"
#include "base/Report.h"
#include "base/Text.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace pelto::base {
namespace {


// A value read back is at most 254 bytes in the file's encoding: the game
// always read values through a 255-byte buffer.
constexpr std::size_t kMaxValueBytes = 254;

std::string_view valueOf(std::string_view entryLine) {
    return trimBlanks(entryLine.substr(entryLine.find('=') + 1));
}

// A value stays on its one line: each CR, LF or CRLF becomes a space, and a
// NUL ends it (the text up to a NUL is what the file functions always saw).
std::string singleLine(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    std::string line;
    line.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        bool lineBreak = value[i] == '\r' || value[i] == '\n';
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
        line += lineBreak ? ' ' : value[i];
    }
    return line;
}

// Names are looked up as given, so a name that is not valid UTF-8 (it would
// come back changed from the file) cannot be stored either.
bool storableName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && name.find_first_of(forbidden) == std::string_view::npos &&
           base::repairUtf8(name) == name;
}

}  // namespace

IniFile::IniFile(const std::string& path, const base::ReadLimit& limit) : path_(base::resolveFileName(path).string()) {
    base::FileRead read = base::readFile(path_, limit);
    unread_ = read.unread;
    if (!read.bytes) return;
    base::DecodedText decoded = base::decodeText(*read.bytes);
    encoding_ = decoded.encoding;
    std::string_view text = decoded.text;
    if (std::size_t firstBreak = text.find('\n'); firstBreak != std::string_view::npos) {
        lineEnd_ = firstBreak > 0 && text[firstBreak - 1] == '\r' ? "\r\n" : "\n";
    }
    while (!text.empty()) {
        std::size_t lineBreak = text.find('\n');
        std::string_view line = text.substr(0, lineBreak);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.push_back(parseLine(std::string(line)));
        text.remove_prefix(lineBreak == std::string_view::npos ? text.size() : lineBreak + 1);
    }
}

IniFile IniFile::fresh(const std::string& path) {
    IniFile file;
    file.path_ = base::resolveFileName(path).string();
    return file;
}

IniFile::Line IniFile::parseLine(std::string text) {
    Line line{std::move(text), Kind::Other, {}};
    std::string_view content = trimBlanks(line.text);
    if (content.starts_with('[')) {
        line.kind = Kind::Section;
        line.name = foldCase(trimBlanks(content.substr(1, content.find(']') - 1)));
    } else if (std::size_t equals = content.find('='); equals != std::string_view::npos) {
        line.kind = Kind::Entry;
        line.name = foldCase(trimBlanks(content.substr(0, equals)));
    }
    return line;
}

std::size_t IniFile::findSection(std::string_view foldedName) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && lines_[i].name == foldedName) return i;
    }
    return std::string::npos;
}

std::size_t IniFile::sectionEnd(std::size_t header) const {
    std::size_t end = header + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
    return end;
}

std::string IniFile::get(std::string_view section, std::string_view key) const {
    std::string wantedKey = foldCase(trimBlanks(key));
    std::size_t header = findSection(foldCase(trimBlanks(section)));
    if (header == std::string::npos || wantedKey.empty()) return {};
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
        if (lines_[i].kind == Kind::Entry && lines_[i].name == wantedKey) {
            std::string_view value = valueOf(lines_[i].text);
            return base::cutToEncodedBytes(value.substr(0, value.find('\0')), kMaxValueBytes, encoding_);
        }
    }
    return {};
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    using namespace std::string_view_literals;
    if (!storableName(section, "]\r\n\0"sv) || !storableName(key, "=\r\n\0"sv) || key.starts_with('[')) {
        base::report("cannot write " + path_ + ": unusable name [" + std::string(section) + "] " + std::string(key));
        return false;
    }
    // Bytes that are no character would be written as they are and read back
    // as U+FFFD, or make a UTF-8 file read as CP932: store what will be read.
    std::string cleanValue = base::repairUtf8(singleLine(value));
    std::string entry = std::string(key) + "=" + cleanValue;

    std::size_t header = findSection(foldCase(section));
    if (header == std::string::npos) {
        lines_.push_back(parseLine(std::string("[").append(section).append("]")));
        lines_.push_back(parseLine(std::move(entry)));
        return true;
    }
    std::string wantedKey = foldCase(key);
    std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Entry && lines_[i].name == wantedKey) {
            // The line keeps everything before its old value as the file had it.
            std::string& text = lines_[i].text;
            std::size_t valueAt = std::min(text.find_first_not_of(" \t", text.find('=') + 1), text.size());
            text.replace(valueAt, std::string::npos, cleanValue);
            return true;
        }
    }
    // After the section's last non-blank line, so the blank lines that part
    // it from the next section stay where they are.
    std::size_t insertAt = end;
    while (insertAt > header + 1 && trimBlanks(lines_[insertAt - 1].text).empty()) --insertAt;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), parseLine(std::move(entry)));
    return true;
}

std::string IniFile::text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += lineEnd_;
    }
    return text;
}

bool IniFile::save() {
    if (unread_) {
        base::report("cannot write " + path_ + ": it could not be read, so it is left as it is");
        return false;
    }
    base::EncodedText encoded = base::encodeText(text(), encoding_);
    if (!base::writeFileAtomically(path_, encoded.bytes)) return false;
    encoding_ = encoded.encoding;
    return true;
}

bool IniFile::saveAs(const std::string& path) const {
    return base::writeFileAtomically(path, base::encodeText(text(), encoding_).bytes);
}

std::string ReadIni(const std::string& file, const base::ReadLimit& limit, std::string_view section,
                    std::string_view key) {
    return IniFile(file, limit).get(section, key);
}

bool WriteIni(const std::string& file, const base::ReadLimit& limit, std::string_view section, std::string_view key,
              std::string_view value) {
    IniFile ini(file, limit);
    return ini.set(section, key, value) && ini.save();
}

}  // namespace pelto::base
