#include "base/Encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <random>
#include <vector>

namespace pelto::base {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

// iconv over the whole input at once, each byte it cannot convert replaced
// (or the conversion failed without a replacement): what the game's
// conversions must give, however they split their work.
std::optional<std::string> wholeIconv(const char* to, const char* from, std::string input,
                                      std::optional<std::string> replacement) {
    iconv_t cd = iconv_open(to, from);
    std::string output;
    char* in = input.data();
    std::size_t inLeft = input.size();
    bool failed = false;
    while (inLeft > 0 && !failed) {
        char buffer[256];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        int error = errno;
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
        failed = !replacement;
        if (replacement) {
            output += *replacement;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    if (failed) return std::nullopt;
    return output;
}

TEST(Encoding, Cp932RoundTripKeepsTheCharactersShiftJisWouldBreak) {
    struct Case { const char* text; const char* bytes; };
    for (Case c : {Case{"～", "\x81\x60"},
                   {"－", "\x81\x7C"},
                   {"①", "\x87\x40"},
                   {"Pelto-Dat\\a.ini", "Pelto-Dat\\a.ini"},  // a backslash, not a yen sign
                   {"ﾒﾆｭｰへ戻る", "\xD2\xC6\xAD\xB0\x82\xD6\x96\xDF\x82\xE9"},
                   {"髙橋", "\xFB\xFC\x8B\xB4"},
                   {"[DATA]\r\nクラス=さくら組\r\n",
                    "[DATA]\r\n\x83N\x83\x89\x83X=\x82\xB3\x82\xAD\x82\xE7\x91g\r\n"}}) {
        EncodedText encoded = encodeText(c.text, TextEncoding::Cp932);
        EXPECT_EQ(encoded.encoding, TextEncoding::Cp932) << c.text;
        EXPECT_EQ(encoded.bytes, c.bytes) << c.text;
        DecodedText decoded = decodeText(encoded.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.encoding, TextEncoding::Cp932) << c.text;
    }
}

TEST(Encoding, TextCp932CannotHoldIsStoredAsUtf8WithBomNeverAsQuestionMarks) {
    // ¥ and 〜 do convert, but come back as "\" and "～": not the player's text.
    // "蜿｣" converts, but its CP932 bytes are the UTF-8 of "口" and would read
    // back as that (found by the INI fuzz target).
    for (const char* text : {"名前=😀", "𠮷田", "値段=¥100", "〜", "a\r\n名前=ハナコ①😀", "n蜿｣"}) {
        EncodedText encoded = encodeText(text, TextEncoding::Cp932);
        EXPECT_EQ(encoded.encoding, TextEncoding::Utf8Bom) << text;
        EXPECT_EQ(encoded.bytes, kBom + text);
        DecodedText decoded = decodeText(encoded.bytes);
        EXPECT_EQ(decoded.text, text);
        EXPECT_EQ(decoded.encoding, TextEncoding::Utf8Bom) << text;
    }
}

TEST(Encoding, WritingKeepsAUtf8FileUtf8) {
    EXPECT_EQ(encodeText("名前=😀", TextEncoding::Utf8).bytes, "名前=😀");
    EXPECT_EQ(encodeText("名前=😀", TextEncoding::Utf8).encoding, TextEncoding::Utf8);
    EXPECT_EQ(encodeText("名前", TextEncoding::Utf8Bom).bytes, kBom + "名前");
}

TEST(Encoding, DetectsHowAFileWasStored) {
    struct Case { std::string bytes; std::string text; TextEncoding encoding; };
    for (const Case& c : {Case{"WAIT=1\r\n", "WAIT=1\r\n", TextEncoding::Cp932},
                          {"名前=タロウ", "名前=タロウ", TextEncoding::Utf8},
                          {kBom + "名前=タロウ", "名前=タロウ", TextEncoding::Utf8Bom},
                          {kBom + "abc", "abc", TextEncoding::Utf8Bom},
                          {"\x96\xBC\x91O=\x83^\x83\x8D\x83" "E", "名前=タロウ", TextEncoding::Cp932},
                          {"\xEE\xE0", "髙", TextEncoding::Cp932},  // the NEC code of 髙 reads too
                          // An overlong UTF-8 form is not UTF-8: two half-width kana.
                          {"\xC0\xAF", "ﾀｯ", TextEncoding::Cp932},
                          {"", "", TextEncoding::Cp932}}) {
        DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.text;
    }
}

TEST(Encoding, UndecodableBytesBecomeReplacementCharactersAndTheRestIsRead) {
    struct Case { std::string bytes; std::string text; };
    for (const Case& c : {Case{"A\x80" "B", "A\uFFFD" "B"},
                          {"\x81 =1", "\uFFFD =1"},  // a lead byte without its second byte
                          {"\x82\xA0\xFF\x82\xA2", "あ\uFFFDい"},
                          {"end\x82", "end\uFFFD"},  // cut off at the end of the file
                          {kBom + "a\xFF" "b", "a\uFFFD" "b"}}) {
        EXPECT_EQ(decodeText(c.bytes).text, c.text);
    }
}

TEST(Encoding, ConvertsLikeIconvOverTheWholeText) {
    // Pieces whose seams matter: ASCII, a backslash and a tilde, a lead byte
    // whose second byte is ASCII (ソ is 83 5C), kana, NEC codes, bytes that
    // start no character and a lead byte left without its second byte.
    const std::vector<std::string> pieces = {"a", "\\", "~", "=", "\r\n", "\x83\x5C", "\x82\xA0", "\xB1",
                                             "\x87\x40", "\xEE\xE0", "\xFF", "\x80", "\xA0", "\x81", "\x83"};
    std::mt19937 generator(7);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, 12);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        for (std::size_t n = length(generator); n > 0; --n) bytes += pieces[piece(generator)];
        std::string text = cp932ToUtf8(bytes);
        ASSERT_EQ(text, wholeIconv("UTF-8", "CP932", bytes, "\uFFFD")) << bytes;
        std::optional<std::string> whole = wholeIconv("CP932", "UTF-8", text, std::nullopt);
        if (whole && wholeIconv("UTF-8", "CP932", *whole, "\uFFFD") != text) whole.reset();
        ASSERT_EQ(utf8ToCp932(text), whole) << text;
    }
}

TEST(Encoding, CutsToEncodedBytesOnlyBetweenCharacters) {
    struct Case { const char* text; std::size_t maxBytes; TextEncoding encoding; const char* cut; };
    for (Case c : {Case{"abc", 2, TextEncoding::Cp932, "ab"},
                   {"aあ", 2, TextEncoding::Cp932, "a"},
                   {"aあ", 3, TextEncoding::Cp932, "aあ"},
                   {"ｱｲｳ", 2, TextEncoding::Cp932, "ｱｲ"},  // half-width kana take one byte
                   {"a\uFFFD" "b", 2, TextEncoding::Cp932, "a\uFFFD"},
                   {"aあ", 3, TextEncoding::Utf8, "a"},
                   {"aあ", 4, TextEncoding::Utf8Bom, "aあ"},
                   {"a😀", 4, TextEncoding::Utf8, "a"},
                   {"", 0, TextEncoding::Cp932, ""}}) {
        EXPECT_EQ(cutToEncodedBytes(c.text, c.maxBytes, c.encoding), c.cut) << c.text << " " << c.maxBytes;
    }
}

}  // namespace
}  // namespace pelto::base
