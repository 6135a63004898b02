#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

// The fuzz targets read files, so each run writes its input to one scratch
// file per process under the temp folder.
inline std::string fuzzScratchFile(const char* name) {
    return "/tmp/pelto-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

inline void writeScratch(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
