/*
 * Scrolls prepared blocks of pixels into a frame, one pixel line per step. A caller draws into a
 * block surface, AddBlock pushes it line by line into an edge of the back buffer, and WriteWaku
 * copies a window of that buffer into the frame's surface inside the margins. ScrollBlock moves
 * the window instead and leaves the buffer's content alone. Direction, reverse flag and view
 * position persist between calls, so a call without an index uses the direction chosen last.
 * Drawing and scrolling run syncSize first, so that the buffers fit a resized frame.
 */
#include "widgets/UcScroll.h"

#include "platform/Wait.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace pelto::widgets {
namespace {

using platform::Color;
using platform::Rect;
using platform::Surface;

// Copies `from` of src to dst with its top-left at (x, y), whole rows at a
// time; source pixels outside src are black. A scroll step copies the whole
// frame twice, so this must stay a plain row copy.
void copyRows(Surface& dst, int x, int y, const Surface& src, const Rect& from) {
    const Rect to = platform::rectAt(x, y, from.width(), from.height()).intersect(dst.bounds());
    if (to.empty()) return;
    const int dx = from.left - x;  // source column = target column + dx
    const int dy = from.top - y;
    // Target columns from left up to right have a source pixel; the others turn black. With
    // from.left -3 and x 0, dx is -3 and left becomes 3, so columns 0 to 2 are black and column 3
    // reads source column 0. Without any overlap left equals right and nothing is copied.
    const int left = std::clamp(-dx, to.left, to.right);
    const int right = std::clamp(src.width() - dx, left, to.right);
    for (int ty = to.top; ty < to.bottom; ++ty) {
        Color* out = dst.row(ty);
        const int sy = ty + dy;
        if (sy < 0 || sy >= src.height()) {
            std::fill(out + to.left, out + to.right, platform::kBlack);
            continue;
        }
        std::fill(out + to.left, out + left, platform::kBlack);
        std::copy(src.row(sy) + left + dx, src.row(sy) + right + dx, out + left);
        std::fill(out + right, out + to.right, platform::kBlack);
    }
}

void fillAll(Surface& s, Color c) { std::fill(s.row(0), s.row(0) + s.pixels().size(), c); }

}  // namespace

UcScroll::UcScroll() : back_(600, 400), vertical_(600, 32), horizontal_(32, 400) {}

// Compares with the frame size seen last, not with the buffer's size, so a back buffer made larger
// than the frame through SetBackSize survives.
void UcScroll::syncSize() {
    if (width() != seenWidth_ || height() != seenHeight_) SetBackSize(width(), height());
}

// Any other index, such as the default -1, keeps the current direction.
void UcScroll::setDirection(int Index) {
    if (Index == 0 || Index == 1) direction_ = Index;
}

void UcScroll::SetScrollSpeed(base::Fixed wkSpeed) { speed_ = wkSpeed; }

void UcScroll::SetWaku(int iAmariW, int iAmariH) {
    amariW_ = iAmariW;
    amariH_ = iAmariH;
}

void UcScroll::SetBackSize(int W, int H, int iBlockW) {
    // Whatever size is asked for now stands until the frame is resized.
    seenWidth_ = width();
    seenHeight_ = height();
    back_.resize(W, H, dummyColor_);
    vertical_.resize(W, block_, backColor_[0]);
    horizontal_.resize(block_, H, backColor_[1]);
    if (iBlockW != -1) SetBlock(iBlockW);
}

void UcScroll::SetBlock(int iBlockW) {
    block_ = iBlockW;
    vertical_.resize(vertical_.width(), iBlockW, backColor_[0]);
    horizontal_.resize(iBlockW, horizontal_.height(), backColor_[1]);
}

void UcScroll::SetReverse(bool wkReverse) { reverse_ = wkReverse; }

platform::Surface& UcScroll::GetBackHdc(int Index) {
    if (Index != 0 && Index != 1) {
        throw std::invalid_argument("UcScroll::GetBackHdc: Index " + std::to_string(Index) +
                                    " is neither 0 (vertical) nor 1 (horizontal)");
    }
    syncSize();
    direction_ = Index;
    return Index == 0 ? vertical_ : horizontal_;
}

void UcScroll::BackCls(int Index) {
    setDirection(Index);
    syncSize();
    fillAll(direction_ == 0 ? vertical_ : horizontal_, backColor_[direction_]);
}

// An index other than 0 or 1 leaves the block surfaces alone, but the back buffer is recoloured in
// every case and loses its scrolled content.
void UcScroll::SetBackColor(int Index, platform::Color iColor) {
    setDirection(Index);
    syncSize();
    if (Index == 0 || Index == 1) {
        backColor_[Index] = iColor;
        fillAll(Index == 0 ? vertical_ : horizontal_, iColor);
    }
    dummyColor_ = iColor;
    fillAll(back_, iColor);
}

void UcScroll::SetBackClear() {
    syncSize();
    fillAll(surface(), platform::kBlack);
    fillAll(back_, dummyColor_);
    fillAll(vertical_, backColor_[0]);
    fillAll(horizontal_, backColor_[1]);
    Refresh();
}

bool UcScroll::slide(int i) {
    const int w = back_.width();
    const int h = back_.height();
    if (w <= 0 || h <= 0) return false;
    Color* pixels = back_.row(0);
    if (direction_ == 0) {
        // Whole rows are contiguous: the buffer moves by one row in one go.
        const std::size_t rest = static_cast<std::size_t>(h - 1) * w * sizeof(Color);
        const int target = reverse_ ? 0 : h - 1;
        if (reverse_) {
            // The ranges overlap, hence memmove. With a single row, min keeps the row index at 0
            // and rest is 0.
            std::memmove(back_.row(std::min(1, h - 1)), pixels, rest);
        } else {
            std::memmove(pixels, back_.row(std::min(1, h - 1)), rest);
        }
        const int from = reverse_ ? vertical_.height() - i : i;
        Color* out = back_.row(target);
        std::fill(out, out + w, backColor_[0]);
        if (from >= 0 && from < vertical_.height()) {
            std::copy_n(vertical_.row(from), std::min(w, vertical_.width()), out);
        }
    } else {
        const int target = reverse_ ? 0 : w - 1;
        const int from = reverse_ ? horizontal_.width() - i : i;
        const bool inside = from >= 0 && from < horizontal_.width();
        for (int y = 0; y < h; ++y) {
            Color* row = back_.row(y);
            if (reverse_) {
                std::memmove(row + std::min(1, w - 1), row, static_cast<std::size_t>(w - 1) * sizeof(Color));
            } else {
                std::memmove(row, row + std::min(1, w - 1), static_cast<std::size_t>(w - 1) * sizeof(Color));
            }
            row[target] = inside && y < horizontal_.height() ? horizontal_.pixel(from, y) : backColor_[1];
        }
    }
    return true;
}

void UcScroll::showSlid() {
    // Shows the edge where slide adds lines: with a 400-pixel buffer and a 380-pixel view, forward
    // starts at row 20, reversed at row 0.
    if (direction_ == 0) {
        WriteWaku(0, reverse_ ? 0 : back_.height() - viewHeight());
    } else {
        WriteWaku(reverse_ ? 0 : back_.width() - viewWidth(), 0);
    }
}

void UcScroll::AddBlock(int Index, int iBlockW, Pace pace) {
    setDirection(Index);
    syncSize();
    const int n = stepCount(iBlockW);
    bool slid = false;
    for (int i = 0; i <= n; ++i) {
        // Marked before the slide, so the time spent sliding and drawing counts towards the wait
        // that ends the step.
        SleepSuper(0);
        const bool moved = slide(i);
        slid = slid || moved;
        if (pace == Pace::AtOnce) {
            platform::SkipSeconds(speed_);
            continue;
        }
        if (moved) showSlid();
        SleepSuper(speed_);
    }
    if (slid && pace == Pace::AtOnce) showSlid();
    // Both blocks are blank afterwards, so a caller has to draw the next one before each call.
    fillAll(vertical_, backColor_[0]);
    fillAll(horizontal_, backColor_[1]);
}

// Takes a strip n thick from the frame, just inside the margin, to the buffer edge that showSlid
// displays. Forward and vertical, with height 400, margin 10 and n 32, frame rows 358 to 389 land
// on buffer rows 368 to 399.
void UcScroll::BackCopy(int Index, int iBlockW) {
    setDirection(Index);
    syncSize();
    const int n = stepCount(iBlockW);
    const int w = viewWidth();
    const int h = viewHeight();
    Rect from;
    int x = 0;
    int y = 0;
    if (direction_ == 0) {
        from = platform::rectAt(amariW_, reverse_ ? amariH_ : height() - n - amariH_, w, n);
        if (!reverse_) y = back_.height() - n;
    } else {
        from = platform::rectAt(reverse_ ? amariW_ : width() - n - amariW_, amariH_, n, h);
        if (!reverse_) x = back_.width() - n;
    }
    copyRows(back_, x, y, surface(), from);
}

void UcScroll::ScrollBlock(int Muki, int iBlockW) {
    syncSize();
    const int n = stepCount(iBlockW);
    const int maxX = std::max(0, back_.width() - viewWidth());
    const int maxY = std::max(0, back_.height() - viewHeight());
    // Makes n + 1 steps, and each one waits even when the view already rests against the buffer's
    // edge.
    for (int i = 0; i <= n; ++i) {
        SleepSuper(0);
        int x = viewX_;
        int y = viewY_;
        switch (Muki) {
            case 0: y = std::clamp(y - 1, 0, maxY); break;
            case 1: y = std::clamp(y + 1, 0, maxY); break;
            case 2: x = std::clamp(x - 1, 0, maxX); break;
            case 3: x = std::clamp(x + 1, 0, maxX); break;
            default: break;
        }
        WriteWaku(x, y);
        SleepSuper(speed_);
    }
}

void UcScroll::WriteWaku(int x, int y) {
    syncSize();
    // Stored unclamped, as the position from which ScrollBlock continues; parts of the view
    // outside the buffer come out black.
    viewX_ = x;
    viewY_ = y;
    copyRows(surface(), amariW_, amariH_, back_, platform::rectAt(x, y, viewWidth(), viewHeight()));
    Refresh();
}

// The wait mark of the program's waits is exactly this: a wait of 0 sets it,
// the next wait counts from it.
void UcScroll::SleepSuper(base::Fixed SleepTimer) { platform::WaitSeconds(SleepTimer); }

bool UcScroll::onWheel(int notches) {
    if (!WheelTurned) return false;
    WheelTurned(notches);
    return true;
}

void UcScroll::Refresh() {
    if (Present) {
        Present();
    } else {
        refresh();
    }
}

}  // namespace pelto::widgets
