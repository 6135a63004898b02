#pragma once

#include "platform/screen/Control.h"
#include "platform/screen/Screen.h"
#include "view/UCFont.h"
#include "widgets/UcButton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace pelto::demo {

// A screen for people to look at the platform layer: styled text samples,
// a speech balloon cut to its outline, and picture buttons in every state
// (hover, pressed, disabled, checked tabs, the animated layout, border-effect
// style) with tooltips. Its pictures are drawn here in code. The same screen
// runs in the real window (pelto-demo) and headless (the screenshot test).
class DemoScreen {
public:
    explicit DemoScreen(platform::Screen& screen);

    // Called by "画　　面"; the real demo switches full screen.
    std::function<void()> onToggleDisplay;
    // "終　　了" was clicked.
    bool quitRequested() const { return quit_; }

    widgets::UcButton& menuButton(int index) { return *menu_[index]; }
    widgets::UcButton& keyButton() { return keyButton_; }
    widgets::UcButton& tab(int index) { return *tabs_[index]; }

private:
    void drawBackground();
    void drawTextSamples();
    void drawBalloon();
    void buildMenu();
    void buildTabs();
    void buildOthers();
    void selectTab(int index);

    platform::Screen& screen_;
    view::UCFont font_;
    platform::Surface menuStrip_;
    platform::Surface tabStrip_;
    platform::Surface sparkStrip_;
    platform::Control balloon_;
    std::array<std::unique_ptr<widgets::UcButton>, 5> menu_;
    std::array<std::unique_ptr<widgets::UcButton>, 3> tabs_;
    widgets::UcButton keyButton_;
    widgets::UcButton plainButton_;
    widgets::UcButton sparkButton_;
    int keyPresses_ = 0;
    bool quit_ = false;
};

}  // namespace pelto::demo
