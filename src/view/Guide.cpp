/*
 * Shows the guide's pages on a panel and turns them by click or key. Every turn goes through
 * turnTo, which keeps page_ within guidePages() and redraws only while the panel is visible; draw
 * repaints the whole panel from page_. Closing leaves page_ alone, so the next open comes back to
 * the same page.
 */
#include "view/Guide.h"

#include "platform/Keys.h"
#include "platform/pixels/Rect.h"
#include "view/AnswerBands.h"
#include "view/GuideText.h"
#include "view/PageLook.h"

#include <algorithm>
#include <string_view>

namespace pelto::view {
namespace {

constexpr int kTitleHeight = 28;
// A line with a school's answer bands: the name, then the bar with its
// bounds below, two lines high.
constexpr int kBandLeft = 110;
constexpr int kBandRight = 760;
constexpr int kBandLines = 2;

}  // namespace

Guide::Guide(ViewContext& context) : context_(context), panel_(context, [this] { turnOrClose(); }) {}

void Guide::open() {
    panel_.show();
    draw();
}

void Guide::close() { panel_.hide(); }

void Guide::turnTo(std::size_t page) {
    // One past the last page is brought back to the last, so Right and PageDown stop there, while
    // a click closes the guide.
    page_ = std::min(page, guidePages().size() - 1);
    if (isOpen()) draw();
}

void Guide::turnOrClose() {
    if (page_ + 1 < guidePages().size()) turnTo(page_ + 1);
    else close();
}

bool Guide::pickByKey(int key) {
    using namespace platform::Key;
    // Tested before isOpen, so that F9 also opens a closed guide.
    if (key == F1 + 8) {
        isOpen() ? close() : open();
        return true;
    }
    if (!isOpen()) return false;
    switch (key) {
        case Left:
        // page_ is unsigned: 0 - 1 would wrap to a huge number and turnTo would jump to the last
        // page.
        case PageUp: turnTo(page_ == 0 ? 0 : page_ - 1); return true;
        case Right:
        case PageDown: turnTo(page_ + 1); return true;
        case Backspace:
        case Enter: close(); return true;
        default: return false;
    }
}

void Guide::draw() {
    platform::Surface& out = panel_.surface();
    clearPage(out);
    UCFont& font = context_.font;
    const std::vector<GuidePage>& pages = guidePages();
    const GuidePage& page = pages[page_];
    font.SetPlainFont("ＭＳ ゴシック", 2);
    font.SetDefaultColor(0x99CCFF, 0xAAFFFF);
    font.FontWrite(out, "遊び方 " + std::to_string(page_ + 1) + "/" + std::to_string(pages.size()) + "  " + page.title +
                            "    ←→でめくる  F9で閉じる",
                   kPageTextX, 5);
    int y = kTitleHeight;
    for (const GuideLine& line : page.lines) {
        font.SetPlainFont("ＭＳ ゴシック", 2);
        font.SetDefaultColor(line.color, line.color);
        std::string_view rest = line.text;
        for (std::size_t cell = 0;; ++cell) {
            const std::size_t tab = rest.find('\t');
            // Cell 1 takes columns[0], cell 2 columns[1]; cells beyond the list reuse its last x.
            // A page with a tab needs at least one column, for at() throws on an empty list.
            const int x = cell == 0 ? kPageTextX : kPageTextX + page.columns.at(std::min(cell, page.columns.size()) - 1);
            font.FontWrite(out, rest.substr(0, tab), x, y);
            if (tab == std::string_view::npos) break;
            rest.remove_prefix(tab + 1);
        }
        if (line.bandsOf.empty()) {
            y += kPageLineHeight;
            continue;
        }
        drawBandBar(font, out, line.bandsOf, kBandLeft, kBandRight, y + 2);
        y += kPageLineHeight * kBandLines;
    }
    context_.showNow(panel_);
}

}  // namespace pelto::view
