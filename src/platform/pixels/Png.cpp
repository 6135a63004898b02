/*
 * Saves a surface as a PNG and loads one back through libpng's png_image interface. Both
 * directions go through a packed buffer of red, green and blue bytes, top row first, and failures
 * come back as false or nothing.
 */
#include "platform/pixels/Png.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace pelto::platform {

bool writePng(const Surface& surface, const std::string& path) {
    if (surface.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes;
    bytes.reserve(surface.pixels().size() * 3);
    for (Color c : surface.pixels()) {
        bytes.push_back(static_cast<png_byte>(redOf(c)));
        bytes.push_back(static_cast<png_byte>(greenOf(c)));
        bytes.push_back(static_cast<png_byte>(blueOf(c)));
    }
    // Row stride 0 tells libpng that the rows are packed without padding, as the loop above lays
    // them out.
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::optional<Surface> readPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which sizes the buffer from it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    Surface surface(static_cast<int>(image.width), static_cast<int>(image.height));
    for (std::size_t i = 0; i < surface.pixels().size(); ++i) {
        // In an image 5 pixels wide, i = 7 is row 1, column 2, read from bytes 21..23.
        int y = static_cast<int>(i / image.width);
        int x = static_cast<int>(i % image.width);
        surface.row(y)[x] = rgb(bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2]);
    }
    return surface;
}

}  // namespace pelto::platform
