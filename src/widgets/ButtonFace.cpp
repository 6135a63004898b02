// How a UcButton draws itself: the frame fitted from its picture strip, the
// border-effect face, and the caption in a font fitted to a pixel height.

#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Font.h"
#include "widgets/UcButton.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace pelto::widgets {
namespace {

using platform::Rect;
using platform::rectAt;

// capAlign_ combines these bits, which have the values of the Win32 DrawText flags: 37 = 32 + 4 +
// 1 is a single line centred both ways.
constexpr int kCenter = 1;
constexpr int kRight = 2;
constexpr int kVCenter = 4;
constexpr int kBottom = 8;
constexpr int kSingleLine = 32;

// The caption font: gothic, or mincho where no gothic is installed; bold.
platform::Font* captionFontOfHeight(double pixels) {
    platform::Font* font = platform::FontLibrary::get("ＭＳ ゴシック", pixels, true);
    return font ? font : platform::FontLibrary::get("ＭＳ 明朝", pixels, true);
}

// Dropping the carriage return makes a CR LF pair count as one break. In single-line mode the
// break vanishes without a space, so "A", CR LF, "B" becomes "AB".
std::vector<std::string> captionLines(const std::string& caption, bool singleLine) {
    std::vector<std::string> lines(1);
    for (char c : caption) {
        if (c == '\r') continue;
        if (c == '\n') {
            if (!singleLine) lines.emplace_back();
            continue;
        }
        lines.back().push_back(c);
    }
    return lines;
}

}  // namespace

// Paints from back to front, so the order matters: the border effect fills the whole face and
// hides a picture frame beneath it. The caption font is not fitted here, so a new height or
// capSize_ shows in the caption only after fitCaptionFont has run.
void UcButton::iRefresh() {
    animation_.setEnabled(false);
    platform::fillRect(surface(), surface().bounds(), platform::kBlack);
    if (picture_) drawFrame();
    if (borderEffect_) drawBorderEffect();
    if (!caption_.empty()) drawCaption();
    // The animation was stopped at the top, so a redraw in any other state leaves it off.
    if (kazu_ == 11 && state_ == ButtonState::Hover) animation_.setEnabled(true);
    refresh();
}

int UcButton::captionTargetHeight() const {
    // A capSize_ of 0 means nine tenths of the button: height 40 gives 36, while height 8 gives 7,
    // which the minimum below raises to 10.
    int target = capSize_ == 0 ? static_cast<int>(std::lround(height() * 0.9)) : capSize_;
    return std::max(10, target);
}

void UcButton::fitCaptionFont() {
    // Start from the point size the height should have at 96 dpi and step a
    // point at a time until "あ" is exactly as high, giving up once the size
    // went both ways three times.
    const int target = captionTargetHeight();
    // A target of 36 pixels starts at 27 points, and 27 / 0.75 asks for 36 pixels again.
    double points = std::max(8.0, target * 0.75);
    int ups = 0;
    int downs = 0;
    captionFont_ = nullptr;
    for (int tries = 0; tries < 64 && points >= 1; ++tries) {
        captionFont_ = captionFontOfHeight(points / 0.75);
        if (!captionFont_) return;
        int measured = captionFont_->height();
        // If 27 points measures 37 and 26 measures 35 for a target of 36, the size swings between
        // them and the seventh try stops at 37. Without this count it would swing until the limit
        // of 64 tries.
        if (measured == target || (ups >= 3 && downs >= 3)) return;
        if (measured > target) {
            points -= 1;
            ++downs;
        } else {
            points += 1;
            ++ups;
        }
    }
}

int UcButton::captionHeight() const { return captionFont_ ? captionFont_->height() : 0; }

void UcButton::drawFrame() {
    const int k = currentFrame();
    // Frames lie side by side when muki_ is 0 and are stacked otherwise; with frameLeft_ 0 and
    // frameW_ 50, frame 2 starts at x = 100.
    const Rect frame = muki_ == 0 ? rectAt(frameLeft_ + k * frameW_, frameTop_, frameW_, frameH_)
                                  : rectAt(frameLeft_, frameTop_ + k * frameH_, frameW_, frameH_);
    platform::Surface& s = surface();
    const int w = width();
    const int h = height();
    // A negative hokan_ stands for a border of 2 pixels, and 0 turns the border off, so the whole
    // frame is stretched at once.
    const int b = hokan_ < 0 ? 2 : hokan_;
    if (b == 0) {
        platform::stretchCopy(s, s.bounds(), *picture_, frame);
        return;
    }
    // Corners as they are, edges stretched along their length, the middle
    // stretched both ways.
    const int fl = frame.left, ft = frame.top, fr = frame.right, fb = frame.bottom;
    platform::copy(s, 0, 0, *picture_, {fl, ft, fl + b, ft + b});
    platform::copy(s, w - b, 0, *picture_, {fr - b, ft, fr, ft + b});
    platform::copy(s, 0, h - b, *picture_, {fl, fb - b, fl + b, fb});
    platform::copy(s, w - b, h - b, *picture_, {fr - b, fb - b, fr, fb});
    platform::stretchCopy(s, {b, 0, w - b, b}, *picture_, {fl + b, ft, fr - b, ft + b});
    platform::stretchCopy(s, {b, h - b, w - b, h}, *picture_, {fl + b, fb - b, fr - b, fb});
    platform::stretchCopy(s, {0, b, b, h - b}, *picture_, {fl, ft + b, fl + b, fb - b});
    platform::stretchCopy(s, {w - b, b, w, h - b}, *picture_, {fr - b, ft + b, fr, fb - b});
    // For a button 100 wide, a frame 30 wide and b = 2, 26 source columns fill 96, while the
    // borders keep their 2 pixels.
    platform::stretchCopy(s, {b, b, w - b, h - b}, *picture_, {fl + b, ft + b, fr - b, fb - b});
}

void UcButton::drawBorderEffect() {
    // A disabled button ignores state_ and shares the fill and edges of the last case in each
    // choice below. There the top and left edges are darker than the bottom and right ones, which
    // makes the face look sunken.
    const ButtonState s = enabled() ? state_ : ButtonState::Disabled;
    Color fill = s == ButtonState::Normal ? backUp_ : s == ButtonState::Hover ? backMove_ : backDown_;
    Color light = s == ButtonState::Normal ? 0xF0F0F0 : s == ButtonState::Hover ? 0xFFFFFF : 0x282828;
    Color dark = s == ButtonState::Normal || s == ButtonState::Hover ? 0x282828 : 0x464646;
    platform::Surface& face = surface();
    const int w = width();
    const int h = height();
    platform::fillRect(face, face.bounds(), fill);
    platform::drawLine(face, 0, 0, w - 1, 0, light);
    platform::drawLine(face, 0, 0, 0, h - 1, light);
    // The dark lines come last, so the top-right and bottom-left corners end up dark.
    platform::drawLine(face, 0, h - 1, w - 1, h - 1, dark);
    platform::drawLine(face, w - 1, 0, w - 1, h - 1, dark);
}

void UcButton::drawCaption() {
    if (!captionFont_) return;
    platform::Font& font = *captionFont_;
    const bool singleLine = (capAlign_ & kSingleLine) != 0;
    const std::vector<std::string> lines = captionLines(caption_, singleLine);
    const Rect box{0, 2, width(), height()};
    const int lineHeight = font.height();
    int y = box.top;
    // With height 40 and a line of 20, centring gives 2 + (38 - 20) / 2 = 11. The bottom flag is
    // tested later and wins over centring; several lines start at the top whatever these flags
    // say.
    if (singleLine && (capAlign_ & kVCenter) != 0) y = box.top + (box.height() - lineHeight) / 2;
    if (singleLine && (capAlign_ & kBottom) != 0) y = box.bottom - lineHeight;
    for (const std::string& line : lines) {
        int lineWidth = font.textWidth(line);
        int x = box.left;
        // Each line is placed by its own width. One of 120 pixels centred on a button 100 wide
        // starts at -10, so it overhangs both sides equally. The right flag wins if both are set.
        if ((capAlign_ & kCenter) != 0) x = box.left + (box.width() - lineWidth) / 2;
        if ((capAlign_ & kRight) != 0) x = box.right - lineWidth;
        platform::drawText(surface(), font, line, x, y, captionColor());
        y += lineHeight;
    }
}

}  // namespace pelto::widgets
