#pragma once

#include "view/DesksPage.h"
#include "view/ViewContext.h"

#include <cstddef>

namespace pelto::view {

// 遊び方, the guide, over the desks (8, 8, 784x340) in the look of the
// pages over the classroom: the pages of GuideText one at a time. F9 opens
// it anywhere in the classroom and on the start screen, 遊び方 on the start
// menu too; ← → (PageUp, PageDown) turn the pages, a click turns to the
// next one; F9, Backspace, Enter, or a click on the last page put it away.
// The game waits meanwhile as it did.
class Guide {
public:
    explicit Guide(ViewContext& context);

    void open();
    void close();
    bool isOpen() const { return panel_.visible(); }
    // The keys of the guide while it is open, F9 always. True when used.
    bool pickByKey(int key);

    platform::Control& control() { return panel_; }
    std::size_t page() const { return page_; }
    void turnTo(std::size_t page);

private:
    void turnOrClose();
    void draw();

    ViewContext& context_;
    DesksPage panel_;
    std::size_t page_ = 0;
};

}  // namespace pelto::view
