#pragma once

#include "platform/pixels/Surface.h"
#include "view/StyledGlyphs.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::platform {
class Font;
}

namespace pelto::view {

using platform::Color;

// The styled text renderer of the main window: draws a text character by
// character, each glyph filled with a vertical gradient over its own cell,
// optionally outlined, embossed or shadowed, or plain in one colour. Markup
// in the text ("{1&99F}", "{F&2}", ...) changes colours and effects midway.
// Font, size, bold, default colours and effects persist between calls, so
// every caller sets what it relies on; the colours of a call start again
// from default pair 0.
class UCFont {
public:
    UCFont();

    // Selects the font by a screen font name; if no installed font stands
    // for it, "MS UI Gothic" is tried, then "ＭＳ ゴシック".
    void SetFontName(const std::string& wkStr);
    // Size s means a font s + 12 pixels high.
    void SetFontSize(double wkSize = 20);
    void SetFontBold(bool wkBool);
    // Stores default pair Index (top and bottom colour); above 14 stores 15.
    void SetDefaultColor(Color iDefaultColor1, Color iDefaultColor2, int Index = 0);
    void SetFontStroke(int Stroke);
    void SetFontShadow(int Shadow);
    void SetFontSolid(int Solid);
    void SetFontSimple(bool Simple);
    // A plain gradient text in this font and size: not bold, and no stroke,
    // shadow or emboss left on by an earlier caller's markup.
    void SetPlainFont(const std::string& name, double size);

    // Draws the text with its cells' top-left from (x, y). With AllW > 0,
    // AlignStrLCR holding "C" moves x to x + (AllW - x) / 2 - w / 2 (so
    // centres in x..AllW), holding "R" adds AllW - w; with AllH > 0, "M" or
    // "V" adds AllH / 2 - h / 2, "D" adds AllH - h (w, h: the measured text).
    void FontWrite(platform::Surface& TgtHdc, std::string_view wkCaption, int x, int y, int AllW = 0,
                   int AllH = 0, std::string_view AlignStrLCR = "");

    // The x just after the last character drawn.
    int GetLastX() const { return lastX_; }
    static std::string GetTextNatural(std::string_view wkCaption);
    // Size of the text without markup in the current font.
    int GetTextWidth(std::string_view wkCaption);
    int GetTextHeight(std::string_view wkCaption);
    // Sets the largest size from `size` down, in half steps and not below
    // `smallest`, at which every line is at most `width` pixels wide, and
    // returns it: a text keeps its size where it fits and shrinks only where
    // it would run over its box.
    double FitFontSize(const std::vector<std::string>& lines, double size, double smallest, int width);
    // The text (without markup) fitted to `width` pixels in the current
    // font: whole where it fits, else cut and ending in "…".
    std::string FitText(std::string_view text, int width);
    static Color GetColorFFF(std::string_view wkStr);
    // Each channel one step towards the middle: below 128 up, else down.
    static Color GetColorPlus(Color iDefaultColor1);
    // A vertical gradient from Color1 on the top row to Color2 on the last.
    static void FillGrad(platform::Surface& TgtHdc, int x, int y, int W, int H, Color Color1, Color Color2);

    const std::string& fontName() const { return fontName_; }
    double fontHeight() const { return fontHeight_; }
    int stroke() const { return stroke_; }
    int shadow() const { return shadow_; }
    int solid() const { return solid_; }
    bool simple() const { return simple_; }

private:
    platform::Font* font();
    void runTag(std::string_view body);
    void drawCharacter(platform::Surface& target, platform::Font& font, char32_t c, int x, int y);

    std::string fontName_ = "ＭＳ Ｐゴシック";
    double fontHeight_ = 32;
    bool bold_ = false;
    platform::Font* font_ = nullptr;
    bool fontStale_ = true;
    StyledGlyphs styled_;

    std::array<std::array<Color, 2>, 16> defaults_{};
    Color top_ = platform::kBlack;
    Color bottom_ = platform::kWhite;
    // The outline's colour: black until a character is drawn in simple mode,
    // then that character's colour.
    Color pen_ = platform::kBlack;
    int stroke_ = 0;
    int shadow_ = 0;
    int solid_ = 0;
    bool simple_ = false;
    int lastX_ = 0;
};

}  // namespace pelto::view
