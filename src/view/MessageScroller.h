#pragma once

#include "state/GameView.h"
#include "view/ViewContext.h"
#include "widgets/UcScroll.h"

#include <deque>
#include <string>

namespace pelto::view {

// The running commentary in the middle of the lower screen: every new line
// pushes the older ones down with a short scroll and is written on the top
// line; six lines fit, older ones fall out at the bottom. A line can be
// continued, and typed out character by character with a typing sound.
class MessageScroller {
public:
    // Places the scroller (UcSc) at 264, 416, 400x176 on the screen's root.
    explicit MessageScroller(ViewContext& context);

    // iTsuzuku continues the last line instead of starting a new one.
    void WriteMessageScroll(const std::string& wkMsg, bool iTsuzuku = false);
    void WriteMessageScrollKoma(const std::string& wkMsg);

    // The lines shown, the newest first, as they were written (markup and
    // all); a resumed game writes them again, oldest first, without typing.
    const std::array<std::string, state::ScreenLook::kLines>& lines() const { return lines_; }
    void showLines(const std::array<std::string, state::ScreenLook::kLines>& lines);

    widgets::UcScroll& control() { return scroll_; }

    // Every line written, oldest first, as the message log shows them (the
    // newest kLogLines), and the lines only the log holds: what the player
    // chose and what a test gave.
    static constexpr std::size_t kLogLines = 400;
    const std::deque<std::string>& log() const { return log_; }
    void note(const std::string& line);

private:
    void remember(const std::string& wkMsg, bool continued);

    std::array<std::string, state::ScreenLook::kLines> lines_;
    std::deque<std::string> log_;
    ViewContext& context_;
    widgets::UcScroll scroll_;
    bool ScrollContinue = false;
    int ScrollLastX = 0;
};

}  // namespace pelto::view
