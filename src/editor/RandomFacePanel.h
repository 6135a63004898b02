#pragma once

#include "editor/FaceCandidatePanel.h"
#include "widgets/TextBox.h"
#include "widgets/UcButton.h"

#include <functional>

namespace pelto::view {
class PictureStore;
}

namespace pelto::editor {

// The random-face panel: 66 faces made from the seed in the box (the same
// seed always gives the same faces), optionally resembling the selected
// student; a face is dragged from here onto a student's preview.
class RandomFacePanel : public FaceCandidatePanel {
public:
    explicit RandomFacePanel(const view::PictureStore& pictures);

    // The face the "似せる" faces start from: the selected student's, or
    // nullptr when no student is selected.
    std::function<const state::FaceParts*()> LikeFace;

    // Shows the panel on top with a new random seed.
    void open();
    // Makes and draws the 66 faces for the seed and the "似せる" toggle.
    void MakeRandom();
    // Hides the panel with "似せる" off, as at the first opening.
    void putAway();

    widgets::TextBox& seedBox() { return seed_; }
    int seed() const;
    widgets::UcButton& closeButton() { return close_; }
    widgets::UcButton& nextButton() { return next_; }
    widgets::UcButton& previousButton() { return previous_; }
    widgets::UcButton& autoButton() { return auto_; }
    widgets::UcButton& resembleButton() { return resemble_; }

protected:
    void drawHoverFrame(platform::Surface& target, const platform::Rect& box) override;

private:
    void setSeed(int seed);

    const view::PictureStore& pictures_;
    widgets::TextBox seed_;
    widgets::UcButton close_;
    widgets::UcButton next_;
    widgets::UcButton previous_;
    widgets::UcButton auto_;
    widgets::UcButton resemble_;
};

}  // namespace pelto::editor
