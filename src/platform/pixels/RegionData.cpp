/*
 * Turns rectangles into region bytes and back, and supplies the built-in balloon outline.
 * ShapeFromRegion takes the balloon through the full path: table rows to rectangles, to bytes, to
 * a region set on the surface. An unknown name travels the same way as an empty byte list, which
 * the decoder rejects.
 */
#include "platform/pixels/RegionData.h"

#include <algorithm>
#include <array>

namespace pelto::platform {
namespace {

// Eight 4-byte fields in the header, four in each rectangle.
constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kRectBytes = 16;
constexpr std::size_t kChunkRects = 1024;

// The field order differs from Rect's, so regionResource rearranges the values by name.
struct RowSpan {
    int top, bottom, left, right;
};

// The speech balloon over each desk: a rounded body 61 pixels high and a tail
// pointing down at x 82..94. Rows top..bottom (exclusive): x left..right.
constexpr std::array<RowSpan, 34> kFuki = {{
    {0, 1, 16, 105},
    {1, 2, 13, 108},
    {2, 3, 11, 110},
    {3, 4, 9, 111},
    {4, 5, 8, 113},
    {5, 6, 7, 114},
    {6, 7, 6, 115},
    {7, 8, 5, 116},
    {8, 9, 4, 116},
    {9, 11, 3, 117},
    {11, 13, 2, 118},
    {13, 15, 2, 119},
    {15, 48, 1, 119},
    {48, 50, 2, 118},
    {50, 51, 2, 117},
    {51, 52, 3, 117},
    {52, 53, 3, 116},
    {53, 54, 4, 116},
    {54, 55, 5, 115},
    {55, 56, 5, 114},
    {56, 57, 6, 113},
    {57, 58, 8, 111},
    {58, 59, 9, 110},
    {59, 60, 11, 108},
    {60, 61, 14, 105},
    {61, 62, 83, 94},
    {62, 63, 84, 93},
    {63, 65, 84, 92},
    {65, 66, 83, 91},
    {66, 67, 83, 90},
    {67, 68, 83, 89},
    {68, 69, 83, 88},
    {69, 70, 82, 87},
    {70, 72, 82, 86},
}};

// Keeps the low 32 bits, lowest byte first; negative coordinates go out in two's complement, so -2
// is FE FF FF FF and getInt restores it.
void putInt(std::vector<std::uint8_t>& out, std::int64_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The caller must make sure that four bytes are there from `at`.
std::int32_t getInt(std::span<const std::uint8_t> data, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::vector<std::uint8_t> encodeRegionData(std::span<const Rect> rects) {
    Rect box{};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        // The first rectangle starts the box; starting from the zero box would pull in the origin
        // and give the balloon a left edge of 0 instead of 1.
        box = i == 0 ? r
                     : Rect{std::min(box.left, r.left), std::min(box.top, r.top),
                            std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
    }
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + rects.size() * kRectBytes);
    putInt(out, kHeaderBytes);
    putInt(out, 1);
    putInt(out, static_cast<std::int64_t>(rects.size()));
    putInt(out, static_cast<std::int64_t>(rects.size() * kRectBytes));
    for (int v : {box.left, box.top, box.right, box.bottom}) putInt(out, v);
    for (const Rect& r : rects) {
        for (int v : {r.left, r.top, r.right, r.bottom}) putInt(out, v);
    }
    return out;
}

std::optional<Region> regionFromData(std::span<const std::uint8_t> data) {
    if (data.size() < kHeaderBytes) return std::nullopt;
    if (getInt(data, 0) != static_cast<std::int32_t>(kHeaderBytes) || getInt(data, 4) != 1) return std::nullopt;
    std::int32_t count = getInt(data, 8);
    // Dividing the available bytes avoids an overflow from multiplying an untested count. The
    // balloon's 576 bytes hold (576 - 32) / 16 = 34 rectangles. Extra bytes at the end are
    // accepted, and a count of 0 gives an empty region, not a failure.
    if (count < 0 || static_cast<std::size_t>(count) > (data.size() - kHeaderBytes) / kRectBytes) {
        return std::nullopt;
    }
    std::vector<Rect> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::size_t at = kHeaderBytes + static_cast<std::size_t>(i) * kRectBytes;
        rects.push_back({getInt(data, at), getInt(data, at + 4), getInt(data, at + 8), getInt(data, at + 12)});
    }
    Region region;
    // 2500 rectangles are taken as 1024, 1024 and 452. The grouping does not change the result,
    // because united rebuilds the bands from all rectangles so far.
    for (std::size_t start = 0; start < rects.size(); start += kChunkRects) {
        std::size_t n = std::min(kChunkRects, rects.size() - start);
        Region chunk = Region::fromRects(std::span<const Rect>(rects).subspan(start, n));
        region = start == 0 ? std::move(chunk) : region.united(chunk);
    }
    return region;
}

std::vector<std::uint8_t> regionResource(std::string_view name) {
    if (name != "FUKI") return {};
    std::vector<Rect> rects;
    for (const RowSpan& s : kFuki) rects.push_back({s.left, s.top, s.right, s.bottom});
    return encodeRegionData(rects);
}

std::optional<Region> ShapeFromRegion(Surface& surface, std::string_view name) {
    std::optional<Region> region = regionFromData(regionResource(name));
    // The outline is set only after decoding succeeds, so a failure does not touch the surface.
    if (region) surface.setOutline(*region);
    return region;
}

}  // namespace pelto::platform
