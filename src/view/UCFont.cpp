/*
 * Draws captions one character at a time, with inline tags that change colours and effects midway.
 * A change of name, size or bold marks the font stale, and font() looks it up when text is next
 * measured or drawn. FontWrite aligns by the width without tags, then walks the caption, giving
 * tag bodies to runTag and other characters to drawCharacter, which paints sprites from the glyph
 * cache. Tags write the same fields as the effect setters, so an effect set by a tag outlasts the
 * call.
 */
#include "view/UCFont.h"

#include "platform/pixels/Draw.h"
#include "base/Report.h"
#include "platform/screen/Font.h"
#include "view/Markup.h"
#include "widgets/TextFit.h"

#include <algorithm>
#include <set>

namespace pelto::view {
namespace {

using platform::Surface;

// Effects wider than this come only from broken markup; they would make huge
// cells and draw nothing useful.
constexpr int kMaxEffect = 32;

// The static set lasts for the whole run, so a missing name is reported once however often it is
// asked for.
void reportMissingFont(const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(name).second) {
        base::report("no installed font for \"" + name + "\"; using a fallback");
    }
}

}  // namespace

UCFont::UCFont() {
    defaults_[0] = {platform::kBlack, platform::kWhite};
}

// Each name is tried at the current height and weight. When none of the three is found, the font
// selected before stays.
void UCFont::SetFontName(const std::string& wkStr) {
    for (const std::string& name : {wkStr, std::string("MS UI Gothic"), std::string("ＭＳ ゴシック")}) {
        if (platform::FontLibrary::get(name, fontHeight_, bold_)) {
            fontName_ = name;
            fontStale_ = true;
            return;
        }
        reportMissingFont(name);
    }
}

void UCFont::SetFontSize(double wkSize) {
    fontHeight_ = wkSize + 12;
    fontStale_ = true;
}

void UCFont::SetFontBold(bool wkBool) {
    bold_ = wkBool;
    fontStale_ = true;
}

void UCFont::SetDefaultColor(Color iDefaultColor1, Color iDefaultColor2, int Index) {
    defaults_[std::clamp(Index, 0, 15)] = {iDefaultColor1 & 0xFFFFFF, iDefaultColor2 & 0xFFFFFF};
}

void UCFont::SetFontStroke(int Stroke) {
    // Even a stroke of 0 ends simple mode, so a stroke tag after an N tag brings the layered
    // drawing back.
    stroke_ = std::clamp(Stroke, 0, kMaxEffect);
    simple_ = false;
}

void UCFont::SetFontShadow(int Shadow) {
    shadow_ = std::clamp(Shadow, 0, kMaxEffect);
    simple_ = false;
}

void UCFont::SetFontSolid(int Solid) {
    // Needs no upper limit, because drawCharacter only asks whether it is above zero.
    solid_ = std::max(0, Solid);
    simple_ = false;
}

void UCFont::SetFontSimple(bool Simple) { simple_ = Simple; }

platform::Font* UCFont::font() {
    if (fontStale_) {
        // A failed lookup leaves null and is not repeated until a setter marks the font stale
        // again.
        font_ = platform::FontLibrary::get(fontName_, fontHeight_, bold_);
        fontStale_ = false;
    }
    return font_;
}

std::string UCFont::GetTextNatural(std::string_view wkCaption) { return removeMarkup(wkCaption); }

int UCFont::GetTextWidth(std::string_view wkCaption) {
    platform::Font* f = font();
    return f ? f->textWidth(removeMarkup(wkCaption)) : 0;
}

void UCFont::SetPlainFont(const std::string& name, double size) {
    SetFontName(name);
    SetFontSize(size);
    SetFontBold(false);
    SetFontStroke(0);
    SetFontShadow(0);
    SetFontSolid(0);
}

double UCFont::FitFontSize(const std::vector<std::string>& lines, double size, double smallest, int width) {
    auto widest = [&] {
        int w = 0;
        for (const std::string& line : lines) w = std::max(w, GetTextWidth(line));
        return w;
    };
    SetFontSize(size);
    // From size 20 with smallest 18 this tries 20, 19.5, 19, 18.5 and 18, and keeps 18 even if a
    // line is still too wide. An empty list measures 0.
    while (size > smallest && widest() > width) {
        size -= 0.5;
        SetFontSize(size);
    }
    return size;
}

std::string UCFont::FitText(std::string_view text, int width) {
    platform::Font* f = font();
    return f ? widgets::fitText(*f, text, width) : std::string(text);
}

int UCFont::GetTextHeight(std::string_view /*wkCaption*/) {
    platform::Font* f = font();
    return f ? f->height() : 0;
}

Color UCFont::GetColorFFF(std::string_view wkStr) { return colorFromDigits(wkStr); }

Color UCFont::GetColorPlus(Color iDefaultColor1) {
    // 127 becomes 128 and 128 becomes 127, while 0 becomes 1 and 255 becomes 254, so no channel
    // can leave its range.
    auto step = [](int v) { return v < 128 ? v + 1 : v - 1; };
    return platform::rgb(step(platform::redOf(iDefaultColor1)), step(platform::greenOf(iDefaultColor1)),
                         step(platform::blueOf(iDefaultColor1)));
}

void UCFont::FillGrad(Surface& TgtHdc, int x, int y, int W, int H, Color Color1, Color Color2) {
    platform::fillGradient(TgtHdc, platform::rectAt(x, y, W, H), Color1, Color2);
}

void UCFont::FontWrite(Surface& TgtHdc, std::string_view wkCaption, int x, int y, int AllW, int AllH,
                       std::string_view AlignStrLCR) {
    platform::Font* f = font();
    if (!f) return;
    auto has = [&](char letter) { return AlignStrLCR.find(letter) != std::string_view::npos; };
    if (AllW > 0 && (has('C') || has('R'))) {
        int w = GetTextWidth(wkCaption);
        // With x = 10, AllW = 210 and w = 50, C gives 10 + 100 - 25 = 85 and R gives 10 + 210 - 50
        // = 170.
        if (has('C')) x = x + (AllW - x) / 2 - w / 2;
        if (has('R')) x = x + AllW - w;
    }
    if (AllH > 0 && (has('M') || has('V') || has('D'))) {
        int h = GetTextHeight(wkCaption);
        if (has('M') || has('V')) y = y + AllH / 2 - h / 2;
        if (has('D')) y = y + AllH - h;
    }
    top_ = defaults_[0][0];
    bottom_ = defaults_[0][1];

    bool inTag = false;
    std::string tag;
    for (char32_t c : platform::codePoints(wkCaption)) {
        // An opening brace inside a tag is ignored, and a tag that is never closed swallows the
        // rest of the caption without running.
        if (inTag) {
            if (c == U'}') {
                runTag(tag);
                inTag = false;
            } else if (c != U'{') {
                // Tag bodies only matter up to their third character; the
                // rest is a value of ASCII digits, so code points above 0x7F
                // simply do not match anything.
                tag.push_back(c < 0x80 ? static_cast<char>(c) : '\x7F');
            }
            continue;
        }
        if (c == U'{') {
            inTag = true;
            tag.clear();
            continue;
        }
        // No tag changes name, size or bold, so the font fetched at the start serves the whole
        // caption.
        drawCharacter(TgtHdc, *f, c, x, y);
        x += f->advance(c);
        // A call that reaches no character outside a tag leaves the value of the call before.
        lastX_ = x;
    }
}

void UCFont::runTag(std::string_view body) {
    // For {1&99F} the first character picks the action and 99F is its value. A body without & in
    // second place has no effect.
    if (body.size() < 2 || body[1] != '&') return;
    std::string_view value = body.substr(2);
    switch (body[0]) {
        case '1': top_ = colorFromDigits(value); break;
        case '2': bottom_ = colorFromDigits(value); break;
        case '3': top_ = bottom_ = colorFromDigits(value); break;
        case '0': {
            int n = leadingHex(value, 16);
            if (n <= 15) {
                top_ = defaults_[n][0];
                bottom_ = defaults_[n][1];
            }
            break;
        }
        case 'S': SetFontSolid(leadingHex(value, kMaxEffect)); break;
        case 'K': SetFontShadow(leadingHex(value, kMaxEffect)); break;
        case 'F': SetFontStroke(leadingHex(value, kMaxEffect)); break;
        case 'N':
            // Later S, K or F tags leave simple mode again through their setters.
            solid_ = shadow_ = stroke_ = 0;
            simple_ = true;
            break;
        default: break;
    }
}

void UCFont::drawCharacter(Surface& target, platform::Font& font, char32_t c, int x, int y) {
    // Outside simple mode, normal and full-width spaces paint nothing; FontWrite still advances
    // past them.
    if (simple_ || (c != U' ' && c != U'\u3000')) {
        GlyphStyle style{top_, bottom_, pen_, stroke_, solid_ > 0, shadow_, simple_};
        const StyledGlyph& glyph = styled_.get(font, c, style);
        platform::paintSprite(target, glyph.sprite, x + glyph.offsetX, y + glyph.offsetY);
    }
    // Set after painting and for spaces too, so the next outlined character gets this colour as
    // its outline.
    if (simple_) pen_ = top_;
}

}  // namespace pelto::view
