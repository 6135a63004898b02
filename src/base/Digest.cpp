/*
 * Folds each byte into a 64-bit hash and writes it as fixed-length text.
 */
#include "base/Digest.h"

#include <cstdint>

namespace pelto::base {

std::string digestOf(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the right, lowest four bits first: 0x1F ends in "1f" after fourteen zeros.
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
    return text;
}

}  // namespace pelto::base
