#include "base/Encoding.h"
#include "base/Report.h"

#include <cerrno>
#include <iconv.h>

namespace pelto::base {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at `at` (no overlong forms, no
// surrogates, nothing above U+10FFFF) with its code point, or 0.
std::size_t decodeAt(std::string_view s, std::size_t at, char32_t& codePoint) {
    unsigned char lead = static_cast<unsigned char>(s[at]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    if (length == 0) return 0;
    codePoint = lead & (0x7F >> length);
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // below: an overlong form
    if (at + length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(s[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

bool isUtf8WithNonAscii(std::string_view s) {
    bool nonAscii = false;
    char32_t codePoint;
    for (std::size_t at = 0; at < s.size();) {
        std::size_t length = decodeAt(s, at, codePoint);
        if (length == 0) return false;
        nonAscii = nonAscii || length > 1;
        at += length;
    }
    return nonAscii;
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (!ok()) report(std::string("no ") + from + " to " + to + " text conversion");
    }
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input onto the end of `output`. Where a byte cannot
    // be converted, `replacement` stands in for it and conversion goes on;
    // without a replacement the conversion fails. iconv never writes to its
    // input, whatever its signature says.
    bool run(std::string_view input, std::optional<std::string_view> replacement, std::string& output) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            std::size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
            int error = errno;
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // EILSEQ (a byte that starts no character) or EINVAL (the input
            // ends inside a character): skip that one byte.
            if (!replacement) return false;
            output += *replacement;
            ++in;
            --inLeft;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return true;
    }

private:
    iconv_t cd_;
};

bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// A CP932 byte that starts a character of two bytes.
bool isCp932LeadByte(char byte) {
    unsigned char b = static_cast<unsigned char>(byte);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// ASCII is the same bytes in CP932 and in UTF-8, and the game's files are
// mostly ASCII, so only the runs of other characters go through iconv, which
// is slow. `runEnd(input, at)` is where the run starting at `at` ends, never
// inside a character. The result is what converting the whole input at once
// gives.
template <typename RunEnd>
std::optional<std::string> convertRuns(Converter& converter, std::string_view input,
                                       std::optional<std::string_view> replacement, RunEnd runEnd) {
    if (!converter.ok()) return std::nullopt;
    std::string output;
    output.reserve(input.size() + input.size() / 2);
    for (std::size_t at = 0; at < input.size();) {
        std::size_t end = at;
        if (isAscii(input[at])) {
            while (end < input.size() && isAscii(input[end])) ++end;
            output.append(input.substr(at, end - at));
        } else {
            end = runEnd(input, at);
            if (!converter.run(input.substr(at, end - at), replacement, output)) return std::nullopt;
        }
        at = end;
    }
    return output;
}

// Opening a conversion costs more than converting a line, and the game
// converts whole files often (a save point writes and checks one): each
// thread keeps one converter of each way.
Converter& cp932Decoder() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

Converter& cp932Encoder() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

}  // namespace

std::string cp932ToUtf8(std::string_view bytes) {
    // A lead byte's second byte may be ASCII (ソ is 83 5C), so that byte goes
    // with the run. Which byte leads is for iconv to say (after a byte it
    // skips, a second byte may lead), so any byte of a lead's value counts.
    auto runEnd = [](std::string_view s, std::size_t at) {
        while (at < s.size() && !isAscii(s[at])) ++at;
        return at < s.size() && isCp932LeadByte(s[at - 1]) ? at + 1 : at;
    };
    // Without the converter (a C library lacking CP932) ASCII still reads.
    if (std::optional<std::string> text = convertRuns(cp932Decoder(), bytes, kReplacement, runEnd)) {
        return std::move(*text);
    }
    return repairUtf8(bytes);
}

std::optional<std::string> utf8ToCp932(std::string_view text) {
    // A UTF-8 character's later bytes are never ASCII.
    auto runEnd = [](std::string_view s, std::size_t at) {
        while (at < s.size() && !isAscii(s[at])) ++at;
        return at;
    };
    std::optional<std::string> bytes = convertRuns(cp932Encoder(), text, std::nullopt, runEnd);
    // iconv maps some characters one way only (¥ to a backslash, 〜 to ～):
    // only an exact round trip counts as representable.
    if (!bytes || cp932ToUtf8(*bytes) != text) return std::nullopt;
    return bytes;
}

DecodedText decodeText(std::string_view bytes) {
    if (bytes.starts_with(kBom)) return {repairUtf8(bytes.substr(kBom.size())), TextEncoding::Utf8Bom};
    if (isUtf8WithNonAscii(bytes)) return {std::string(bytes), TextEncoding::Utf8};
    return {cp932ToUtf8(bytes), TextEncoding::Cp932};
}

EncodedText encodeText(std::string_view text, TextEncoding preferred) {
    switch (preferred) {
    case TextEncoding::Cp932:
        // Some CP932 texts are also valid UTF-8 ("蜿｣" is the bytes of "口"):
        // such a file would be read back as UTF-8, so it is stored as UTF-8
        // with a byte order mark instead.
        if (std::optional<std::string> bytes = utf8ToCp932(text); bytes && !isUtf8WithNonAscii(*bytes)) {
            return {std::move(*bytes), TextEncoding::Cp932};
        }
        break;
    case TextEncoding::Utf8:
        return {std::string(text), TextEncoding::Utf8};
    case TextEncoding::Utf8Bom:
        break;
    }
    return {std::string(kBom) + std::string(text), TextEncoding::Utf8Bom};
}

std::string cutToEncodedBytes(std::string_view text, std::size_t maxBytes, TextEncoding encoding) {
    std::size_t used = 0;
    std::size_t at = 0;
    char32_t codePoint = 0;
    while (at < text.size()) {
        std::size_t length = decodeAt(text, at, codePoint);
        std::size_t stored = length;
        if (length == 0) {
            stored = length = 1;  // a stray byte stays one byte
        } else if (encoding == TextEncoding::Cp932 && length > 1) {
            bool halfWidthKana = codePoint >= 0xFF61 && codePoint <= 0xFF9F;
            stored = halfWidthKana || codePoint == 0xFFFD ? 1 : 2;
        }
        if (used + stored > maxBytes) break;
        used += stored;
        at += length;
    }
    return std::string(text.substr(0, at));
}

std::string repairUtf8(std::string_view s) {
    std::string text;
    text.reserve(s.size());
    char32_t codePoint;
    for (std::size_t at = 0; at < s.size();) {
        std::size_t length = decodeAt(s, at, codePoint);
        if (length == 0) {
            text += kReplacement;
            ++at;
        } else {
            text += s.substr(at, length);
            at += length;
        }
    }
    return text;
}

}  // namespace pelto::base
