#pragma once

#include "platform/pixels/Surface.h"
#include "view/UCFont.h"

#include <string_view>

namespace pelto::view {

// The charts' words and numbers, written with the game's styled text
// renderer in one plain colour: a label's left end, middle or right end at
// x, its top at y.
enum class Align { Left, Centre, Right };

class ChartText {
public:
    ChartText(UCFont& font, platform::Surface& page) : font_(font), page_(page) {}

    // Font size as the renderer counts it: size s is s + 12 pixels high.
    void setSize(double size);
    // Writes the text; its width in pixels.
    int write(std::string_view text, double x, double y, Color color, Align align = Align::Left);
    int width(std::string_view text);
    int height();

private:
    UCFont& font_;
    platform::Surface& page_;
};

}  // namespace pelto::view
