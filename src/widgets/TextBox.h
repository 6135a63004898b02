#pragma once

#include "widgets/GridTextEdit.h"

#include <functional>
#include <string>

namespace pelto::platform {
class Screen;
}

namespace pelto::widgets {

// A one-line text box on a screen: the grid's text editor standing on its
// own, with typed text (Japanese through the input method), Backspace, a
// length limit, and a Change event for every change of its text. A press
// on it selects all of its text.
class TextBox : public GridTextEdit {
public:
    TextBox();

    // The text changed: typed, deleted or set by the program.
    std::function<void()> Change;

    void setText(std::string text);

    bool onKeyDown(int key) override;
    void onText(std::string_view text) override;
    void onMouseDown(const platform::MouseEvent& e) override;

private:
    void changedFrom(const std::string& before);
};

// Gives the box the keyboard focus and selects all of its text, so typing
// replaces it; without a box, the screen's focused control, when that is a
// text box. Anything else in focus is left alone.
void SelectAllText(platform::Screen& screen, GridTextEdit* box = nullptr);

}  // namespace pelto::widgets
