#include "view/Menus.h"

#include "state/GameState.h"
#include "lessons/Activities.h"
#include "lessons/Minutes.h"
#include "platform/screen/Input.h"
#include "platform/pixels/Rect.h"
#include "platform/Wait.h"
#include "view/MenuLook.h"
#include "view/ScreenButtons.h"

#include <string_view>

namespace pelto::view {
namespace {

using platform::Rect;
using platform::rectAt;
using widgets::UcButton;

// The tooltips of the activity buttons, in the order of their icons in
// "PicMainBtn" and of the command words they choose.
std::string activityTip(int button) {
    using namespace lessons;
    const auto in = [](const std::string& minutes) { return "(" + minutes + ")"; };
    const std::string tips[DayMenuBar::kCount] = {
        "黒板・授業する" + in(minutesText(kKokubanMinutes)),
        "本" + in(minutesText(kReadBookMinutes)),
        "語る" + in(minutesText(kKataruMinutes)),
        "プリント" + in("～" + minutesText(kMostSheetMinutes)),
        "テスト" + in("個人" + minutesText(kTestOneMinutes) + "・全員" + minutesText(kTestAllMinutes)),
        "面接" + in(minutesText(kMensetsuMinutes)),
        "休憩" + in("～" + minutesText(kMostBreakMinutes)),
        "その他",
    };
    return tips[button];
}

constexpr int kActivityWidth = 53;
constexpr int kActivityHeight = 48;
constexpr int kPanelWidth = 248;
constexpr int kBackSize = 27;
constexpr int kPushCaptionHeight = 24;

const Rect kWideBar = rectAt(8, 360, 424, 48);
const Rect kLowerLeft = rectAt(8, 416, kPanelWidth, 176);
// The lines the lower left corner holds (the fifth's last pixel row cut off).
constexpr int kCornerLines = 5;

}  // namespace

// --- Day-menu bar ---

DayMenuBar::DayMenuBar(ViewContext& context) : context_(context), bar_(kWideBar) {
    context_.screen.root().addChild(bar_);
    bar_.setVisible(false);
    const platform::Surface& strip = context_.pictures["PicMainBtn"];
    for (int k = 0; k < kCount; ++k) {
        buttons_[k] = std::make_unique<UcButton>();
        UcButton& b = *buttons_[k];
        setUpScreenButton(b, strip, "", kActivityWidth * k, kActivityWidth, kActivityHeight,
                        rectAt(kActivityWidth * k, 0, kActivityWidth, kActivityHeight));
        // The tip names the key that takes the activity too.
        b.MakeTip(activityTip(k) + "［F" + std::to_string(k + 1) + "］");
        b.Click = [this, tag = std::string(lessons::kActivityWords[static_cast<std::size_t>(k)])] {
            context_.playWave(1, "SE-SWITCH.wav");
            // A sub-menu or a student choice that is open ends as cancelled.
            context_.selection.SelectedSubMenu = kCancelled;
            context_.selection.SelectedStudent = kCancelled;
            context_.selection.PendingCommand = tag;
        };
        bar_.addChild(b);
    }
}

void DayMenuBar::show(bool shown) {
    // The classroom may have replaced the title picture since the bar was
    // built, so the background is taken when the bar appears.
    if (shown && !bar_.visible()) bar_.copyBackgroundBeneath();
    bar_.setVisible(shown);
    if (shown) bar_.bringToFront();
    // At once: the game may go on animating without handling events.
    context_.screen.presentArea(kWideBar);
}

bool DayMenuBar::pickByKey(int key) {
    int k = key - platform::Key::F1;
    if (k < 0 || k >= kCount || !bar_.visible()) return false;
    return clickByKey(*buttons_[k]);
}

// --- Sub-menu ---

SubMenu::SubMenu(ViewContext& context) : context_(context), panel_(kLowerLeft) {
    context_.screen.root().addChild(panel_);
    panel_.setVisible(false);
    setUpScreenButton(back_, context_.pictures["PicSubCancel"], "", 0, kBackSize, kBackSize,
                    rectAt(kPanelWidth - kBackSize, 0, kBackSize, kBackSize));
    back_.Click = [this] {
        context_.playWave(1, "SE-Pipo.wav");
        context_.selection.SelectedSubMenu = kCancelled;
        context_.selection.SelectedStudent = kCancelled;
    };
    panel_.addChild(back_);
}

widgets::UcButton* SubMenu::choice(int k) {
    return k >= 0 && k < static_cast<int>(choices_.size()) ? choices_[k].get() : nullptr;
}

int SubMenu::MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel,
                         bool iReturn) {
    // A menu of more lines than the corner holds grows upwards, over the
    // place of the activity bar (hidden while such a menu is up).
    const int lines = static_cast<int>(Vr.size());
    const int height = lines > kCornerLines ? kMenuLineTop + kMenuLineHeight * lines : kLowerLeft.height();
    if (height != panel_.bounds().height()) {
        context_.screen.presentArea(panel_.bounds());
        panel_.setBounds(rectAt(kLowerLeft.left, kLowerLeft.bottom - height, kPanelWidth, height));
    }
    panel_.copyBackgroundBeneath();
    // The title ends short of the 戻 button.
    writeMenuTitle(context_.font, panel_.surface(), wkTitle, NoCancel ? kPanelWidth : kPanelWidth - kBackSize);
    back_.setVisible(!NoCancel);

    const platform::Surface& line = context_.pictures["PicSubBtn"];
    for (std::size_t k = 0; k < Vr.size(); ++k) {
        if (k == choices_.size()) {
            choices_.push_back(std::make_unique<UcButton>());
            choices_[k]->Click = [this, index = static_cast<int>(k)] {
                context_.playWave(1, "SE-Pipo.wav");
                context_.selection.SelectedSubMenu = index;
                // The start menu does not wait: its choice is carried out here.
                if (ClassListVisible && ClassListVisible() && StartMenuChoice) StartMenuChoice(index);
            };
            panel_.addChild(*choices_[k]);
        }
        UcButton& b = *choices_[k];
        setUpMenuLine(b, line, Vr[k], static_cast<int>(k), kPanelWidth);
        b.setVisible(true);
        b.setEnabled(true);
    }
    for (std::size_t k = Vr.size(); k < choices_.size(); ++k) choices_[k]->setVisible(false);

    context_.selection.SelectedSubMenu.reset();
    panel_.setVisible(true);
    panel_.bringToFront();
    context_.showNow(panel_);
    if (iReturn) return -1;

    // The keys pick lines only during the wait, however it ends (Escape
    // quits through it).
    struct WaitFlag {
        bool& on;
        ~WaitFlag() { on = false; }
    } waitFlag{waiting_};
    waiting_ = true;
    context_.waitUntil([this] { return context_.selection.SelectedSubMenu.has_value(); });
    const int chosen = *context_.selection.SelectedSubMenu;
    // The picked line stays on the panel, disabled, to show what was chosen.
    for (std::size_t k = 0; k < choices_.size(); ++k) {
        bool picked = static_cast<int>(k) == chosen;
        if (picked) choices_[k]->setEnabled(false);
        choices_[k]->setVisible(picked);
    }
    context_.showNow(panel_);
    return chosen;
}

void SubMenu::hide() {
    panel_.setVisible(false);
    context_.screen.presentArea(panel_.bounds());
}

bool SubMenu::pickByKey(int key) {
    bool startMenu = ClassListVisible && ClassListVisible();
    if (!panel_.visible() || !(waiting_ || startMenu)) return false;
    if (key == platform::Key::Backspace) return clickByKey(back_);
    UcButton* line = key >= '1' && key <= '9' ? choice(key - '1') : nullptr;
    return line != nullptr && clickByKey(*line);
}

void SubMenu::setChoiceEnabled(int k, bool on) {
    if (UcButton* b = choice(k)) b->setEnabled(on);
}

// --- Push prompts ---

PushPrompts::PushPrompts(ViewContext& context, InfoPanel& info) : context_(context), info_(info) {
    setUpScreenButton(wide_, context_.pictures["PicPush"], "押して下さい", 0, kWideBar.width(), kWideBar.height(),
                    kWideBar, kPushCaptionHeight);
    setUpScreenButton(big_, context_.pictures["PicPushB"], "押して下さい", 0, kLowerLeft.width(), kLowerLeft.height(),
                    kLowerLeft, kPushCaptionHeight);
    for (UcButton* b : {&wide_, &big_}) {
        b->setVisible(false);
        b->Click = [this, b] {
            context_.selection.PushHit = true;
            b->setVisible(false);
        };
        context_.screen.root().addChild(*b);
    }
}

void PushPrompts::Push(int Up0Down1, const std::string& wkStr) {
    context_.selection.PushHit = false;
    UcButton* shown = &wide_;
    if (Up0Down1 != 0) {
        info_.WriteStatusLeft(0);
        big_.setCaption(wkStr);
        shown = &big_;
    } else {
        setUpScreenButton(wide_, context_.pictures["PicPush"], wkStr, 0, kWideBar.width(), kWideBar.height(),
                        kWideBar, kPushCaptionHeight);
    }
    shown->setVisible(true);
    shown->bringToFront();
    context_.showNow(*shown);
    // A player hurrying past the waits (Ctrl held) is past the prompts too.
    context_.waitUntil([this] { return context_.selection.PushHit || platform::hurrying(); });
    wide_.setVisible(false);
    big_.setVisible(false);
    // The game goes on at once, often with animations that handle no events
    // and so would leave the pressed prompt on the screen.
    context_.screen.presentArea(shown->bounds());
}

}  // namespace pelto::view
