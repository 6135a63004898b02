#pragma once

#include "base/Fixed.h"
#include "platform/screen/Control.h"
#include "platform/pixels/Surface.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace pelto::widgets {

// A scroll area that slides prepared blocks into its frame pixel by pixel,
// vertically or horizontally, from either side: the message window of the
// classroom. Its own picture (the control's surface) is the frame; a back
// buffer holds the scrolled content, and two block surfaces hold what
// scrolls in next. Each one-pixel step lasts the scroll speed however long
// its drawing took, and no input is handled while it scrolls.
class UcScroll : public platform::Control {
public:
    UcScroll();

    // Shows the frame now (the steps of a scroll cannot wait for the event
    // loop). Set by whoever places the component; without it the frame is
    // only marked for the next present.
    std::function<void()> Present;
    // The mouse wheel turned over the frame by `notches` (positive up);
    // without a handler the wheel goes on to the parent.
    std::function<void(int notches)> WheelTurned;

    void SetScrollSpeed(base::Fixed wkSpeed);
    void SetWaku(int iAmariW, int iAmariH);
    void SetBackSize(int W, int H, int iBlockW = -1);
    void SetBlock(int iBlockW);
    void SetReverse(bool wkReverse);
    platform::Surface& GetMainHdc() { return surface(); }
    platform::Surface& GetDummyHdc() {
        syncSize();
        return back_;
    }
    platform::Surface& GetBackHdc(int Index);
    void BackCls(int Index = -1);
    void SetBackColor(int Index, platform::Color iColor);
    void SetBackClear();
    // AtOnce: the block is slid in whole and shown once, the clock moved on
    // by the steps' length without sleeping, as when the player hurries (a
    // scroll nobody would see).
    enum class Pace { Stepped, AtOnce };
    void AddBlock(int Index = -1, int iBlockW = -1, Pace pace = Pace::Stepped);
    void BackCopy(int Index = -1, int iBlockW = -1);
    void ScrollBlock(int Muki, int iBlockW = -1);
    void WriteWaku(int x, int y);
    void SleepSuper(base::Fixed SleepTimer);
    void Refresh();
    bool onWheel(int notches) override;

    int direction() const { return direction_; }
    bool reverse() const { return reverse_; }
    int blockSize() const { return block_; }
    int viewX() const { return viewX_; }
    int viewY() const { return viewY_; }

private:
    // The back buffer follows the frame's size: a resize of the control is
    // noticed before the next operation.
    void syncSize();
    // The part of the frame inside the margins, which shows the back buffer.
    int viewWidth() const { return width() - 2 * amariW_; }
    int viewHeight() const { return height() - 2 * amariH_; }
    int stepCount(int iBlockW) const { return iBlockW == -1 ? block_ : iBlockW; }
    void setDirection(int Index);
    // One pixel of a block scrolled into the back buffer; false when the
    // buffer has no pixels.
    bool slide(int i);
    // The frame shows the back buffer as the slides left it.
    void showSlid();

    platform::Surface back_;
    platform::Surface vertical_;
    platform::Surface horizontal_;
    platform::Color backColor_[2] = {platform::kBlack, platform::kBlack};
    platform::Color dummyColor_ = platform::kBlack;
    int seenWidth_ = 0;
    int seenHeight_ = 0;
    int block_ = 32;
    int direction_ = 0;
    bool reverse_ = false;
    base::Fixed speed_ = base::Fixed::fromUnits(40);
    int amariW_ = 0;
    int amariH_ = 0;
    int viewX_ = 0;
    int viewY_ = 0;
};

}  // namespace pelto::widgets
