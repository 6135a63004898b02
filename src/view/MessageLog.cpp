/*
 * Shows a window of kLinesShown lines onto the scroller's log, which it reads afresh at each draw
 * and keeps no copy of. Keys and wheel notches end in open, close or scrollBy; open and scrollBy
 * set top_, the one scroll position, before draw paints the page from it.
 */
#include "view/MessageLog.h"

#include "platform/Keys.h"
#include "view/PageLook.h"

#include <algorithm>

namespace pelto::view {
namespace {

constexpr int kLogTitleHeight = 26;

}  // namespace

MessageLog::MessageLog(ViewContext& context, const MessageScroller& scroller)
    : context_(context),
      scroller_(scroller),
      panel_(context, [this] { close(); }, [this](int notches) { turnWheel(notches); }) {}

void MessageLog::open() {
    const std::size_t lines = scroller_.log().size();
    // With 40 lines top_ becomes 23, so the last 17 show; a shorter log starts at 0, as the
    // unsigned subtraction would wrap.
    top_ = lines > kLinesShown ? lines - kLinesShown : 0;
    panel_.show();
    draw();
}

void MessageLog::close() { panel_.hide(); }

void MessageLog::scrollBy(long lines) {
    // Signed arithmetic, so that 5 lines give -12, raised to 0, and a step back past the start can
    // be clamped.
    const long last = std::max(0L, static_cast<long>(scroller_.log().size()) - static_cast<long>(kLinesShown));
    top_ = static_cast<std::size_t>(std::clamp(static_cast<long>(top_) + lines, 0L, last));
    draw();
}

bool MessageLog::pickByKey(int key) {
    using namespace platform::Key;
    // F10, tested before the isOpen check because it also opens the log.
    if (key == F1 + 9) {
        isOpen() ? close() : open();
        return true;
    }
    if (!isOpen()) return false;
    // One line less than the window, so a line of the old page stays in view.
    const long page = static_cast<long>(kLinesShown) - 1;
    switch (key) {
        case Up: scrollBy(-1); return true;
        case Down: scrollBy(1); return true;
        case PageUp: scrollBy(-page); return true;
        case PageDown: scrollBy(page); return true;
        case Backspace:
        case Enter: close(); return true;
        default: return false;
    }
}

void MessageLog::turnWheel(int notches) {
    if (isOpen()) {
        scrollBy(-notches * kWheelLines);
    } else if (notches > 0) {
        open();
    }
}

void MessageLog::draw() {
    platform::Surface& out = panel_.surface();
    clearPage(out);
    UCFont& font = context_.font;
    font.SetPlainFont("ＭＳ ゴシック", 2);
    font.SetDefaultColor(0x99CCFF, 0xAAFFFF);
    const std::deque<std::string>& log = scroller_.log();
    // One past the last index shown, hence also that line's number counted from 1: top_ 23 of 40
    // lines reads 24〜40/40.
    const std::size_t end = std::min(log.size(), top_ + kLinesShown);
    font.FontWrite(out, "メッセージの記録 (" + std::to_string(top_ + 1) + "〜" + std::to_string(end) + "/" +
                            std::to_string(log.size()) + "行)  ↑↓で前後へ  F10・クリックで閉じる",
                   kPageTextX, 4);
    for (std::size_t i = top_; i < end; ++i) {
        font.SetPlainFont("ＭＳ ゴシック", 2);
        font.SetDefaultColor(platform::kWhite, platform::rgb(0xB4, 0xB4, 0xB4));
        font.FontWrite(out, log[i], kPageTextX, kLogTitleHeight + kPageLineHeight * static_cast<int>(i - top_));
    }
    context_.showNow(panel_);
}

}  // namespace pelto::view
