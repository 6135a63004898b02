// Arbitrary bytes as an INI file; then keys and values taken from the input
// are written, the file saved and read again: what was written reads back.
#include "base/FileLimits.h"
#include "FuzzFile.h"
#include "base/Ini.h"

#include <cstdlib>
#include <string_view>

using pelto::base::IniFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzScratchFile("ini.ini");
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first part of the input is the file, the rest the section, key and value.
    std::size_t split = bytes.find('\x01');
    std::string_view fileBytes = bytes.substr(0, split);
    writeScratch(path, data, fileBytes.size());
    IniFile ini(path, pelto::base::kClassFileLimit);
    (void)ini.get("DATA", "クラス");
    if (split == std::string_view::npos) return 0;

    std::string_view rest = bytes.substr(split + 1);
    std::size_t a = rest.find('\x01');
    std::size_t b = a == std::string_view::npos ? a : rest.find('\x01', a + 1);
    if (b == std::string_view::npos) return 0;
    std::string section(rest.substr(0, a));
    std::string key(rest.substr(a + 1, b - a - 1));
    std::string value(rest.substr(b + 1));
    if (!ini.set(section, key, value)) return 0;
    if (!ini.save()) return 0;
    // The value as the game reads it back: line breaks became spaces, cut at
    // a NUL and to 254 bytes in the file's encoding, which the save may have
    // turned from CP932 to UTF-8.
    std::string expected = ini.get(section, key);
    IniFile again(path, pelto::base::kClassFileLimit);
    if (again.get(section, key) != expected) std::abort();
    return 0;
}
