/*
 * Turns the editable list box into a pick-only list with a number beside each entry. The texts
 * live in the base class and the numbers in values_, matched by position, so both have to grow and
 * empty together. The chosen entry is not stored: ListIndex() finds it by looking up the box's
 * text. Picking from the open list and stepping with the keys both end in Click.
 */
#include "widgets/DropDown.h"

#include <algorithm>

namespace pelto::widgets {

DropDown::DropDown() {
    box().setReadOnly(true);
    // Presses on the box go to the list itself, which opens the entries.
    box().setEnabled(false);
    box().setCursor(platform::Cursor::Inherit);
    Picked = [this] {
        if (Click) Click();
    };
    // Up and Down in the focused box step through the entries.
    std::function<bool(int, bool)> previous = box().KeyPreview;
    // The handler installed by the base class does the stepping; comparing the index around it
    // shows whether the entry changed. Pressing Down on the last entry therefore raises no Click.
    box().KeyPreview = [this, previous](int key, bool down) {
        int before = ListIndex();
        bool used = previous && previous(key, down);
        if (ListIndex() != before && Click) Click();
        return used;
    };
}

void DropDown::Clear() {
    values_.clear();
    setChoices({});
    setText("");
}

void DropDown::AddItem(const std::string& text, int value) {
    std::vector<std::string> texts = choices();
    texts.push_back(text);
    setChoices(std::move(texts));
    values_.push_back(value);
}

int DropDown::ListIndex() const {
    const std::vector<std::string>& texts = choices();
    // The first match counts, so of two entries with the same text the second is reported as the
    // first, and ItemData() then gives the first one's value.
    auto at = std::find(texts.begin(), texts.end(), text());
    return at == texts.end() ? -1 : static_cast<int>(at - texts.begin());
}

void DropDown::setListIndex(int index) {
    bool inRange = index >= 0 && index < ListCount();
    setText(inRange ? choices()[static_cast<std::size_t>(index)] : std::string{});
    box().selectAll(false);
}

int DropDown::ItemData(int index) const {
    return index >= 0 && index < ListCount() ? values_[static_cast<std::size_t>(index)] : 0;
}

void DropDown::onMouseDown(const platform::MouseEvent&) { dropDown(); }

}  // namespace pelto::widgets
