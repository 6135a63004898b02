#pragma once

#include "platform/pixels/Rect.h"
#include "platform/screen/Control.h"
#include "platform/screen/Timer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

using platform::Color;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// What SetButton sets at once; a call names only what differs from these
// (every member has an initialiser, so designated initialisers may leave
// any of them out).
struct ButtonLook {
    const platform::Surface* picture = nullptr;  // the strip of frames
    std::string caption = {};
    platform::Rect frame = {};   // frame 0 in the picture; the control takes its size
    int kazu = 6;                // how the strip's frames stand for the states
    int muki = 1;                // 0: frames side by side to the right; 1: stacked downwards
    int maru = 0;                // above 0: rounded corners of this ellipse size; 0 keeps the outline
    bool borderEffect = false;   // a flat coloured face with a 3-D border instead of the picture
    std::optional<platform::Rect> place = {};  // the control's place; without it the control stays where it is
    int capSize = 0;             // the caption's height in pixels; 0 keeps it
};

// The picture button of every screen. It shows one frame of a picture strip
// for its state (normal, hover, pressed, disabled; in check mode checked or
// not), or in the border-effect style a flat coloured face with a 3-D border,
// writes its caption over it in a font fitted to a pixel height, shows a
// tooltip, and reports clicks. Configured by its properties or at once by
// SetButton. The public members named like the button's properties and
// events are those; setters redraw.
class UcButton : public platform::Control {
public:
    UcButton();
    explicit UcButton(const platform::Rect& bounds);

    // --- Events, in the order the button raises them ---
    std::function<void()> Click;
    std::function<void(int button)> ClickBtn;
    std::function<void(int button, int x, int y)> MouseMove;
    std::function<void(int button)> MouseUp;
    std::function<void(int button)> MouseDown;
    std::function<void()> MouseLostFocus;

    // One-call set-up: picture, caption, frame, layout and style at once.
    void SetButton(const ButtonLook& look);
    void iRefresh();
    void SetForeColor(Color UpColor = 0xFFFFFF, Color MoveColor = 0xFFFF00, Color DownColor = 0x7F7F7F);
    void SetBackColor(Color UpColor, Color MoveColor, Color DownColor);
    // The tooltip text; "" removes it.
    void MakeTip(const std::string& wkStr);

    // --- Properties ---
    void setEnabled(bool on) override;
    void setCaption(const std::string& caption);
    const std::string& caption() const { return caption_; }
    // Caption height in pixels; 0 means 90 % of the control's height.
    void setCapSize(int pixels);
    int capSize() const { return capSize_; }
    // 1 centred, 2 right, 4 vertically centred, 8 bottom, 32 single line.
    void setCapAlign(int flags);
    int buttonKazu() const { return kazu_; }
    // Border kept unstretched when a frame is fitted; negative means 2.
    void setButtonHokan(int pixels);
    // Above 0: rounded corners with this corner ellipse size.
    void setButtonMaru(int pixels);
    // Mouse buttons that press: bits 1 left, 2 right, 4 middle.
    void setResponse(int mask) { response_ = mask; }
    // 0 the hand, 1..15 the standard pointer shapes.
    void setMousePointer(int shape);
    void setForeColors(Color up, Color move, Color down);
    void setBorderEffect(bool on);
    void setFocusLostUse(bool on) { focusLostUse_ = on; }
    void setKeyBordUse(bool on) { keyBordUse_ = on; }
    void setChecked(bool on);
    bool checked() const { return checked_; }
    void setCheckedUse(bool on);
    void setCheckedReverse(bool on);
    // The outline as region data; more than 3 bytes make it the control's
    // shape and its hit area.
    void setRgn(std::vector<std::uint8_t> data);

    ButtonState state() const { return state_; }
    // The frame shown now, and the caption's colour and fitted height.
    int currentFrame() const;
    Color captionColor() const;
    int captionHeight() const;
    int captionTargetHeight() const;

    bool focusable() const override { return true; }
    std::string tooltip() const override { return tip_; }
    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseMove(const platform::MouseEvent& e) override;
    void onMouseUp(const platform::MouseEvent& e) override;
    bool onKeyDown(int key) override;
    bool onKeyUp(int key) override;
    void onFocusLost() override;

private:
    void moveRule(int x, int y, int buttons);
    void setState(ButtonState state);
    void fitCaptionFont();
    void applyOutline();
    void drawFrame();
    void drawBorderEffect();
    void drawCaption();
    void advanceAnimation();

    std::string caption_;
    int capSize_ = 20;
    int capAlign_ = 37;
    int kazu_ = 0;
    int muki_ = 0;
    int frameW_ = 0;
    int frameH_ = 0;
    int frameLeft_ = 0;
    int frameTop_ = 0;
    int hokan_ = 0;
    int maru_ = -1;
    const platform::Surface* picture_ = nullptr;
    int response_ = 7;
    Color foreUp_ = 0x3C3C3C;
    Color foreMove_ = 0x000000;
    Color foreDown_ = 0x5A5A5A;
    Color backUp_ = 0xC8C8C8;
    Color backMove_ = 0xE6E6E6;
    Color backDown_ = 0x969696;
    bool borderEffect_ = true;
    bool focusLostUse_ = false;
    bool keyBordUse_ = false;
    bool checked_ = false;
    bool checkedUse_ = false;
    bool checkedReverse_ = false;
    std::vector<std::uint8_t> rgn_;
    std::string tip_;

    ButtonState state_ = ButtonState::Normal;
    // A press with a responding mouse button began on this button and has
    // not been released: only its release can click.
    bool armed_ = false;
    platform::Font* captionFont_ = nullptr;
    int animationStep_ = 0;
    platform::Timer animation_;
};

}  // namespace pelto::widgets
