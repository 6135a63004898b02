/*
 * Keeps a page over the desks that its owner can show and hide. It joins the screen's root once,
 * hidden, and passes wheel turns to the owner.
 */
#include "view/DesksPage.h"

#include "platform/pixels/Rect.h"

namespace pelto::view {
namespace {

// Over the desks and their panels, inside the board's frame.
const platform::Rect kDesksPagePlace = platform::rectAt(8, 8, 784, 340);

}  // namespace

DesksPage::DesksPage(ViewContext& context, std::function<void()> clicked, std::function<void(int)> turned)
    : context_(context), clicked_(std::move(clicked)), turned_(std::move(turned)) {
    setBounds(kDesksPagePlace);
    setVisible(false);
    context_.screen.root().addChild(*this);
}

void DesksPage::show() {
    setVisible(true);
    bringToFront();
}

void DesksPage::hide() {
    setVisible(false);
    // Presents the area the page covered.
    context_.screen.presentArea(kDesksPagePlace);
}

bool DesksPage::onWheel(int notches) {
    // Without a callback the turn is returned as not used.
    if (!turned_) return false;
    turned_(notches);
    return true;
}

}  // namespace pelto::view
