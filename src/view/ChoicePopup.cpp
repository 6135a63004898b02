/*
 * Builds a small menu from a title and a list of choices and shows it next to a row the player
 * pointed at. The constructor makes one button per choice and leaves the popup hidden. Each
 * opening redraws the panel, attaches it to the screen's root if need be, places it and hands it
 * to the screen as a popup. A click on a line hides the popup and then passes the line's index to
 * Picked.
 */
#include "view/ChoicePopup.h"

#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Screen.h"
#include "view/MenuLook.h"

#include <algorithm>
#include <utility>

namespace pelto::view {
namespace {

// The classroom's menu panel, whose wood the popup is cut from.
const platform::Rect kMenuPanel = platform::rectAt(8, 416, 248, 176);
constexpr platform::Color kEdge = 0xC8B48C;
// Room below the last line, and between the pointer and the popup.
constexpr int kBottomMargin = 4;
constexpr int kBesidePointer = 12;
constexpr int kRowGap = 2;

}  // namespace

ChoicePopup::ChoicePopup(ViewContext& context, std::string title, const std::vector<std::string>& choices, int width)
    : Control(platform::rectAt(0, 0, width,
                               kMenuLineTop + kMenuLineHeight * static_cast<int>(choices.size()) + kBottomMargin)),
      context_(context),
      title_(std::move(title)) {
    setVisible(false);
    setCursor(platform::Cursor::Arrow);
    for (std::size_t k = 0; k < choices.size(); ++k) {
        auto line = std::make_unique<widgets::UcButton>();
        setUpMenuLine(*line, context_.pictures["PicSubBtn"], choices[k], static_cast<int>(k), width);
        // Closed before Picked runs, so the handler finds the popup already hidden; with no
        // handler set, the click just closes it.
        line->Click = [this, index = static_cast<int>(k)] {
            close();
            if (Picked) Picked(index);
        };
        addChild(*line);
        lines_.push_back(std::move(line));
    }
}

void ChoicePopup::setChoiceEnabled(int k, bool on) {
    if (k >= 0 && k < count()) choice(k).setEnabled(on);
}

bool ChoicePopup::choiceEnabled(int k) const {
    return k >= 0 && k < count() && lines_[static_cast<std::size_t>(k)]->enabled();
}

// Drawn at every opening, as the sub-menu's title is: the title takes the
// font the classroom set last.
void ChoicePopup::drawPanel() {
    platform::Surface& s = surface();
    platform::copy(s, 0, 0, context_.pictures["Classroom"],
                   platform::rectAt(kMenuPanel.left, kMenuPanel.top, width(), height()));
    writeMenuTitle(context_.font, s, title_, width());
    platform::frameRect(s, s.bounds(), kEdge);
    refresh();
}

void ChoicePopup::popupBeside(int x, const platform::Rect& clear) {
    drawPanel();
    platform::Screen& screen = context_.screen;
    if (parent() != &screen.root()) screen.root().addChild(*this);
    // Held inside the screen: on a screen 800 wide, a 150 pixel popup for x = 700 would start at
    // 712 and is pulled back to 650. The popup must not be wider than the screen, or the bounds of
    // the clamp would cross.
    const int left = std::clamp(x + kBesidePointer, 0, platform::Screen::kWidth - width());
    int top = clear.bottom + kRowGap;
    if (top + height() > platform::Screen::kHeight) top = clear.top - kRowGap - height();
    // A popup too tall for the room above the row starts at 0, even if it then covers the row.
    move(left, std::max(top, 0));
    screen.showPopup(*this);
}

void ChoicePopup::close() { setVisible(false); }

}  // namespace pelto::view
