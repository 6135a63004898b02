#include "widgets/TextFit.h"

#include "platform/screen/Font.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pelto::widgets {
namespace {

// A font whose widths are easy to add up: a Latin letter 5 pixels, "…" 8,
// every other character 12.
class EvenFace : public platform::FontFace {
public:
    int height() const override { return 12; }
    int advance(char32_t c) override { return c < 0x80 ? 5 : c == U'…' ? 8 : 12; }
    platform::Glyph render(char32_t, int) override { return {}; }
};

struct FitCase {
    std::string text;
    int width;
    std::string shown;
};

TEST(FitText, KeepsWhatFitsAndEndsWhatIsCutInAnEllipsisThatFits) {
    platform::Font font(std::make_unique<EvenFace>());
    const FitCase cases[] = {
        {"", 0, ""},
        {"おしゃべり", 60, "おしゃべり"},      // exactly as wide as the room
        {"おしゃべり", 59, "おしゃべ…"},       // 48 + 8
        {"おしゃべり", 55, "おしゃ…"},         // 48 + 8 would be 56
        {"貧乏ゆすり", 44, "貧乏ゆ…"},
        {"abc貧乏", 30, "abc…"},
        {"ab", 9, "…"},                        // "a…" would be 13
        {"貧", 11, "…"},                       // one character wider than the room
        {"貧", 7, ""},                         // not even "…" fits
        {"…", 8, "…"},
    };
    for (const FitCase& c : cases) {
        const std::string shown = fitText(font, c.text, c.width);
        EXPECT_EQ(shown, c.shown) << c.text << " in " << c.width;
        EXPECT_LE(font.textWidth(shown), c.width) << c.text << " in " << c.width;
    }
}

}  // namespace
}  // namespace pelto::widgets
