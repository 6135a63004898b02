/*
 * Links controls into a tree by plain pointers that own nothing, and keeps both ends of each link
 * in step. Capture, focus and presenting belong to the Screen, which a control finds by climbing
 * to its root. In a tree without a screen those calls do nothing. Changes to place, order or
 * visibility end in a request to present.
 */
#include "platform/screen/Control.h"

#include "platform/pixels/Blit.h"
#include "platform/screen/Screen.h"

#include <algorithm>

namespace pelto::platform {

Control::Control(const Rect& bounds) : bounds_(bounds), surface_(bounds.width(), bounds.height()) {}

Control::~Control() {
    // Unlinks in both directions: the parent drops its pointer to this control, and the children,
    // which live on, become roots that no longer point here.
    if (parent_) parent_->removeChild(*this);
    for (Control* child : children_) child->parent_ = nullptr;
}

void Control::setBounds(const Rect& bounds) {
    bool moved = bounds != bounds_;
    bounds_ = bounds;
    surface_.resize(bounds.width(), bounds.height());
    if (moved && visible_) refresh();
}

int Control::screenX() const { return bounds_.left + (parent_ ? parent_->screenX() : 0); }
int Control::screenY() const { return bounds_.top + (parent_ ? parent_->screenY() : 0); }

void Control::setVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    if (!on) {
        if (Screen* s = screen()) s->forget(*this);
    }
    // Hiding needs a refresh too, since what lay beneath has to appear.
    refresh();
}

void Control::setOutline(std::optional<Region> outline) {
    if (outline) {
        surface_.setOutline(std::move(*outline));
    } else {
        surface_.clearOutline();
    }
}

bool Control::hitTest(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
    const Region* outline = surface_.outline();
    return !outline || outline->contains(x, y);
}

void Control::addChild(Control& child) {
    // Leaving the old parent first keeps a control in one list at a time. Adding it again to the
    // same parent moves it to the top.
    if (child.parent_) child.parent_->removeChild(child);
    child.parent_ = this;
    children_.push_back(&child);
    if (child.visible_) child.refresh();
}

void Control::removeChild(Control& child) {
    if (child.parent_ != this) return;
    if (Screen* s = screen()) {
        s->forget(child);
        s->requestPresent();
    }
    std::erase(children_, &child);
    child.parent_ = nullptr;
}

void Control::bringToFront() {
    if (!parent_) return;
    // The order of this list is the stacking order, so moving the pointer to the end puts the
    // control above its siblings.
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.push_back(this);
    refresh();
}

void Control::sendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
    refresh();
}

Screen* Control::screen() const {
    const Control* c = this;
    while (c->parent_) c = c->parent_;
    return c->screen_;
}

void Control::captureMouse() {
    if (Screen* s = screen()) s->setCapture(this);
}

void Control::releaseMouse() {
    // Only the holder can let go, so a late call does not end another control's capture.
    if (Screen* s = screen(); s && s->captured() == this) s->setCapture(nullptr);
}

bool Control::hasCapture() const {
    Screen* s = screen();
    return s && s->captured() == this;
}

void Control::setFocus() {
    if (Screen* s = screen()) s->setFocus(this);
}

bool Control::hasFocus() const {
    Screen* s = screen();
    return s && s->focused() == this;
}

void Control::copyBackgroundBeneath() {
    // bounds_ is in the parent's pixels, so it serves directly as the source rectangle. Siblings
    // lying beneath are not part of the copy.
    if (parent_) copy(surface_, 0, 0, parent_->surface_, bounds_);
}

void Control::refresh() {
    if (Screen* s = screen()) s->requestPresent();
}

}  // namespace pelto::platform
