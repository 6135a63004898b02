/*
 * Converts between bitmap files and surfaces, holding the whole file in memory as bytes. Reading
 * checks the headers, then the room for the pixels, and only then creates the surface. Both
 * directions share the two header sizes and the padded row length. Numbers are put together and
 * taken apart byte by byte, so the result does not depend on the machine's own byte order.
 */
#include "platform/pixels/Bmp.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace pelto::platform {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;

// Starts at the highest byte and shifts it up as the lower ones follow: 0x36 0x00 gives 0x0036.
// The caller makes sure that at + bytes lies within data.
std::uint32_t readLe(const std::vector<std::uint8_t>& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    return value;
}

void writeLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t rowBytes(int width, int bitsPerPixel) {
    // Three pixels of 24 bits take 9 bytes: (9 + 3) / 4 * 4 = 12.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) / 8 + 3) / 4 * 4;
}

}  // namespace

std::optional<platform::Surface> readBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With at least 54 bytes present, the fixed header offsets read below need no checks of their
    // own.
    if (data.size() < kFileHeaderBytes + kInfoHeaderBytes || data[0] != 'B' || data[1] != 'M') return std::nullopt;

    std::size_t pixelsAt = readLe(data, 10, 4);
    auto width = static_cast<std::int32_t>(readLe(data, 18, 4));
    auto height = static_cast<std::int32_t>(readLe(data, 22, 4));
    int bits = static_cast<int>(readLe(data, 28, 2));
    std::uint32_t compression = readLe(data, 30, 4);
    bool bottomUp = height > 0;
    height = std::abs(height);
    if (width <= 0 || height == 0 || width > 16384 || height > 16384) return std::nullopt;
    if ((bits != 24 && bits != 32) || compression != 0) return std::nullopt;

    std::size_t stride = rowBytes(width, bits);
    // The first test keeps the subtraction from wrapping. Dividing what is left by stride counts
    // the complete rows, and the last one must have its padding too.
    if (pixelsAt > data.size() || (data.size() - pixelsAt) / stride < static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    platform::Surface surface(width, height);
    std::size_t step = static_cast<std::size_t>(bits / 8);
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file of 3 rows, y = 0 reads file row 2.
        std::size_t fileRow = static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        const std::uint8_t* src = data.data() + pixelsAt + fileRow * stride;
        platform::Color* dst = surface.row(y);
        // Pixels are stored blue, green, red; with 32 bits, step passes over the fourth byte,
        // which is ignored.
        for (int x = 0; x < width; ++x, src += step) dst[x] = platform::rgb(src[2], src[1], src[0]);
    }
    return surface;
}

bool writeBmp(const platform::Surface& surface, const std::string& path) {
    if (surface.empty()) return false;
    std::size_t stride = rowBytes(surface.width(), 24);
    std::size_t pixelBytes = stride * static_cast<std::size_t>(surface.height());
    std::vector<std::uint8_t> out;
    out.reserve(kFileHeaderBytes + kInfoHeaderBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    writeLe(out, static_cast<std::uint32_t>(kFileHeaderBytes + kInfoHeaderBytes + pixelBytes), 4);
    writeLe(out, 0, 4);
    writeLe(out, kFileHeaderBytes + kInfoHeaderBytes, 4);
    writeLe(out, kInfoHeaderBytes, 4);
    writeLe(out, static_cast<std::uint32_t>(surface.width()), 4);
    writeLe(out, static_cast<std::uint32_t>(surface.height()), 4);
    writeLe(out, 1, 2);   // planes
    writeLe(out, 24, 2);  // bits per pixel
    writeLe(out, 0, 4);   // no compression
    writeLe(out, static_cast<std::uint32_t>(pixelBytes), 4);
    writeLe(out, 2835, 4);  // 72 dpi
    writeLe(out, 2835, 4);
    writeLe(out, 0, 4);
    writeLe(out, 0, 4);
    // The positive height in the header promises the bottom row first.
    for (int y = surface.height() - 1; y >= 0; --y) {
        const platform::Color* row = surface.row(y);
        std::size_t start = out.size();
        for (int x = 0; x < surface.width(); ++x) {
            out.push_back(static_cast<std::uint8_t>(platform::blueOf(row[x])));
            out.push_back(static_cast<std::uint8_t>(platform::greenOf(row[x])));
            out.push_back(static_cast<std::uint8_t>(platform::redOf(row[x])));
        }
        // Fills the row up to stride with zeros: 3 pixels leave 9 bytes, so 3 more follow.
        out.resize(start + stride, 0);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace pelto::platform
