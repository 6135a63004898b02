#pragma once

#include "platform/screen/Control.h"

#include <functional>

namespace pelto::widgets {

// A vertical scroll bar: an arrow box at each end and a thumb on the track
// between them. The arrows step by one, a press on the track beside the
// thumb steps by a page, and the thumb can be dragged. Every change of the
// value is reported through Change.
class ScrollBar : public platform::Control {
public:
    ScrollBar();

    std::function<void(int value)> Change;

    void setRange(int minimum, int maximum);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return value_; }
    // Sets the value (held within the range) without reporting it.
    void setValue(int value);
    void setPageStep(int lines) { page_ = lines > 0 ? lines : 1; }

    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseMove(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;

private:
    platform::Rect thumb() const;
    int trackTop() const { return width(); }
    int trackBottom() const { return height() - width(); }
    void change(int value);
    void draw();

    int min_ = 1;
    int max_ = 1;
    int value_ = 1;
    int page_ = 1;
    int dragOffset_ = -1;  // pointer's distance from the thumb's top while dragging
};

}  // namespace pelto::widgets
