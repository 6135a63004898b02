#pragma once

#include "widgets/GridListEdit.h"

#include <functional>
#include <string>
#include <vector>

namespace pelto::widgets {

// A drop-down list that takes no typing: the box shows the chosen entry, a
// press anywhere on it opens the entries below it, Up and Down step through
// them. Each entry carries a whole-number value beside its text.
class DropDown : public GridListEdit {
public:
    DropDown();

    // An entry was chosen (picked from the list or stepped to).
    std::function<void()> Click;

    void Clear();
    void AddItem(const std::string& text, int value);
    // The chosen entry, -1 for none; setting -1 empties the box.
    int ListIndex() const;
    void setListIndex(int index);
    int ItemData(int index) const;
    int ListCount() const { return static_cast<int>(values_.size()); }

    void onMouseDown(const platform::MouseEvent& e) override;

private:
    std::vector<int> values_;
};

}  // namespace pelto::widgets
