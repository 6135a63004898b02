#pragma once

#include "platform/screen/Control.h"
#include "widgets/GridTextEdit.h"
#include "widgets/PopupMenu.h"

#include <functional>
#include <string>
#include <vector>

namespace pelto::widgets {

// The grid's in-place drop-down list: a text box whose text can be typed or
// picked from the cell's choices. The arrow at its right (or F4) opens the
// choices below it; Up and Down step through them in the box. Keys go first
// to the grid through KeyPreview, as in the text editor.
class GridListEdit : public platform::Control {
public:
    static constexpr int kArrowWidth = 16;

    GridListEdit();

    std::function<bool(int key, bool down)> KeyPreview;
    // A choice was picked from the open list (the grid commits it).
    std::function<void()> Picked;

    void setFont(platform::Font* font);
    // Sizes the box to the font: the list editor keeps its own height.
    void place(int x, int y, int width);
    void setChoices(std::vector<std::string> choices) { choices_ = std::move(choices); }
    const std::vector<std::string>& choices() const { return choices_; }
    void setText(std::string text) { box_.setText(std::move(text)); }
    const std::string& text() const { return box_.text(); }
    GridTextEdit& box() { return box_; }
    PopupMenu& dropList() { return drop_; }

    void dropDown();
    void close();

    void onMouseDown(const platform::MouseEvent& e) override;

private:
    bool boxKey(int key, bool down);
    void step(int by);
    void drawArrow();

    GridTextEdit box_;
    PopupMenu drop_;
    std::vector<std::string> choices_;
    platform::Font* font_ = nullptr;
};

}  // namespace pelto::widgets
