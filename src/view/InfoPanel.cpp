/*
 * Composes one page of the panel into the panel's own surface: a slice of a picture strip, with
 * live figures from the game state written over page 1. The nested control holds the page number
 * and turns a press and release into a callback, which advances the page. Clicks and outside
 * callers both end in WriteStatusLeft, which redraws the surface and then shows it.
 */
#include "view/InfoPanel.h"

#include "state/GameState.h"
#include "platform/pixels/Blit.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Input.h"
#include "platform/pixels/Rect.h"
#include "view/BoardGlyphs.h"

#include <functional>
#include <string>

namespace pelto::view {
namespace {

constexpr int kPageW = 248;
constexpr int kPageH = 176;
constexpr int kPageCount = 3;
constexpr platform::Color kPanelGreen = platform::rgb(0x00, 0x40, 0x00);

void drawPage(platform::Surface& s, const PictureStore& pictures, int page) {
    platform::fillRect(s, s.bounds(), kPanelGreen);
    // The exam day shows an empty page until the results are in.
    if (page < kPageCount) {
        // Pages lie side by side in the strip, so page 2 is cut from x = 496.
        platform::copy(s, 0, 0, pictures["PicData"], platform::rectAt(kPageW * page, 0, kPageW, kPageH));
    }
    if (page != 1) return;
    for (int i = 0; i < 5; ++i) {
        const state::HighSchool& school = state::state().Schools[i];
        // Row tops run from 52 for the first school to 148 for the fifth.
        const int y = 52 + 24 * i;
        WriteCounter(pictures, s, 100, y, std::to_string(school.ReqIQ.roundToInt()), 3);
        WriteCounter(pictures, s, 150, y, std::to_string(school.ReqAttitude.roundToInt()), 3);
        WriteCounter(pictures, s, 198, y, std::to_string(school.ReqMotivation.roundToInt()), 3);
    }
}

}  // namespace

// The panel's surface; a left click on it leafs to the next page.
class InfoPanel::Panel : public platform::Control {
public:
    explicit Panel(std::function<void()> leaf)
        : platform::Control(platform::rectAt(8, 416, kPageW, kPageH)), leaf_(std::move(leaf)) {}

    int page = 0;

    // Assigned on every press, so pressing another button cancels a left click in progress.
    void onMouseDown(const platform::MouseEvent& e) override { pressed_ = e.button == platform::kLeftButton; }
    void onMouseUp(const platform::MouseEvent& e) override {
        const bool click = pressed_ && e.button == platform::kLeftButton && hitTest(e.x, e.y);
        pressed_ = false;
        if (click) leaf_();
    }
    void onMouseLeave() override { pressed_ = false; }

private:
    std::function<void()> leaf_;
    bool pressed_ = false;
};

InfoPanel::InfoPanel(ViewContext& context)
    : context_(context), panel_(std::make_unique<Panel>([this] {
          // From page 2, or the empty page 3, the sum exceeds 2 and leafing wraps to page 0.
          panel_->page = panel_->page + 1 > 2 ? 0 : panel_->page + 1;
          WriteStatusLeft(-1);
      })) {
    context_.screen.root().addChild(*panel_);
    drawPage(panel_->surface(), context_.pictures, 0);
}

InfoPanel::~InfoPanel() = default;

platform::Control& InfoPanel::control() { return *panel_; }

int InfoPanel::page() const { return panel_->page; }

void InfoPanel::WriteStatusLeft(int wkOpt) {
    // Any negative value keeps the current page.
    if (wkOpt >= 0) panel_->page = wkOpt;
    drawPage(panel_->surface(), context_.pictures, panel_->page);
    context_.showNow(*panel_);
}

}  // namespace pelto::view
