#pragma once

#include "platform/screen/Control.h"
#include "view/ViewContext.h"

#include <memory>

namespace pelto::view {

// The info panel at the lower left (PicData, 8, 416, 248x176): an emblem,
// the high schools' requirements and the bonus table. A click leafs to the
// next page.
class InfoPanel {
public:
    explicit InfoPanel(ViewContext& context);
    ~InfoPanel();  // defined where Panel is complete

    // Page 0..2 (a page beyond 2 shows the empty panel), or -1 to redraw the
    // current page.
    void WriteStatusLeft(int wkOpt);

    platform::Control& control();
    int page() const;

private:
    class Panel;
    ViewContext& context_;
    std::unique_ptr<Panel> panel_;
};

}  // namespace pelto::view
