#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pelto::tools {

// The generators write a build output only when its bytes change: a rerun
// that makes the same file leaves it, and its time, as it was, so nothing
// that depends on it is redone. A failure is said on standard error.

// The whole file, or nothing. (platform::readFileBytes says the same, but the
// sound generator links nothing of the game's files, so that a change there
// never makes it speak every voice again.)
inline std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes bytes to path unless the file holds them already. Build outputs are
// remade whole after a failure, so there is no atomic replacement (and no
// flush to disk per file, which would slow a build of hundreds).
inline bool writeIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    if (readWhole(path) == bytes) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::cerr << "cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

// For outputs a library writes itself (PNG, BMP): `fresh` was just written;
// it replaces path when their bytes differ and is removed when they agree.
inline bool keepIfUnchanged(const std::filesystem::path& fresh, const std::filesystem::path& path) {
    std::error_code error;
    std::optional<std::string> made = readWhole(fresh);
    if (made && readWhole(path) == made) {
        std::filesystem::remove(fresh, error);
        return true;
    }
    std::filesystem::rename(fresh, path, error);
    if (error) std::cerr << "cannot write " << path.string() << ": " << error.message() << "\n";
    return !error;
}

}  // namespace pelto::tools
