#pragma once

#include "editor/FaceCandidatePanel.h"
#include "widgets/UcButton.h"

#include <array>
#include <functional>
#include <string>

namespace pelto::view {
class PictureStore;
}

namespace pelto::editor {

// The face-part picker: the 64 types of one part shown on the student's own
// face (or, with "全体" off, the part alone), the current type framed, a
// press taking the type under the pointer. The eight category buttons choose
// the part, the arrow pad moves it.
class FacePicker : public FaceCandidatePanel {
public:
    explicit FacePicker(const view::PictureStore& pictures);

    // A category button was pressed.
    std::function<void(const std::string& part)> CategoryChosen;
    // "全体" was toggled.
    std::function<void()> WholeToggled;
    // An arrow of the pad was pressed: the key code of Up, Down, Left, Right.
    std::function<void(int keyCode)> ArrowPressed;

    // Draws the candidates for `face` and `part`, showing the picker on top
    // when it was hidden (a redraw leaves the random faces over it); a name
    // that is no part does nothing.
    void WriteFaceParts(const state::FaceParts& face, const std::string& part);
    // Hides the picker with its tools as at the first opening: "全体" on,
    // no category chosen.
    void putAway();
    // Presses the category button captioned `part`, if there is one: true
    // when it was.
    bool pressCategory(const std::string& part);

    const std::string& category() const { return category_; }
    bool wholeFaces() const { return whole_.checked(); }
    widgets::UcButton& closeButton() { return close_; }
    widgets::UcButton& categoryButton(int i) { return categories_[static_cast<std::size_t>(i)]; }
    widgets::UcButton& wholeButton() { return whole_; }
    // The arrow pad's buttons: Up, Down, Left, Right.
    widgets::UcButton& arrowButton(int i) { return arrows_[static_cast<std::size_t>(i)]; }

protected:
    void drawHoverFrame(platform::Surface& target, const platform::Rect& box) override;

private:
    void showArrowsFor(const std::string& part);

    const view::PictureStore& pictures_;
    std::string category_;
    widgets::UcButton close_;
    std::array<widgets::UcButton, 8> categories_;
    widgets::UcButton whole_;
    platform::Control pad_;
    std::array<widgets::UcButton, 4> arrows_;
};

// The 72x32 button of the face tools, its plate cut from the button picture.
void setToolButton(widgets::UcButton& button, const view::PictureStore& pictures, const std::string& caption,
                   int x, int y, int width = 72, int height = 32);

}  // namespace pelto::editor
