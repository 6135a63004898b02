#pragma once

#include "platform/screen/Control.h"

#include <functional>
#include <string>
#include <vector>

namespace pelto::widgets {

// A context menu that pops up at the mouse: a column of captions, some of
// them disabled. While it shows it holds the mouse: a press on an enabled
// entry closes it and reports the entry, a press anywhere else only closes
// it, so no click goes through to what lies beneath.
class PopupMenu : public platform::Control {
public:
    static constexpr int kItemHeight = 22;

    explicit PopupMenu(std::string name = {});

    // Called with the index of the chosen entry.
    std::function<void(int index)> Picked;

    const std::string& name() const { return name_; }
    void setItems(std::vector<std::string> captions);
    const std::vector<std::string>& items() const { return captions_; }
    void setItemEnabled(int index, bool on);
    bool itemEnabled(int index) const;

    // Shows the menu with its top-left at (x, y) of `parent` (kept inside it)
    // and takes the mouse.
    void popup(platform::Control& parent, int x, int y);
    void close();
    int hoveredItem() const { return hover_; }

    void onMouseDown(const platform::MouseEvent& e) override;
    void onMouseMove(const platform::MouseEvent& e) override;

private:
    int itemAt(int x, int y) const;
    void draw();

    std::string name_;
    std::vector<std::string> captions_;
    std::vector<bool> enabled_;
    int hover_ = -1;
};

}  // namespace pelto::widgets
