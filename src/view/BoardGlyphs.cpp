/*
 * Writes text and numbers by copying fixed-size cells out of picture strips. WriteBoard first
 * widens its text with toFullWidth, because the board strip holds full-width characters alone,
 * then looks each one up in kBoardGlyphs to find its cell. WriteCounter needs no lookup: a digit's
 * value is its row in the digit strip. Both overwrite whole cells, so what was under them is gone.
 */
#include "view/BoardGlyphs.h"

#include "base/Numbers.h"
#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Font.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

constexpr int kGlyphWidth = 30;
constexpr int kGlyphHeight = 48;
constexpr int kGlyphsPerRow = 26;
constexpr int kDigitWidth = 15;
constexpr int kDigitHeight = 20;
// The minus sign sits right below the 9, so it is addressed by row like a digit.
constexpr int kMinusCell = 10;

// Half-width katakana U+FF61..U+FF9F and their full-width forms, in order.
constexpr std::u32string_view kHalfKana = U"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
// Paired with kHalfKana by index: both strings must keep the same length and order.
constexpr std::u32string_view kFullKana = U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

// Appends one code point as UTF-8; U+FF11 (１) takes the three-byte branch and becomes EF BC 91.
void encode(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A voiced or semi-voiced mark joins the kana before it where a combined
// character exists (ｶﾞ → ガ, ﾊﾟ → パ).
bool joinMark(std::u32string& out, char32_t mark) {
    // With nothing before it the mark stands alone: on false the caller appends its full-width
    // form.
    if (out.empty()) return false;
    char32_t& last = out.back();
    bool voiced = mark == U'ﾞ';
    // ッ sits between チ and ツ, so the voiced pairs restart at ツ.
    bool canVoice = (last >= U'カ' && last <= U'チ' && (last - U'カ') % 2 == 0) ||
                    (last >= U'ツ' && last <= U'ト' && (last - U'ツ') % 2 == 0) ||
                    (last >= U'ハ' && last <= U'ホ' && (last - U'ハ') % 3 == 0) || last == U'ウ';
    // The ハ row runs in threes (ハ, バ, パ), so only every third character is plain; voicing adds 1
    // and half-voicing adds 2.
    bool canHalfVoice = last >= U'ハ' && last <= U'ホ' && (last - U'ハ') % 3 == 0;
    if (voiced && canVoice) {
        // ヴ does not follow ウ in Unicode as ガ follows カ, so it is named outright.
        last = last == U'ウ' ? U'ヴ' : last + 1;
        return true;
    }
    if (!voiced && canHalfVoice) {
        last += 2;
        return true;
    }
    return false;
}

}  // namespace

std::string toFullWidth(std::string_view text) {
    std::u32string wide;
    for (char32_t c : platform::codePoints(text)) {
        if (c == U' ') {
            wide.push_back(U'　');
        } else if (c > U' ' && c < 0x7F) {
            // Full-width forms keep ASCII order from U+FF01 on: '1' is 0x31 and becomes U+FF11.
            wide.push_back(c - 0x21 + 0xFF01);
        } else if (std::size_t k = kHalfKana.find(c); k != std::u32string_view::npos) {
            // The mark joins the last character already widened, so two half-width characters such
            // as ﾎﾞ end as one ボ and take a single board cell.
            if ((c == U'ﾞ' || c == U'ﾟ') && joinMark(wide, c)) continue;
            wide.push_back(kFullKana[k]);
        } else {
            wide.push_back(c);
        }
    }
    std::string out;
    for (char32_t c : wide) encode(out, c);
    return out;
}

void WriteBoard(const PictureStore& pictures, platform::Surface& TgtHdc, int x, int y, std::string_view wkKy) {
    static const std::u32string glyphs = platform::codePoints(kBoardGlyphs);
    const platform::Surface& strip = pictures["PicScore"];
    int cx = x;
    for (char32_t c : platform::codePoints(toFullWidth(wkKy))) {
        // Letters are matched ignoring case: the strip has no lower-case ones.
        if (c >= U'ａ' && c <= U'ｚ') c = c - U'ａ' + U'Ａ';
        std::size_t k = glyphs.find(c);
        if (k == std::u32string::npos) {
            platform::fillRect(TgtHdc, platform::rectAt(cx, y, kGlyphWidth, kGlyphHeight), platform::kBlack);
        } else {
            // 追 has index 26, so it is column 0 of row 1, cut from (0, 48); ボ at 29 is cut from
            // (90, 48).
            int col = static_cast<int>(k) % kGlyphsPerRow;
            int row = static_cast<int>(k) / kGlyphsPerRow;
            platform::copy(TgtHdc, cx, y, strip,
                           platform::rectAt(col * kGlyphWidth, row * kGlyphHeight, kGlyphWidth, kGlyphHeight));
        }
        cx += kGlyphWidth;
    }
}

void WriteCounter(const PictureStore& pictures, platform::Surface& TgtHdc, int x, int y, std::string_view text,
                  int keta) {
    const platform::Surface& digits = pictures["PicDigits"];
    long long v = base::readWholeNumber(text);
    std::vector<int> cells;
    if (v < 0) cells.push_back(kMinusCell);
    // The minus sign uses up one of the keta cells, but at least one is kept for digits: -5 with
    // keta 1 takes two cells.
    for (char d : base::zeroPadded(std::llabs(v), v < 0 ? std::max(keta - 1, 1) : keta)) cells.push_back(d - '0');
    for (std::size_t i = 0; i < cells.size(); ++i) {
        platform::copy(TgtHdc, x + kDigitWidth * static_cast<int>(i), y, digits,
                       platform::rectAt(0, kDigitHeight * cells[i], kDigitWidth, kDigitHeight));
    }
}

platform::Color GetKoukouColor(int index) {
    static constexpr platform::Color kColors[] = {0xFF6464, 0xFF64FF, 0x64FF64, 0x80FFFF, 0xFFFF80, 0xFFFFDC};
    // The limit 5 is the last index of kColors and must change with the table.
    if (index < 0 || index > 5) return platform::kBlack;
    return kColors[index];
}

}  // namespace pelto::view
