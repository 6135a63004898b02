#include "widgets/UcButton.h"

#include "platform/screen/Input.h"
#include "platform/pixels/RegionData.h"

#include <array>

namespace pelto::widgets {
namespace {

using platform::Cursor;

// The standard pointer shapes by number; 0 is the hand.
constexpr std::array<Cursor, 16> kPointers = {
    Cursor::Hand,     Cursor::Arrow,    Cursor::Cross,  Cursor::IBeam,     Cursor::Arrow,  Cursor::SizeAll,
    Cursor::SizeNESW, Cursor::SizeNS,   Cursor::SizeNWSE, Cursor::SizeWE, Cursor::Arrow,  Cursor::Wait,
    Cursor::No,       Cursor::ArrowWait, Cursor::Arrow,  Cursor::SizeAll,
};

// The hover animation of layout 11: 0, 1, 2, 3, 2, 1, 0, 1, ...
constexpr std::array<int, 6> kAnimation = {0, 1, 2, 3, 2, 1};
// Six steps of this length make one full cycle of 1800 ms.
constexpr int kAnimationMs = 300;

}  // namespace

UcButton::UcButton() : UcButton(platform::Rect{}) {}

// The timer callback holds this object's address. animation_ is the last member declared, so it is
// destroyed before the fields its callback uses.
UcButton::UcButton(const platform::Rect& bounds) : Control(bounds), animation_([this] { advanceAnimation(); }) {
    animation_.setInterval(kAnimationMs);
    setCursor(Cursor::Hand);
    fitCaptionFont();
    iRefresh();
}

void UcButton::SetButton(const ButtonLook& look) {
    caption_ = look.caption;
    frameLeft_ = look.frame.left;
    frameTop_ = look.frame.top;
    frameW_ = look.frame.width();
    frameH_ = look.frame.height();
    setBounds(platform::rectAt(bounds().left, bounds().top, frameW_, frameH_));
    muki_ = look.muki;
    borderEffect_ = look.borderEffect;
    kazu_ = look.kazu;
    if (look.capSize > 0) capSize_ = look.capSize;
    picture_ = look.picture;
    if (look.place) setBounds(*look.place);
    fitCaptionFont();
    if (look.maru != 0) maru_ = look.maru;
    applyOutline();
    iRefresh();
}

void UcButton::SetForeColor(Color UpColor, Color MoveColor, Color DownColor) {
    setForeColors(UpColor, MoveColor, DownColor);
}

void UcButton::SetBackColor(Color UpColor, Color MoveColor, Color DownColor) {
    backUp_ = UpColor;
    backMove_ = MoveColor;
    backDown_ = DownColor;
    iRefresh();
}

void UcButton::MakeTip(const std::string& wkStr) { tip_ = wkStr; }

// Disabling also drops a press in progress, so its later release cannot click, and raises
// MouseLostFocus whether or not the pointer was on the button. Enabling starts from Normal even
// under the pointer; the next move brings Hover.
void UcButton::setEnabled(bool on) {
    Control::setEnabled(on);
    if (!on) {
        armed_ = false;
        releaseMouse();
        state_ = ButtonState::Disabled;
        if (MouseLostFocus) MouseLostFocus();
    } else {
        state_ = ButtonState::Normal;
    }
    iRefresh();
}

void UcButton::setCaption(const std::string& caption) {
    caption_ = caption;
    fitCaptionFont();
    iRefresh();
}

void UcButton::setCapSize(int pixels) {
    capSize_ = pixels;
    fitCaptionFont();
    iRefresh();
}

void UcButton::setCapAlign(int flags) {
    capAlign_ = flags;
    iRefresh();
}

void UcButton::setButtonHokan(int pixels) {
    hokan_ = pixels;
    iRefresh();
}

void UcButton::setButtonMaru(int pixels) {
    maru_ = pixels;
    applyOutline();
    iRefresh();
}

// Numbers outside the table give the hand: 1 is the arrow, 16 and -1 are the hand.
void UcButton::setMousePointer(int shape) {
    setCursor(shape >= 0 && shape < static_cast<int>(kPointers.size()) ? kPointers[shape] : Cursor::Hand);
}

void UcButton::setForeColors(Color up, Color move, Color down) {
    foreUp_ = up;
    foreMove_ = move;
    foreDown_ = down;
    iRefresh();
}

void UcButton::setBorderEffect(bool on) {
    borderEffect_ = on;
    iRefresh();
}

void UcButton::setChecked(bool on) {
    checked_ = on;
    iRefresh();
}

void UcButton::setCheckedUse(bool on) {
    checkedUse_ = on;
    iRefresh();
}

void UcButton::setCheckedReverse(bool on) {
    checkedReverse_ = on;
    iRefresh();
}

// 3 bytes or fewer, an empty vector included, take the region away again and leave the shape to
// the corner setting.
void UcButton::setRgn(std::vector<std::uint8_t> data) {
    rgn_ = std::move(data);
    applyOutline();
    iRefresh();
}

// Region data comes first, rounded corners second, no outline last. Data that yields no region
// falls through to the corners, so it must run again after a change of size, corners or data.
void UcButton::applyOutline() {
    if (rgn_.size() > 3) {
        if (std::optional<platform::Region> region = platform::regionFromData(rgn_)) {
            setOutline(std::move(region));
            return;
        }
    }
    if (maru_ > 0) {
        setOutline(platform::Region::roundRect(surface().bounds(), maru_, maru_));
    } else {
        setOutline(std::nullopt);
    }
}

void UcButton::setState(ButtonState state) {
    if (!enabled()) state = ButtonState::Disabled;
    // Compared with the old state before it is overwritten: entering Hover restarts the animation,
    // while further moves within Hover let it run on.
    if (state == ButtonState::Hover && state_ != ButtonState::Hover) animationStep_ = 0;
    state_ = state;
}

// Common path of presses and moves. buttons is the mask of buttons held; with a response_ of 7, a
// held left button gives 1 & 7 = 1, so held is true.
void UcButton::moveRule(int x, int y, int buttons) {
    const bool held = (buttons & response_) != 0;
    // A press whose release this button never saw is over.
    if (!held) armed_ = false;
    if (!hitTest(x, y)) {
        // Read before setState changes it. The first move outside finds Hover or Pressed and
        // reports the loss; later ones find Normal and stay silent.
        const bool wasIn = state_ != ButtonState::Normal && state_ != ButtonState::Disabled;
        setState(ButtonState::Normal);
        // Its own press keeps the mouse until the release, so the release
        // outside ends the press here and clicks nothing anywhere.
        if (!armed_) releaseMouse();
        iRefresh();
        if (wasIn && MouseLostFocus) MouseLostFocus();
        return;
    }
    // With the mouse captured, moves outside the button still arrive here, which is how the branch
    // above learns that the pointer has left.
    captureMouse();
    // Held from a press elsewhere, the button only shows the pointer on it.
    setState(held && armed_ ? ButtonState::Pressed : ButtonState::Hover);
    iRefresh();
    if (MouseMove) MouseMove(buttons, x, y);
}

void UcButton::onMouseDown(const platform::MouseEvent& e) {
    if ((e.button & response_) != 0) {
        armed_ = true;
        // The button just pressed is added to the held mask because the event may not list it, as
        // with the key press below that passes 0. Without it moveRule would see nothing held and
        // clear armed_ at once.
        moveRule(e.x, e.y, e.buttons | e.button);
    }
    if (MouseDown) MouseDown(e.button);
}

void UcButton::onMouseMove(const platform::MouseEvent& e) { moveRule(e.x, e.y, e.buttons); }

// Only the release of a press that began on this button, let go over it,
// clicks: a release whose press went elsewhere (a panel that opened under
// the pointer between the two) is no click.
void UcButton::onMouseUp(const platform::MouseEvent& e) {
    const bool inside = hitTest(e.x, e.y);
    // Settled before armed_ and the state are reset below, while the handlers run after the reset
    // and so see the button already released.
    const bool clicks = armed_ && inside && (e.button & response_) != 0 && enabled();
    // With several buttons down the press lasts until the last responding one is up: left released
    // while right is held leaves 2 & 7 = 2, and armed_ stays.
    if ((e.buttons & response_) == 0) armed_ = false;
    setState(ButtonState::Normal);
    if (!inside) releaseMouse();
    iRefresh();
    if (MouseUp) MouseUp(e.button);
    if (!clicks) return;
    if (Click) Click();
    if (ClickBtn) ClickBtn(e.button);
}

// Space and Enter act as a left press at the centre, (50, 20) on a 100 x 40 button. They therefore
// need the left bit in response_ and a centre inside the hit area. Returning false tells the
// caller the key was not used.
bool UcButton::onKeyDown(int key) {
    if (!keyBordUse_ || (key != platform::Key::Space && key != platform::Key::Enter)) return false;
    platform::MouseEvent press{width() / 2, height() / 2, platform::kLeftButton, 0, false};
    onMouseDown(press);
    return true;
}

// Passes no held buttons, so onMouseUp ends the press and clicks if the key-down had armed it.
bool UcButton::onKeyUp(int key) {
    if (!keyBordUse_ || (key != platform::Key::Space && key != platform::Key::Enter)) return false;
    platform::MouseEvent release{width() / 2, height() / 2, platform::kLeftButton, 0, false};
    onMouseUp(release);
    return true;
}

void UcButton::onFocusLost() {
    if (!focusLostUse_) return;
    setState(ButtonState::Normal);
    releaseMouse();
    iRefresh();
    if (MouseLostFocus) MouseLostFocus();
}

void UcButton::advanceAnimation() {
    // The step stays within 0 to 5, the valid indexes of kAnimation; after 5 comes 0.
    animationStep_ = (animationStep_ + 1) % static_cast<int>(kAnimation.size());
    iRefresh();
}

int UcButton::currentFrame() const {
    struct Row {
        int kazu, normal, hover, pressed, disabled;
    };
    // Frame shown in each state, by layout; layout 6 and any other value use
    // the last row.
    static constexpr std::array<Row, 12> kFrames = {{
        {0, 0, 0, 0, 0},
        {10, 0, 0, 0, 0},
        {1, 0, 0, 1, 1},
        {2, 0, 2, 1, 1},
        {3, 0, 2, 1, 3},
        {4, 0, 1, 0, 0},
        {5, 1, 0, 0, 0},
        {7, 0, 1, 2, 3},
        {8, 0, 1, 2, 0},
        {9, 2, 2, 2, 2},
        {11, 0, 1, 5, 5},
        {6, 0, 1, 2, 2},
    }};
    // Starting on the last row makes it the default: layout 42 matches nothing and shows frame 2
    // when pressed.
    const Row* row = &kFrames.back();
    for (const Row& r : kFrames) {
        if (r.kazu == kazu_) row = &r;
    }
    ButtonState s = enabled() ? state_ : ButtonState::Disabled;
    // In check mode the disabled column doubles as the frame of the checked look, and hover and
    // press no longer matter. Layout 2 shows 1 when checked and 0 when not, the other way round
    // with checkedReverse_. A layout whose disabled frame is 0 looks the same both ways.
    if (checkedUse_ && s != ButtonState::Disabled) {
        return checked_ == checkedReverse_ ? 0 : row->disabled;
    }
    switch (s) {
        case ButtonState::Normal: return row->normal;
        // Layout 11 runs through frames 1 to 4 here (1 + 0 up to 1 + 3), which is why its pressed
        // frame is 5.
        case ButtonState::Hover: return row->hover + (kazu_ == 11 ? kAnimation[animationStep_] : 0);
        case ButtonState::Pressed: return row->pressed;
        case ButtonState::Disabled: return row->disabled;
    }
    return 0;
}

// Pressed and disabled share the down colour; check mode has no influence here.
Color UcButton::captionColor() const {
    switch (enabled() ? state_ : ButtonState::Disabled) {
        case ButtonState::Normal: return foreUp_;
        case ButtonState::Hover: return foreMove_;
        default: return foreDown_;
    }
}

}  // namespace pelto::widgets
