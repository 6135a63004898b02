#pragma once

#include "platform/pixels/Rect.h"
#include "platform/screen/Control.h"
#include "view/ViewContext.h"
#include "widgets/UcButton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelto::view {

// A small question that pops up beside the pointer, in the look of the
// game's menus: a title over one line per choice, on a piece of the
// classroom's menu panel. A click on a line puts it away and reports the
// line; a press anywhere outside it puts it away and acts where it lands,
// as the menus of a desktop do (the screen's pop-up rule).
class ChoicePopup : public platform::Control {
public:
    ChoicePopup(ViewContext& context, std::string title, const std::vector<std::string>& choices, int width);

    // Called with the index of the line clicked, after the popup is put away.
    std::function<void(int index)> Picked;

    void setChoiceEnabled(int k, bool on);
    bool choiceEnabled(int k) const;
    int count() const { return static_cast<int>(lines_.size()); }
    widgets::UcButton& choice(int k) { return *lines_[static_cast<std::size_t>(k)]; }

    // Shows the popup on the screen beside the pointer at x, clear of the
    // row `clear` it points at (client pixels) so that row stays readable:
    // below it, or above it when there is no room below.
    void popupBeside(int x, const platform::Rect& clear);
    void close();

private:
    void drawPanel();

    ViewContext& context_;
    std::string title_;
    std::vector<std::unique_ptr<widgets::UcButton>> lines_;
};

}  // namespace pelto::view
