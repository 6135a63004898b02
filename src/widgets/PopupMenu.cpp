#include "widgets/PopupMenu.h"

#include "platform/pixels/Draw.h"
#include "platform/screen/Font.h"

#include <algorithm>

namespace pelto::widgets {

namespace {

constexpr platform::Color kMenuBack = 0xF0F0F0;
constexpr platform::Color kMenuEdge = 0x808080;
constexpr platform::Color kText = 0x000000;
constexpr platform::Color kGreyed = 0xA0A0A0;
constexpr platform::Color kHighlight = 0x3060C0;
constexpr platform::Color kHighlightText = 0xFFFFFF;
constexpr int kFontPixels = 16;
constexpr int kPadX = 12;

platform::Font* menuFont() { return platform::FontLibrary::get("MS UI Gothic", kFontPixels, false); }

}  // namespace

PopupMenu::PopupMenu(std::string name) : name_(std::move(name)) {
    setVisible(false);
    setCursor(platform::Cursor::Arrow);
}

void PopupMenu::setItems(std::vector<std::string> captions) {
    captions_ = std::move(captions);
    enabled_.assign(captions_.size(), true);
}

void PopupMenu::setItemEnabled(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(enabled_.size())) enabled_[static_cast<std::size_t>(index)] = on;
}

bool PopupMenu::itemEnabled(int index) const {
    return index >= 0 && index < static_cast<int>(enabled_.size()) && enabled_[static_cast<std::size_t>(index)];
}

void PopupMenu::popup(platform::Control& parent, int x, int y) {
    int width = 80;
    if (platform::Font* font = menuFont()) {
        for (const std::string& c : captions_) width = std::max(width, font->textWidth(c) + 2 * kPadX);
    }
    // The 4 extra pixels are a 2-pixel margin above and below the entries: three entries give 3 *
    // 22 + 4 = 70.
    int height = static_cast<int>(captions_.size()) * kItemHeight + 4;
    // The inner max keeps the clamp's bounds in order when the menu is larger than the parent; it
    // then sits at 0.
    x = std::clamp(x, 0, std::max(parent.width() - width, 0));
    y = std::clamp(y, 0, std::max(parent.height() - height, 0));
    if (this->parent() != &parent) parent.addChild(*this);
    setBounds(platform::rectAt(x, y, width, height));
    hover_ = -1;
    setVisible(true);
    bringToFront();
    draw();
    captureMouse();
}

void PopupMenu::close() {
    releaseMouse();
    setVisible(false);
}

int PopupMenu::itemAt(int x, int y) const {
    // Without the y test, y = 1 would pick entry 0, as (1 - 2) / 22 truncates to 0.
    if (x < 0 || x >= width() || y < 2) return -1;
    int index = (y - 2) / kItemHeight;
    return index < static_cast<int>(captions_.size()) ? index : -1;
}

void PopupMenu::onMouseDown(const platform::MouseEvent& e) {
    int index = itemAt(e.x, e.y);
    if (index >= 0 && !itemEnabled(index)) return;  // a greyed entry keeps the menu open
    // Closing comes first, so a handler that pops the menu up again is not undone by this close.
    close();
    if (index >= 0 && Picked) Picked(index);
}

void PopupMenu::onMouseMove(const platform::MouseEvent& e) {
    int index = itemAt(e.x, e.y);
    if (index == hover_) return;
    hover_ = index;
    draw();
}

void PopupMenu::draw() {
    platform::Surface& s = surface();
    platform::fillRect(s, s.bounds(), kMenuBack);
    platform::frameRect(s, s.bounds(), kMenuEdge);
    platform::Font* font = menuFont();
    for (int i = 0; i < static_cast<int>(captions_.size()); ++i) {
        platform::Rect row = platform::rectAt(2, 2 + i * kItemHeight, width() - 4, kItemHeight);
        // A greyed entry under the mouse still becomes hover_, but is not lit.
        bool lit = i == hover_ && itemEnabled(i);
        if (lit) platform::fillRect(s, row, kHighlight);
        if (font == nullptr) continue;
        platform::Color color = !itemEnabled(i) ? kGreyed : lit ? kHighlightText : kText;
        platform::drawText(s, *font, captions_[static_cast<std::size_t>(i)], kPadX,
                           row.top + (kItemHeight - font->height()) / 2, color);
    }
    refresh();
}

}  // namespace pelto::widgets
