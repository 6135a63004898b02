#pragma once

#include "base/Encoding.h"
#include "base/Files.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::base {

// An INI file held in memory, read and written the way the game's files have
// always behaved: "[SECTION]" lines start sections, "key=value" lines are
// entries, section and key names match ignoring letter case, and blanks around
// names and values do not count. Every other line (comments, blank lines,
// lines before the first section) is kept as it is.
//
// Writing keeps everything it does not change byte for byte: an existing key
// keeps its line, a new key goes after the last non-blank line of its
// section, a new section goes to the end of the file. The file keeps its
// encoding (CP932, or UTF-8 if a player saved it so) and its line endings;
// a new file is CP932 with CRLF.
//
// Load once, get and set many keys, save once: the class files hold about 170
// keys and are read and written as a whole.
class IniFile {
public:
    // Reads the file (see readFile: at most `limit`, a regular file only). A
    // missing file gives an empty document that save() creates; a file that
    // exists but was left unread gives an empty document that save() refuses
    // to write over.
    IniFile(const std::string& path, const base::ReadLimit& limit);
    // A new, empty document for the file, which is not read: saving writes
    // only what was set. For a file the program owns whole (the suspended
    // game): nothing a player or an older version left in it is carried
    // along, and saving costs the same whatever the old file held.
    static IniFile fresh(const std::string& path);

    // The value of the key, cut to 254 bytes in the file's encoding (never
    // inside a character) and at a NUL; empty when the section or key is
    // missing. With a section or key appearing twice, the first one counts.
    std::string get(std::string_view section, std::string_view key) const;

    // Sets the key's value in memory, adding the key or section as needed.
    // Line breaks in the value become spaces so a value can never add entries
    // of its own. A section or key name that cannot be stored (empty, holding
    // a line break, "]" in a section, "=" in a key or starting with "[") is
    // refused: false and a line on standard error.
    bool set(std::string_view section, std::string_view key, std::string_view value);

    // Writes the document atomically (the old file stays whole if anything
    // fails; the failure goes to standard error). False on failure. When a
    // value cannot be stored in CP932 the file is saved as UTF-8 with a byte
    // order mark instead, and stays so.
    bool save();
    // Writes the document to another file the same way, leaving path() and
    // the file read as they are (the class editor's estimate plays a copy of
    // the class as edited).
    bool saveAs(const std::string& path) const;
    // The document as it would be written, in UTF-8.
    std::string text() const;

    // The file read and written: the given path, or the file of that name
    // found ignoring letter case.
    const std::string& path() const { return path_; }
    base::TextEncoding encoding() const { return encoding_; }
    // Why the file, which exists, was left unread; nothing when it was read
    // or is missing.
    std::optional<base::Unread> unread() const { return unread_; }

private:
    IniFile() = default;

    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string text;    // without its line ending
        Kind kind = Kind::Other;
        std::string name;    // section or key name, case-folded
    };

    static Line parseLine(std::string text);
    // Index of the section's header line, or npos.
    std::size_t findSection(std::string_view foldedName) const;
    // One past the section's last line (the next header or the end).
    std::size_t sectionEnd(std::size_t header) const;

    std::string path_;
    std::vector<Line> lines_;
    base::TextEncoding encoding_ = base::TextEncoding::Cp932;
    std::string lineEnd_ = "\r\n";
    std::optional<base::Unread> unread_;
};

// One value from a file: what IniFile(file, limit).get(section, key) gives,
// the empty text when the file is missing or left unread.
std::string ReadIni(const std::string& file, const base::ReadLimit& limit, std::string_view section,
                    std::string_view key);

// Writes one entry into a file (read as IniFile(file, limit) does), creating
// the file, section or key as needed; false (and a line on standard error)
// when it cannot. The game goes on either way.
bool WriteIni(const std::string& file, const base::ReadLimit& limit, std::string_view section, std::string_view key,
              std::string_view value);

}  // namespace pelto::base
