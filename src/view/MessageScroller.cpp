#include "view/MessageScroller.h"

#include "platform/pixels/Draw.h"
#include "platform/pixels/Rect.h"
#include "base/Text.h"
#include "platform/Wait.h"

#include <algorithm>

namespace pelto::view {
namespace {

// A line is 28 rows of text and one blank row: six lines fill the window.
constexpr int kLineRows = 28;
constexpr int kTextX = 4;
constexpr int kLinesShown = 6;

}  // namespace

MessageScroller::MessageScroller(ViewContext& context) : context_(context) {
    scroll_.setBounds(platform::rectAt(264, 416, 400, 176));
    context_.screen.root().addChild(scroll_);
    scroll_.Present = [this] { context_.showNow(scroll_); };
}

void MessageScroller::WriteMessageScroll(const std::string& wkMsg, bool iTsuzuku) {
    int x = ScrollLastX;
    if (!ScrollContinue) {
        x = kTextX;
        if (wkMsg.empty() && !iTsuzuku) return;
        // Into an empty window the slide moves only black rows: the first
        // line is there at once, the clock moved on as if it had slid.
        const bool empty = std::all_of(lines_.begin(), lines_.end(), [](const std::string& l) { return l.empty(); });
        remember(wkMsg, false);
        // The old lines slide down one line; the new one is written on top.
        scroll_.SetReverse(true);
        scroll_.AddBlock(0, kLineRows, empty ? widgets::UcScroll::Pace::AtOnce : widgets::UcScroll::Pace::Stepped);
        scroll_.SetBlock(kLineRows);
        // Six lines fit; the top rows of the seventh would still peek out
        // below them: it is gone.
        const int below = kLinesShown * (kLineRows + 1);
        for (platform::Surface* s : {&scroll_.GetDummyHdc(), &scroll_.GetMainHdc()}) {
            platform::fillRect(*s, platform::rectAt(0, below, s->width(), s->height() - below), platform::kBlack);
        }
    } else {
        remember(wkMsg, true);
    }
    // The renderer is shared: set everything the commentary's look relies on.
    UCFont& font = context_.font;
    font.SetFontName("ＭＳ ゴシック");
    font.SetFontSize(8);
    font.SetFontBold(false);
    font.SetFontStroke(0);
    font.SetFontShadow(0);
    font.SetFontSolid(0);
    font.SetFontSimple(false);
    font.SetDefaultColor(platform::kWhite, platform::rgb(0xB4, 0xB4, 0xB4));
    font.FontWrite(scroll_.GetMainHdc(), wkMsg, x, 0);
    scroll_.BackCopy();
    scroll_.Refresh();

    ScrollContinue = iTsuzuku;
    // The renderer's x moves only when a character is drawn: a text of markup
    // alone (or nothing) continues where it started.
    if (iTsuzuku) ScrollLastX = UCFont::GetTextNatural(wkMsg).empty() ? x : font.GetLastX();
}

void MessageScroller::remember(const std::string& wkMsg, bool continued) {
    if (!continued) {
        std::move_backward(lines_.begin(), lines_.end() - 1, lines_.end());
        lines_.front().clear();
    }
    lines_.front() += wkMsg;
    if (continued && !log_.empty()) {
        log_.back() += wkMsg;
    } else {
        note(wkMsg);
    }
}

void MessageScroller::note(const std::string& line) {
    if (log_.size() == kLogLines) log_.pop_front();
    log_.push_back(line);
}

void MessageScroller::showLines(const std::array<std::string, state::ScreenLook::kLines>& lines) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->empty()) WriteMessageScroll(*line);
    }
}

void MessageScroller::WriteMessageScrollKoma(const std::string& wkMsg) {
    for (const std::string& character : base::splitCharacters(wkMsg)) {
        context_.playWave(2, "SE-LUPIN.wav");
        WriteMessageScroll(character, true);
        platform::WaitMilliseconds(20);
    }
    WriteMessageScroll("");
}

}  // namespace pelto::view
