/*
 * Composes a tree of controls into one frame, paces how often that frame reaches the window, and
 * turns queued input into calls on the controls. A wait sleeps in pumpWait, then pump dispatches
 * events, fires timers and ready descriptors, brings up a due tooltip and shows the frame last, so
 * whatever those steps drew goes out together. Handlers mostly ask for a redraw through
 * presentPending_, while frameWaiting_ marks a composed frame the display is not ready for. The
 * captured, hovered, focused, pressed and popup controls are plain pointers, so forget has to run
 * before a control goes away.
 */
#include "platform/screen/Screen.h"

#include "platform/screen/DescriptorWatch.h"
#include "platform/Clock.h"
#include "base/Quit.h"
#include "platform/screen/Timer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pelto::platform {
namespace {

// A control counts as inside itself, and a null `c` is inside nothing, so callers may pass
// pointers that are not set.
bool isInside(const Control& ancestor, const Control* c) {
    for (; c; c = c->parent()) {
        if (c == &ancestor) return true;
    }
    return false;
}

// Copies src onto dst at (x, y), only inside src's outline and inside clip.
void composeSurface(Surface& dst, const Surface& src, int x, int y, const Rect& clip) {
    // In dst's coordinates, and cut to both surfaces so the row copies stay in range. A src 100
    // wide at x = -20 gives area.left = 0, and copying starts at its column 0 - (-20) = 20.
    Rect area = rectAt(x, y, src.width(), src.height()).intersect(clip).intersect(dst.bounds());
    if (area.empty()) return;
    const Region* outline = src.outline();
    for (int ty = area.top; ty < area.bottom; ++ty) {
        const Color* from = src.row(ty - y);
        Color* to = dst.row(ty);
        if (!outline) {
            std::copy(from + (area.left - x), from + (area.right - x), to + area.left);
            continue;
        }
        // Spans are in src's coordinates. With x = 10, a span 0..30 and an area 20..50, left is 20
        // and right is 40, so src columns 10 to 29 are copied; a span outside the area gives left
        // >= right and is skipped.
        for (const Span& s : outline->spansOnRow(ty - y)) {
            int left = std::max(s.left + x, area.left);
            int right = std::min(s.right + x, area.right);
            if (left < right) std::copy(from + (left - x), from + (right - x), to + left);
        }
    }
}

// Later children are drawn over earlier ones. Each child's own children are clipped to its
// rectangle, not to its outline, and a hidden child hides its whole subtree.
void composeChildren(Surface& frame, const Control& parent, int x, int y, const Rect& clip) {
    for (const Control* child : parent.children()) {
        if (!child->visible()) continue;
        int cx = x + child->bounds().left;
        int cy = y + child->bounds().top;
        composeSurface(frame, child->surface(), cx, cy, clip);
        composeChildren(frame, *child, cx, cy, clip.intersect(rectAt(cx, cy, child->width(), child->height())));
    }
}

// Walks the children in the reverse of the drawing order, so the topmost is found first. A
// disabled or hidden child is passed over with its subtree, and the point falls through to
// whatever lies beneath.
Control* hit(Control& parent, int x, int y) {
    const auto& children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control* child = *it;
        int lx = x - child->bounds().left;
        int ly = y - child->bounds().top;
        if (!child->visible() || !child->enabled() || !child->hitTest(lx, ly)) continue;
        Control* inner = hit(*child, lx, ly);
        return inner ? inner : child;
    }
    return nullptr;
}

}  // namespace

Screen::Screen(Window& window, InputSource& input)
    : window_(window), input_(input), root_(rectAt(0, 0, kWidth, kHeight)), frame_(kWidth, kHeight) {
    root_.screen_ = this;
    root_.setCursor(Cursor::Arrow);
    window_.setDragTest([this](int x, int y) {
        Control* c = controlAt(x, y);
        return c && c->dragsWindow();
    });
}

Screen::~Screen() {
    // The drag test captures this Screen, and the window is only referenced here, so the test is
    // taken away before the Screen is gone.
    window_.setDragTest({});
    root_.screen_ = nullptr;
}

const Surface& Screen::compose() {
    composeArea(frame_.bounds());
    return frame_;
}

// Background, then children, then tooltip: the order is the stacking. Pixels of frame_ outside
// `area` keep what was composed there before.
void Screen::composeArea(const Rect& area) {
    composeSurface(frame_, root_.surface(), 0, 0, area);
    composeChildren(frame_, root_, 0, 0, area);
    if (tooltipShown()) composeSurface(frame_, tooltip_.balloon, tooltip_.left, tooltip_.top, area);
}

void Screen::present() {
    // Cleared here because the whole frame is composed anew; presentArea leaves it set, since
    // changes outside its area may still need drawing.
    presentPending_ = false;
    compose();
    show();
}

void Screen::presentArea(const Rect& area) {
    const Rect clip = area.intersect(frame_.bounds());
    if (clip.empty()) return;
    composeArea(clip);
    show();
}

void Screen::show() {
    // Leaves before frameWaiting_ is touched, so a frame composed during the hold is not itself
    // marked as waiting.
    if (framesHeld_) return;
    const std::int64_t now = clock().ticks();
    frameWaiting_ = now < nextFrameTick_;
    if (!frameWaiting_) showFrame(now);
}

void Screen::showBefore(std::int64_t tick) {
    if (!frameWaiting_ || framesHeld_) return;
    // Nothing is drawn before the wait ends: the frame as it is now is the
    // one the display's next frame shows.
    const std::int64_t now = clock().ticks();
    // A tick already past counts as now. With the next display frame at 116, a wait until 110
    // leaves the frame waiting, and a wait until 120 shows it at once.
    if (std::max(tick, now) >= nextFrameTick_) showFrame(now);
}

void Screen::showFrame(std::int64_t now) {
    frameWaiting_ = false;
    window_.present(frame_);
    const int rate = window_.framesPerSecond();
    // Counting from the later of the two ticks gives an early frame the display frame it stands
    // for: at 1000 ticks a second and 60 frames, one shown at 110 for tick 116 moves the next to
    // 116 + 16 = 132.
    if (rate > 0) nextFrameTick_ = std::max(nextFrameTick_, now) + clock().ticksPerSecond() / rate;
}

void Screen::pump(const std::function<bool()>& answered) {
    // Asked before any event is taken, since the answer may already hold when the pump starts.
    bool done = answered && answered();
    while (std::optional<InputEvent> event = nextEvent()) {
        if (done && !endsGesture(*event)) {
            // nextEvent has just emptied held_, so nothing is overwritten. If a key press answers,
            // its text and release are still dispatched, and the next key press is kept here.
            held_ = std::move(event);
            break;
        }
        dispatch(*event);
        done = done || (answered && answered());
    }
    Timer::fireDue();
    DescriptorWatch::fireReady();
    updateTooltip();
    if (presentPending_) {
        present();
    } else if (frameWaiting_) {
        show();
    }
}

void Screen::pumpWait(const std::function<bool()>& answered) {
    // What the game drew since the last pump (the page a click opened) is
    // shown before the wait, which may last until the player's next move.
    if (presentPending_) present();
    // An event in held_ is no longer in the input source's queue, so sleeping here could leave it
    // unhandled until other input came.
    if (!held_) {
        const int ms = msUntilDue();
        // A frame held back is shown as the wait begins unless a timer or
        // a tooltip wakes it before the display's next frame (the pump
        // after that wake or the next wait shows it then).
        showBefore(ms < 0 ? std::numeric_limits<std::int64_t>::max() : clock().ticks() + clock().ticksForMs(ms));
        input_.waitForEvent(ms);
    }
    pump(answered);
}

int Screen::msUntilDue() const {
    std::int64_t due = Timer::msUntilNextDue();
    if (!pendingTooltip().empty()) {
        const std::int64_t restedTicks = clock().ticks() - restingSinceTick_;
        const std::int64_t tipTicks = std::max<std::int64_t>(0, clock().ticksForMs(kTooltipDelayMs) - restedTicks);
        // Rounded up so the wait does not end just short of the delay: at 1000000 ticks a second,
        // 299500 ticks left give 300 ms, not 299.
        const std::int64_t tipMs = (tipTicks * 1000 + clock().ticksPerSecond() - 1) / clock().ticksPerSecond();
        due = due < 0 ? tipMs : std::min(due, tipMs);
    }
    return static_cast<int>(std::min<std::int64_t>(due, std::numeric_limits<int>::max()));
}

std::optional<InputEvent> Screen::nextEvent() {
    // The exchange empties held_; a plain move would leave the optional engaged and hand out the
    // event again.
    if (held_) return std::exchange(held_, std::nullopt);
    return input_.pollEvent();
}

// The release of a button or key and the text a key typed belong to the
// press that answered: they go to the question it answered.
bool Screen::endsGesture(const InputEvent& event) const {
    switch (event.kind) {
        case InputEvent::Kind::MouseUp: return (buttonsHeld_ & event.button) != 0;
        case InputEvent::Kind::KeyUp:
        case InputEvent::Kind::Text: return true;
        default: return false;
    }
}

void Screen::dispatch(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Close:
            throw base::QuitRequested();
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Editing:
            dispatchKey(event);
            break;
        case InputEvent::Kind::Drop:
            dispatchDrop(event);
            break;
        case InputEvent::Kind::Wheel:
            dispatchWheel(event);
            break;
        default:
            dispatchMouse(event);
            break;
    }
}

MouseEvent Screen::localEvent(const Control& c, const InputEvent& event) const {
    // buttonsHeld_ is already updated by now: a press includes its own button, a release no longer
    // does.
    return {event.x - c.screenX(), event.y - c.screenY(), event.button, buttonsHeld_, event.doubleClick};
}

void Screen::dispatchMouse(const InputEvent& event) {
    // A press or release somewhere new is first a move there, as with every
    // window system, so a control sees the pointer leave before a release
    // outside it.
    if (event.kind != InputEvent::Kind::MouseMove && (event.x != mouseX_ || event.y != mouseY_)) {
        InputEvent move = event;
        move.kind = InputEvent::Kind::MouseMove;
        move.button = 0;
        move.doubleClick = false;
        // Goes one level deep only, because the copy is itself a move.
        dispatchMouse(move);
    }
    if (event.x != mouseX_ || event.y != mouseY_) {
        mouseX_ = event.x;
        mouseY_ = event.y;
        // Every movement restarts the rest time, but a tooltip already shown stays while the
        // pointer moves within its control.
        if (!tooltipShown()) restingSinceTick_ = clock().ticks();
    }
    if (event.kind == InputEvent::Kind::MouseDown) {
        const bool secondHalf = event.doubleClick && questionSincePress_;
        // Cleared before the press reaches a control, so a question raised by its handler sets it
        // again and the second press of that double click is dropped above the held-button
        // bookkeeping.
        questionSincePress_ = false;
        if (secondHalf) {
            droppedButtons_ |= event.button;
            return;
        }
        buttonsHeld_ |= event.button;
        hideTooltip();
    } else if (event.kind == InputEvent::Kind::MouseUp) {
        if ((droppedButtons_ & event.button) != 0) {
            droppedButtons_ &= ~event.button;
            return;
        }
        buttonsHeld_ &= ~event.button;
    }

    Control* under = controlAt(event.x, event.y);
    if (event.kind == InputEvent::Kind::MouseDown && popup_ != nullptr && !isInside(*popup_, under)) {
        // Hidden first: the press then goes to what lies beneath it.
        Control* closed = std::exchange(popup_, nullptr);
        closed->setVisible(false);
        under = controlAt(event.x, event.y);
    }
    updateHover(under);
    // Has to follow updateHover, which clears pressedForTip_ when the hovered control changes.
    if (event.kind == InputEvent::Kind::MouseDown) pressedForTip_ = hovered_;
    // Capture redirects the event only; hovering still follows the control really under the
    // pointer.
    Control* target = captured_ ? captured_ : under;
    if (target) {
        MouseEvent local = localEvent(*target, event);
        switch (event.kind) {
            case InputEvent::Kind::MouseDown:
                if (target->focusable()) setFocus(target);
                target->onMouseDown(local);
                break;
            case InputEvent::Kind::MouseUp:
                target->onMouseUp(local);
                break;
            default:
                target->onMouseMove(local);
                break;
        }
    }
    // Comes last because the handlers may have changed the capture or the hovered control.
    updateCursor();
}

void Screen::dispatchKey(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        if (focused_) focused_->onText(event.text);
        return;
    }
    if (event.kind == InputEvent::Kind::Editing) {
        if (focused_) focused_->onEditing(event.text, event.caret);
        return;
    }
    bool down = event.kind == InputEvent::Kind::KeyDown;
    // Stored before the quit check and the preview, so a preview that reads modifiers() gets this
    // event's state. Escape quits before the preview can keep it.
    modifiers_ = event.shift;
    if (down && event.key == Key::Escape && escapeQuits_) throw base::QuitRequested();
    if (keyPreview_ && keyPreview_(event.key, down)) return;
    if (!focused_) return;
    if (down) {
        focused_->onKeyDown(event.key);
    } else {
        focused_->onKeyUp(event.key);
    }
}

void Screen::dispatchDrop(const InputEvent& event) {
    // The pointer was lent to the other program while it dragged: the drop
    // point is where it is now, so the controls first see it move there.
    InputEvent move = InputEvent::at(InputEvent::Kind::MouseMove, event.x, event.y);
    dispatchMouse(move);
    // Looked up after the move, whose handlers may have changed what lies here. A drop ignores the
    // capture.
    Control* under = controlAt(event.x, event.y);
    if (!under) return;
    under->onDrop({event.x - under->screenX(), event.y - under->screenY(), event.button, event.shift, event.drop});
}

void Screen::dispatchWheel(const InputEvent& event) {
    // The wheel turns where the pointer is: the controls first see it there.
    dispatchMouse(InputEvent::at(InputEvent::Kind::MouseMove, event.x, event.y));
    for (Control* c = controlAt(event.x, event.y); c != nullptr; c = c->parent()) {
        if (c->onWheel(event.wheel)) return;
    }
}

void Screen::updateHover(Control* under) {
    if (under == hovered_) return;
    Control* left = hovered_;
    // Set before the handlers run, so they see the new state, and a forget made by the leave
    // handler shows in the check below.
    hovered_ = under;
    pressedForTip_ = nullptr;
    hideTooltip();
    restingSinceTick_ = clock().ticks();
    if (left) left->onMouseLeave();
    // The leave handler may have hidden or destroyed what is now under.
    if (hovered_ == under && under) under->onMouseEnter();
}

void Screen::updateCursor() {
    Control* c = captured_ ? captured_ : hovered_;
    Cursor shape = Cursor::Arrow;
    for (; c; c = c->parent()) {
        if (c->cursor() != Cursor::Inherit) {
            shape = c->cursor();
            break;
        }
    }
    // `shape` is never Inherit, the starting value of cursorShown_, so the first call sets the
    // window's cursor.
    if (shape != cursorShown_) {
        cursorShown_ = shape;
        window_.setCursor(shape);
    }
}

void Screen::setTooltipRenderer(TooltipRenderer renderer) {
    tooltipRenderer_ = std::move(renderer);
}

// Used both to compute the sleep and to show the tip, so a wait wakes for a tooltip only when one
// would appear.
std::string Screen::pendingTooltip() const {
    if (tooltipShown() || !tooltipRenderer_ || !hovered_ || buttonsHeld_ != 0) return {};
    if ((captured_ && captured_ != hovered_) || hovered_ == pressedForTip_) return {};
    return hovered_->tooltip();
}

void Screen::updateTooltip() {
    std::string text = pendingTooltip();
    if (text.empty() || clock().ticks() - restingSinceTick_ < clock().ticksForMs(kTooltipDelayMs)) return;
    // Anchored at the middle of the lower edge: a control at (100, 50) sized 80x20 gives (140,
    // 70).
    tooltip_ = tooltipRenderer_(text, hovered_->screenX() + hovered_->width() / 2,
                                hovered_->screenY() + hovered_->height());
    tooltipText_ = text;
    presentPending_ = true;
}

void Screen::hideTooltip() {
    // Without this return, each press or hover change would ask for a needless redraw.
    if (!tooltipShown()) return;
    tooltipText_.clear();
    tooltip_ = PlacedTooltip{};
    presentPending_ = true;
}

Control* Screen::controlAt(int x, int y) {
    if (!root_.hitTest(x, y)) return nullptr;
    Control* c = hit(root_, x, y);
    return c ? c : &root_;
}

void Screen::setCapture(Control* control) {
    if (control == captured_) return;
    captured_ = control;
    window_.captureMouse(control != nullptr);
}

void Screen::setFocus(Control* control) {
    if (control == focused_) return;
    Control* lost = focused_;
    focused_ = control;
    if (lost) lost->onFocusLost();
    // The handler of the loss may have moved the focus on already.
    if (focused_ == control && control) control->onFocusGained();
}

void Screen::showPopup(Control& popup) {
    // If the first press of a double click opens the pop-up, the second is dropped instead of
    // acting on it.
    newQuestion();
    popup_ = &popup;
    popup.setVisible(true);
    popup.bringToFront();
}

// Must be called while the parent links are intact, because isInside climbs them from each stored
// pointer. Neither onMouseLeave nor onFocusLost is called; the capture goes through setCapture so
// that the window releases the mouse too.
void Screen::forget(const Control& control) {
    if (isInside(control, popup_)) popup_ = nullptr;
    if (isInside(control, captured_)) setCapture(nullptr);
    if (isInside(control, hovered_)) {
        hovered_ = nullptr;
        hideTooltip();
    }
    if (isInside(control, focused_)) focused_ = nullptr;
    if (isInside(control, pressedForTip_)) pressedForTip_ = nullptr;
}

}  // namespace pelto::platform
