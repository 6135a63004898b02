#pragma once

#include "platform/screen/Input.h"
#include "platform/pixels/Surface.h"
#include "platform/screen/Window.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::platform {

class Screen;

// Mouse input as a control sees it, in its own pixels (a captured control
// also sees positions outside itself).
struct MouseEvent {
    int x = 0;
    int y = 0;
    int button = 0;   // the button pressed or released (down, up)
    int buttons = 0;  // every button held (move)
    bool doubleClick = false;
};

// Another program's text or files dropped on a control, at (x, y) in its
// pixels, with the mouse buttons and modifier keys held as it was let go.
struct DropEvent {
    int x = 0;
    int y = 0;
    int buttons = 0;
    int shift = 0;
    DropData data;
};

// One element of a screen: a persistent picture (its surface) at a position
// in its parent, shown or hidden, above or below its siblings, possibly with
// controls of its own. The screen composes them and sends each the input
// that falls on it. Controls never own each other: each is a member of the
// screen or widget that made it, and leaves its parent when destroyed.
class Control {
public:
    Control() = default;
    explicit Control(const Rect& bounds);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Position and size in the parent's pixels; the surface takes the size.
    const Rect& bounds() const { return bounds_; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    void setBounds(const Rect& bounds);
    void move(int x, int y) { setBounds(rectAt(x, y, width(), height())); }
    // The control's top-left corner in the 800x600 client area.
    int screenX() const;
    int screenY() const;

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    // A disabled control gets no mouse input; what is beneath it does.
    virtual void setEnabled(bool on) { enabled_ = on; }

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    // Pixels outside the outline are not shown and not hit by the mouse.
    void setOutline(std::optional<Region> outline);
    bool hitTest(int x, int y) const;

    // Children are drawn over their parent, later ones over earlier ones.
    void addChild(Control& child);
    void removeChild(Control& child);
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }
    void bringToFront();
    void sendToBack();

    // The screen this control is shown on, if any.
    Screen* screen() const;

    void setCursor(Cursor cursor) { cursor_ = cursor; }
    Cursor cursor() const { return cursor_; }
    // A press on this control moves the window (a borderless window's
    // background).
    void setDragsWindow(bool on) { dragsWindow_ = on; }
    bool dragsWindow() const { return dragsWindow_; }

    // Until released, all mouse input goes to this control.
    void captureMouse();
    void releaseMouse();
    bool hasCapture() const;
    void setFocus();
    bool hasFocus() const;

    // Copies the parent's picture beneath this control into its surface, so
    // it can draw over the background as if transparent.
    void copyBackgroundBeneath();
    // The surface changed: the screen shows it after the current event.
    void refresh();

    virtual bool focusable() const { return false; }
    virtual std::string tooltip() const { return {}; }

    virtual void onMouseDown(const MouseEvent&) {}
    virtual void onMouseMove(const MouseEvent&) {}
    virtual void onMouseUp(const MouseEvent&) {}
    virtual void onMouseEnter() {}
    virtual void onMouseLeave() {}
    // Return true when the key was used.
    virtual bool onKeyDown(int /*key*/) { return false; }
    virtual bool onKeyUp(int /*key*/) { return false; }
    virtual void onText(std::string_view /*text*/) {}
    // The input method's text not yet committed, with its caret (in
    // characters); "" when the composition ended or was cancelled.
    virtual void onEditing(std::string_view /*text*/, int /*caret*/) {}
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}
    virtual void onDrop(const DropEvent&) {}
    // The mouse wheel turned over the control by `notches` (positive up).
    // Return true when it was used; otherwise the control's parent is asked.
    virtual bool onWheel(int /*notches*/) { return false; }

private:
    friend class Screen;

    Rect bounds_{};
    bool visible_ = true;
    bool enabled_ = true;
    bool dragsWindow_ = false;
    Cursor cursor_ = Cursor::Inherit;
    Surface surface_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Screen* screen_ = nullptr;  // set on the screen's root only
};

}  // namespace pelto::platform
