#pragma once

#include "widgets/GridTextEdit.h"

#include <functional>

namespace pelto::platform {
class Screen;
}

namespace pelto::widgets {

// A one-line text box on a screen: the grid's text editor standing on its
// own, with a length limit and a Change event for every change of its text.
class TextBox : public GridTextEdit {
public:
    // The text changed: typed, erased, cut, pasted or set by the program.
    std::function<void()> Change;

protected:
    void textChanged() override {
        if (Change) Change();
    }
};

// Gives the box the keyboard focus and selects all of its text, so typing
// replaces it; without a box, the screen's focused control, when that is a
// text box. Anything else in focus is left alone.
void SelectAllText(platform::Screen& screen, GridTextEdit* box = nullptr);

}  // namespace pelto::widgets
