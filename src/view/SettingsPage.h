#pragma once

#include "platform/screen/Control.h"
#include "view/ViewContext.h"

#include <string>

namespace pelto::view {

// 設定: the player's settings on one page over the class list's place, in
// the message window's look (white on black in a frame). Each row is a
// setting and its value; ↑ ↓ choose a row, ← → (or a click on the value's
// left or right half) change it, Enter or Backspace on 閉じる (or a click
// on it) close the page. A change takes effect at once and is written to
// the settings file: a volume plays a sample of its kind, the window takes
// its new size or the full screen.
class SettingsPage final : public platform::Control {
public:
    explicit SettingsPage(ViewContext& context);

    void open();
    bool pickByKey(int key);

    static constexpr int kRowCount = 7;  // six settings and 閉じる

protected:
    void onMouseDown(const platform::MouseEvent& e) override;

private:
    void step(int row, int by);
    std::string valueText(int row) const;
    void close();
    void paint();

    ViewContext& context_;
    int current_ = 0;
};

}  // namespace pelto::view
