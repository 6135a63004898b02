#pragma once

#include "base/Fixed.h"
#include "platform/screen/Control.h"
#include "view/MessageScroller.h"
#include "view/ViewContext.h"
#include "widgets/UcButton.h"

#include <array>
#include <memory>
#include <string>

namespace pelto::view {

// The principal's panel at the lower right (PicKocho, 672, 416, 120x176):
// the principal at his desk, speaking with a head chosen by his mood and a
// face chosen by what he says, or one of two status pages (the high
// schools, the colour legend), switched by three tabs at its foot.
class KochoPanel {
public:
    KochoPanel(ViewContext& context, MessageScroller& scroller);

    void WriteKochoMessage(std::string wkTalk, bool Skip = false);
    void WriteStatusRight(int wkOpt);
    // What his face last showed he said, and the panel shown again with it
    // (or with a status page) for a resumed game, without a word.
    const std::string& said() const { return said_; }
    void showAgain(const std::string& said, int page);

    // Where legend row i (StatusColors' LegendRows) shows its colours.
    static platform::Rect legendSwatch(int i);

    platform::Control& control() { return panel_; }
    widgets::UcButton& tab(int k) { return *tabs_[k]; }
    int page() const { return page_; }

private:
    // One picture of the panel, not yet shown.
    void drawEmptyDesk();
    void drawPrincipal(int head, int eyes, int eyebrows, int mouth);
    // The colour legend's rows: the colours the panels write a band's
    // values in, beside the words they write there for 知能 and for 態度.
    void drawLegend(platform::Surface& page);

    ViewContext& context_;
    MessageScroller& scroller_;
    platform::Control panel_;
    std::array<std::unique_ptr<widgets::UcButton>, 3> tabs_;
    int page_ = 0;
    std::string said_;
};

// The head cell for the principal's mood, and the eye and eyebrow cells for
// what he says (the rules of his face, testable without drawing).
int kochoHeadCell(base::Fixed KochoMood);
struct KochoFace {
    int eyes = 0;      // b
    int eyebrows = 0;  // c
};
KochoFace kochoFaceFor(const std::string& wkTalk);

}  // namespace pelto::view
