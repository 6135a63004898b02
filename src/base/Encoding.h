#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelto::base {

// How a text file is stored on disk. The game's files are Shift_JIS (code page
// 932); a player may also edit them in a Linux editor that saves UTF-8.
enum class TextEncoding { Cp932, Utf8, Utf8Bom };

struct DecodedText {
    std::string text;  // UTF-8
    TextEncoding encoding = TextEncoding::Cp932;
};

struct EncodedText {
    std::string bytes;
    TextEncoding encoding = TextEncoding::Cp932;
};

// Reads file bytes into UTF-8 text and tells how they were stored:
// - a UTF-8 byte order mark gives Utf8Bom (a broken sequence after it becomes
//   U+FFFD, one per byte);
// - bytes that are valid UTF-8 and hold at least one non-ASCII byte give Utf8;
// - anything else is CP932. A byte CP932 cannot decode becomes U+FFFD and the
//   rest of the text is still read.
// Plain ASCII reads the same in every encoding and counts as CP932.
DecodedText decodeText(std::string_view bytes);

// The bytes that store `text` in `preferred`. CP932 is used only when every
// character survives the trip there and back unchanged; otherwise (an emoji,
// 𠮷, ¥ which CP932 would turn into a backslash, 〜 which it would turn into
// ～) the whole text is stored as UTF-8 with a byte order mark, and the result
// says so; so is a text whose CP932 bytes would read back as UTF-8. Nothing is
// ever replaced by "?".
EncodedText encodeText(std::string_view text, TextEncoding preferred);

// The text with every byte that is not part of a valid UTF-8 character
// replaced by U+FFFD, so it can be stored in any encoding and reads back as
// it was.
std::string repairUtf8(std::string_view text);

// CP932 bytes to UTF-8; each undecodable byte becomes U+FFFD.
std::string cp932ToUtf8(std::string_view bytes);

// UTF-8 to CP932, or nothing when some character does not come back unchanged.
std::optional<std::string> utf8ToCp932(std::string_view text);

// The longest run of whole characters from the start of `text` that takes at
// most `maxBytes` bytes when stored in `encoding`. In CP932 ASCII and the
// half-width katakana take one byte, every other character two; a U+FFFD
// stands for the one undecodable byte it replaced.
std::string cutToEncodedBytes(std::string_view text, std::size_t maxBytes, TextEncoding encoding);

}  // namespace pelto::base
