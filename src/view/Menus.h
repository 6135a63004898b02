#pragma once

#include "platform/screen/Control.h"
#include "view/InfoPanel.h"
#include "view/ViewContext.h"
#include "widgets/UcButton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelto::view {

// The day-menu bar (PicMainMenu, 8, 360, 424x48): the eight activity
// buttons with their tooltips. A click chooses the activity and ends any
// sub-menu or student choice that is open as cancelled.
class DayMenuBar {
public:
    static constexpr int kCount = 8;

    explicit DayMenuBar(ViewContext& context);

    void show(bool shown);
    // The keys F1..F8 take the activities in the bar's order, as a click
    // would, while the bar is shown. True when the key was used.
    bool pickByKey(int key);
    platform::Control& control() { return bar_; }
    widgets::UcButton& button(int k) { return *buttons_[k]; }

private:
    ViewContext& context_;
    platform::Control bar_;
    std::array<std::unique_ptr<widgets::UcButton>, kCount> buttons_;
};

// The sub-menu panel (PicSubMenu, 8, 416, 248x176) over the info panel: a
// title, the back button 戻 and one button per choice.
class SubMenu {
public:
    explicit SubMenu(ViewContext& context);

    // A choice was clicked while the start screen's class list is up: the
    // start menu works without waiting, so the main window carries the
    // command out.
    std::function<void(int index)> StartMenuChoice;
    // Whether the class list is up (the start menu is shown over it).
    std::function<bool()> ClassListVisible;

    // Shows the menu and, unless iReturn, waits: the chosen index, or -1 when
    // cancelled (the back button, or a day-menu click). The chosen button
    // stays shown, disabled; the others are hidden. With iReturn it returns
    // -1 at once and the panel stays up.
    int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel = false,
                    bool iReturn = false);
    void hide();
    // While the menu waits for a choice (or the start menu is up over the
    // class list), the keys 1..9 take its lines and Backspace its back
    // button, as a click would. True when the key was used.
    bool pickByKey(int key);
    // Enables or disables choice k (the start menu's "編　　集").
    void setChoiceEnabled(int k, bool on);

    platform::Control& control() { return panel_; }
    widgets::UcButton& backButton() { return back_; }
    // Choice button k; it exists once a menu had that many choices.
    widgets::UcButton* choice(int k);

private:
    ViewContext& context_;
    platform::Control panel_;
    widgets::UcButton back_;
    std::vector<std::unique_ptr<widgets::UcButton>> choices_;
    bool waiting_ = false;
};

// The two push prompts: the wide bar over the day menu and the big panel
// over the info panel. The game waits until one is clicked or Space pressed.
class PushPrompts {
public:
    PushPrompts(ViewContext& context, InfoPanel& info);

    void Push(int Up0Down1 = 0, const std::string& wkStr = "押して下さい");

    widgets::UcButton& button(int k) { return k == 0 ? wide_ : big_; }

private:
    ViewContext& context_;
    InfoPanel& info_;
    widgets::UcButton wide_;
    widgets::UcButton big_;
};

}  // namespace pelto::view
