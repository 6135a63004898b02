#include "widgets/ScrollBar.h"

#include "platform/pixels/Draw.h"

#include <algorithm>

namespace pelto::widgets {

using platform::Color;
using platform::rectAt;

namespace {

constexpr Color kTrack = 0x202838;
constexpr Color kFace = 0x509EFF;
constexpr Color kBarEdge = 0x005A80;
constexpr Color kArrow = 0xE0FFFF;

// A small filled triangle pointing up or down inside `box`.
void drawArrow(platform::Surface& s, const platform::Rect& box, bool up) {
    int cx = (box.left + box.right) / 2;
    int h = box.height() / 4;
    int top = (box.top + box.bottom) / 2 - h / 2;
    for (int i = 0; i < h; ++i) {
        // Row i reaches i pixels to each side when pointing up; pointing down runs the same widths
        // backwards.
        int half = up ? i : h - 1 - i;
        platform::drawLine(s, cx - half, top + i, cx + half, top + i, kArrow);
    }
}

}  // namespace

ScrollBar::ScrollBar() { setCursor(platform::Cursor::Arrow); }

void ScrollBar::setRange(int minimum, int maximum) {
    min_ = minimum;
    // A maximum below the minimum becomes a range of one value, which also keeps the clamps'
    // bounds in order.
    max_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, min_, max_);
    draw();
}

void ScrollBar::setValue(int value) {
    value_ = std::clamp(value, min_, max_);
    draw();
}

platform::Rect ScrollBar::thumb() const {
    int track = trackBottom() - trackTop();
    int span = max_ - min_ + 1;
    // The thumb shrinks as the range grows, but never below the bar's width. With width 16, track
    // 200 and range 1..11, length is 200 / 11 = 18 and room 182; value 6 puts it 182 * 5 / 10 = 91
    // below the track's top.
    int length = std::max(width(), track / std::max(span, 1));
    int room = std::max(track - length, 0);
    int top = trackTop() + (span > 1 ? room * (value_ - min_) / (span - 1) : 0);
    return rectAt(0, top, width(), length);
}

void ScrollBar::change(int value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    draw();
    if (Change) Change(value_);
}

void ScrollBar::onMouseDown(const platform::MouseEvent& e) {
    if (e.y < trackTop()) {
        change(value_ - 1);
    } else if (e.y >= trackBottom()) {
        change(value_ + 1);
    } else if (platform::Rect t = thumb(); e.y < t.top) {
        change(value_ - page_);
    } else if (e.y >= t.bottom) {
        change(value_ + page_);
    } else {
        // Remembering where the thumb was gripped keeps it from jumping to the pointer on the
        // first move.
        dragOffset_ = e.y - t.top;
        captureMouse();
    }
}

void ScrollBar::onMouseMove(const platform::MouseEvent& e) {
    if (dragOffset_ < 0) return;
    platform::Rect t = thumb();
    int room = trackBottom() - trackTop() - t.height();
    if (room <= 0) return;
    int top = e.y - dragOffset_ - trackTop();
    // Inverts thumb(); adding room / 2 rounds to the nearest step. For range 1..11 and room 182,
    // top 105 gives (1050 + 91) / 182 = 6, so value 7. Positions past either end are clamped by
    // change().
    change(min_ + (top * (max_ - min_) + room / 2) / room);
}

void ScrollBar::onMouseUp(const platform::MouseEvent&) {
    if (dragOffset_ < 0) return;
    dragOffset_ = -1;
    releaseMouse();
}

void ScrollBar::draw() {
    platform::Surface& s = surface();
    if (s.empty()) return;
    platform::fillRect(s, s.bounds(), kTrack);
    for (bool up : {true, false}) {
        platform::Rect box = rectAt(0, up ? 0 : height() - width(), width(), width());
        platform::fillRect(s, box, kBarEdge);
        platform::frameRect(s, box, kFace);
        drawArrow(s, box, up);
    }
    platform::fillRect(s, thumb(), kFace);
    platform::frameRect(s, thumb(), kBarEdge);
    refresh();
}

}  // namespace pelto::widgets
