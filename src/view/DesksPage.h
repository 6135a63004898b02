#pragma once

#include "platform/screen/Control.h"
#include "view/ViewContext.h"

#include <functional>

namespace pelto::view {

// A page laid over the desks (the guide, the message log): hidden until
// shown, then in front of the classroom; hidden again, the classroom
// beneath is shown. A click on it, and the wheel turned over it, go to the
// page's owner.
class DesksPage : public platform::Control {
public:
    DesksPage(ViewContext& context, std::function<void()> clicked, std::function<void(int notches)> turned = {});

    void show();
    void hide();

    void onMouseDown(const platform::MouseEvent&) override { clicked_(); }
    bool onWheel(int notches) override;

private:
    ViewContext& context_;
    std::function<void()> clicked_;
    std::function<void(int)> turned_;
};

// The text of such a page: its lines one below the other from the left.
inline constexpr int kPageTextX = 10;
inline constexpr int kPageLineHeight = 18;

}  // namespace pelto::view
