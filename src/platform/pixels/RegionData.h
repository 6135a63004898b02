#pragma once

#include "platform/pixels/Region.h"
#include "platform/pixels/Surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pelto::platform {

// Outlines are stored as region data: a 32-byte header (header size 32,
// type 1, rectangle count n, 16·n bytes of rectangles, bounding rectangle)
// followed by n rectangles of left, top, right, bottom, every field a 32-bit
// little-endian integer.
std::vector<std::uint8_t> encodeRegionData(std::span<const Rect> rects);

// Builds the region, taking the rectangles in chunks of at most 1024 joined
// together. Empty when the bytes are not well-formed region data (short,
// another header size or type, a count the bytes do not hold).
std::optional<Region> regionFromData(std::span<const std::uint8_t> data);

// The outlines built into the program, by resource name ("FUKI", the speech
// balloon); empty for an unknown name.
std::vector<std::uint8_t> regionResource(std::string_view name);

// Gives the surface the outline of the built-in region `name` and returns it;
// an unknown name leaves the surface rectangular and returns nothing.
std::optional<Region> ShapeFromRegion(Surface& surface, std::string_view name);

}  // namespace pelto::platform
