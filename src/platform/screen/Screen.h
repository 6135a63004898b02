#pragma once

#include "platform/screen/Control.h"
#include "platform/screen/Input.h"
#include "platform/screen/Window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pelto::platform {

// A tooltip as drawn: the balloon (with its outline) and where its top-left
// corner lies in the client area.
struct PlacedTooltip {
    Surface balloon;
    int left = 0;
    int top = 0;
};

// The window's 800x600 client area: a root control (the background picture)
// with its children, composed into one frame and shown only when asked to,
// never on a free-running loop, so a half-drawn state is never seen. It also
// runs the one event pump of the user-interface thread: input goes to the
// control under the pointer (or the one holding the mouse capture, or the
// one with the keyboard focus), timers fire, tooltips appear.
class Screen {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    // How long the pointer rests on a control before its tooltip shows.
    static constexpr int kTooltipDelayMs = 500;

    Screen(Window& window, InputSource& input);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Control& root() { return root_; }
    Window& window() { return window_; }

    // The visible controls composed over the background (and the tooltip).
    const Surface& compose();
    // Composes and shows the frame, now or, when the window's display has
    // shown a frame within its current display frame, at its next one (see
    // showBefore and pumpWait): frames drawn faster than the display shows
    // them are shown as one, with everything each of them changed.
    void present();
    // Composes only `area` anew and shows the frame as present() does: the
    // step-by-step animations redraw one control many times inside one call.
    void presentArea(const Rect& area);
    // A wait sleeps until `tick`: a frame held back is shown now when the
    // display's next frame comes before the wait ends. The waits of the
    // animations tell the screen so (platform::setWaitListener), and so
    // does the wait for the player.
    void showBefore(std::int64_t tick);
    // Shows the frame at the end of the current pump.
    void requestPresent() { presentPending_ = true; }
    // While held, frames are composed but not shown: the window keeps what
    // it shows (the title) until a screen built in many steps is complete
    // and shown whole by the present that follows the hold.
    void holdFrames(bool on) { framesHeld_ = on; }

    // Handles the pending events in order, fires due timers, shows a due
    // tooltip and the frame if a control changed, then returns. Escape
    // (while escapeQuits) and the window's close button throw QuitRequested.
    //
    // With `answered`, the events are handled one at a time and the pump
    // stops once it holds (after the release and the text of the press
    // that answered): what the player did after answering a question stays
    // queued, in order, for the question the game asks next, instead of
    // meeting a screen that still shows the question answered.
    void pump(const std::function<bool()>& answered = {});
    // The same, after sleeping until input arrives, a timer is due or a
    // tooltip is to show: the loop of a wait for the player, which wakes
    // only when there is something to do.
    void pumpWait(const std::function<bool()>& answered = {});
    void dispatch(const InputEvent& event);

    // A new question waits for the player. The second press of a double
    // click begun before it belongs to the question its first click
    // answered: it and its release are dropped, so one double click never
    // answers two questions.
    void newQuestion() { questionSincePress_ = true; }
    // Shows `popup` as a pop-up, a new question: until it is hidden, a
    // press anywhere outside it first hides it and then acts where it
    // lands, as the menus of a desktop do.
    void showPopup(Control& popup);
    Control* popup() const { return popup_; }

    void setEscapeQuits(bool on) { escapeQuits_ = on; }
    // Whether the input not yet handled holds what pump() would quit on.
    bool quitWaiting() { return input_.quitWaiting(escapeQuits_); }
    // The modifier keys (kShiftHeld, kControlHeld, kAltHeld) held at the
    // last key event, whichever control had the focus then.
    int modifiers() const { return modifiers_; }
    // Keys seen by the window before the focused control; return true to
    // keep the key from it.
    void setKeyPreview(std::function<bool(int key, bool down)> preview) { keyPreview_ = std::move(preview); }
    // Draws a tooltip text as a balloon whose tip points at (x, y), the
    // middle of the control's lower edge, placed inside the client area.
    // Without one no tooltips appear.
    using TooltipRenderer = std::function<PlacedTooltip(const std::string& text, int x, int y)>;
    void setTooltipRenderer(TooltipRenderer renderer);
    bool tooltipShown() const { return !tooltipText_.empty(); }
    const std::string& tooltipText() const { return tooltipText_; }

    // The topmost visible, enabled control at (x, y); the root when no child
    // is hit, nothing outside the client area.
    Control* controlAt(int x, int y);
    Control* captured() const { return captured_; }
    Control* hovered() const { return hovered_; }
    Control* focused() const { return focused_; }
    void setCapture(Control* control);
    void setFocus(Control* control);
    // A control is hidden, removed or destroyed: drop every reference to it
    // and to its children.
    void forget(const Control& control);

private:
    void composeArea(const Rect& area);
    // Gives the composed frame to the window, or holds it back until the
    // display's next frame.
    void show();
    // The window shows frame_ at `now`. Shown early (a wait beginning at
    // `now` sleeps past the display's next frame), it stands for that
    // display frame: never two frames in one.
    void showFrame(std::int64_t now);
    // Milliseconds until a timer or the tooltip of the control under the
    // pointer is due, rounded up; -1 when nothing is (only input wakes).
    int msUntilDue() const;
    // The text of the tooltip that shows once the pointer has rested long
    // enough, empty when none would.
    std::string pendingTooltip() const;
    std::optional<InputEvent> nextEvent();
    bool endsGesture(const InputEvent& event) const;
    void dispatchMouse(const InputEvent& event);
    void dispatchKey(const InputEvent& event);
    void dispatchDrop(const InputEvent& event);
    // To the control under the pointer, or the nearest of its parents that
    // uses the wheel.
    void dispatchWheel(const InputEvent& event);
    void updateHover(Control* under);
    void updateCursor();
    void updateTooltip();
    void hideTooltip();
    MouseEvent localEvent(const Control& c, const InputEvent& event) const;

    Window& window_;
    InputSource& input_;
    Control root_;
    Surface frame_;
    bool presentPending_ = false;
    bool framesHeld_ = false;
    // From this tick the window's display shows a new frame; frame_ holds
    // what the window has not shown yet while frameWaiting_.
    std::int64_t nextFrameTick_ = 0;
    bool frameWaiting_ = false;
    int modifiers_ = 0;
    bool escapeQuits_ = true;
    std::function<bool(int, bool)> keyPreview_;

    Control* captured_ = nullptr;
    Control* hovered_ = nullptr;
    Control* focused_ = nullptr;
    int mouseX_ = -1;
    int mouseY_ = -1;
    int buttonsHeld_ = 0;
    // Set by newQuestion, cleared by every press.
    bool questionSincePress_ = false;
    // The buttons whose press was dropped: their release is dropped too.
    int droppedButtons_ = 0;
    Control* popup_ = nullptr;
    // An event taken from the window after a question was answered: the
    // first for the next one.
    std::optional<InputEvent> held_;
    Cursor cursorShown_ = Cursor::Inherit;

    TooltipRenderer tooltipRenderer_;
    std::int64_t restingSinceTick_ = 0;
    // The control last pressed: its tooltip waits until the pointer has left
    // it, so the tip of a button just clicked does not come back over what
    // the click opened.
    const Control* pressedForTip_ = nullptr;
    std::string tooltipText_;
    PlacedTooltip tooltip_;
};

}  // namespace pelto::platform
