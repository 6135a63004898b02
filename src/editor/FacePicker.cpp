/*
 * Shows candidate faces for one face part and lets the user choose the part or nudge it. Pressing
 * a category marks its button, sets the arrows and reports through CategoryChosen, but draws
 * nothing: the board changes when WriteFaceParts is called. That call reads the whole-face toggle
 * to decide between complete faces and the part alone. Toggle and arrow presses are passed on to
 * the owner's callbacks.
 */
#include "editor/FacePicker.h"

#include "rules/FaceStepping.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Input.h"
#include "view/FaceDraw.h"
#include "view/PictureStore.h"

namespace pelto::editor {

using platform::rectAt;

namespace {

constexpr platform::Color kPadBack = 0x004000;
constexpr platform::Color kCurrentFrame = 0x800000;
constexpr platform::Color kPickerHover = 0xC0C000;

struct Arrow {
    const char* caption;
    int keyCode;
    int x;
    int y;
};

// The arrow pad's buttons, each 42x21 on the 128x64 pad.
constexpr std::array<Arrow, 4> kArrows = {{
    {"↑", platform::Key::Up, 42, 0},
    {"↓", platform::Key::Down, 42, 42},
    {"←", platform::Key::Left, 1, 21},
    {"→", platform::Key::Right, 83, 21},
}};

// A dotted frame: every other pixel of the box's edge.
void dottedFrame(platform::Surface& s, const platform::Rect& box, platform::Color color) {
    // Right and bottom are exclusive, so the far edges lie at bottom - 1 and right - 1: a box from
    // 0 to 64 gets dots at x 0, 2 ... 62 on rows 0 and 63.
    for (int x = box.left; x < box.right; x += 2) {
        s.setPixel(x, box.top, color);
        s.setPixel(x, box.bottom - 1, color);
    }
    for (int y = box.top; y < box.bottom; y += 2) {
        s.setPixel(box.left, y, color);
        s.setPixel(box.right - 1, y, color);
    }
}

}  // namespace

void setToolButton(widgets::UcButton& button, const view::PictureStore& pictures, const std::string& caption,
                   int x, int y, int width, int height) {
    // The plate is cut at 72x32 whatever the placed size, so the 42x21 arrows share it. The
    // caption size follows the height: 32 gives 16, and 21 gives 10 by integer division.
    button.SetButton({.picture = &pictures["PicButton72"],
                      .caption = caption,
                      .frame = platform::rectAt(0, 0, 72, 32),
                      .place = platform::rectAt(x, y, width, height),
                      .capSize = height / 2});
    button.SetForeColor(0xFFFFFF, 0xFFFF60, 0xC0C0C0);
}

FacePicker::FacePicker(const view::PictureStore& pictures) : FaceCandidatePanel(pictures.faces(), 63, true), pictures_(pictures) {
    addChild(close_);
    setToolButton(close_, pictures, "閉じる", 8, 8);
    // Closing only hides the picker; category, toggle and arrows keep their state, unlike in
    // putAway.
    close_.Click = [this] { setVisible(false); };
    for (int i = 0; i < view::kFacePartCount; ++i) {
        widgets::UcButton& button = categories_[static_cast<std::size_t>(i)];
        addChild(button);
        setToolButton(button, pictures, view::kFacePartNames[static_cast<std::size_t>(i)], 8, 80 + 32 * i);
        button.setCheckedUse(true);
        button.Click = [this, i] { pressCategory(view::kFacePartNames[static_cast<std::size_t>(i)]); };
    }
    addChild(whole_);
    setToolButton(whole_, pictures, "全体", 8, 360);
    whole_.setCheckedUse(true);
    whole_.setChecked(true);
    // The mark flips before the callback runs, so a redraw made from WholeToggled already uses the
    // new mode.
    whole_.Click = [this] {
        whole_.setChecked(!whole_.checked());
        if (WholeToggled) WholeToggled();
    };
    addChild(pad_);
    pad_.setBounds(rectAt(664, 324, 128, 64));
    platform::fillRect(pad_.surface(), pad_.surface().bounds(), kPadBack);
    for (std::size_t i = 0; i < kArrows.size(); ++i) {
        pad_.addChild(arrows_[i]);
        setToolButton(arrows_[i], pictures, kArrows[i].caption, kArrows[i].x, kArrows[i].y, 42, 21);
        int key = kArrows[i].keyCode;
        arrows_[i].Click = [this, key] {
            if (ArrowPressed) ArrowPressed(key);
        };
        // No category is chosen yet; showArrowsFor reveals the arrows that apply once one is
        // pressed.
        arrows_[i].setVisible(false);
    }
}

bool FacePicker::pressCategory(const std::string& part) {
    int chosen = view::PartIndex(part);
    // An unknown name leaves the marks, the category and the arrows as they were.
    if (chosen < 0) return false;
    // The eight buttons are one radio group.
    for (std::size_t i = 0; i < categories_.size(); ++i) categories_[i].setChecked(view::kFacePartNames[i] == part);
    category_ = part;
    showArrowsFor(part);
    // Choosing a category is asking for the picker: it comes to the front.
    bringToFront();
    // Called last, so the callback finds category() and the arrows already updated.
    if (CategoryChosen) CategoryChosen(part);
    return true;
}

void FacePicker::putAway() {
    setVisible(false);
    whole_.setChecked(true);
    for (widgets::UcButton& button : categories_) button.setChecked(false);
    category_.clear();
    // Hidden directly, because showArrowsFor would show Up and Down for any name but 輪郭, a cleared
    // one included.
    for (widgets::UcButton& arrow : arrows_) arrow.setVisible(false);
}

// The outline only changes type; hair, nose, mouth and glasses move up and
// down; eyes, brows and the extra item move every way.
void FacePicker::showArrowsFor(const std::string& part) {
    bool upDown = part != "輪郭";
    bool across = part == "目" || part == "眉" || part == "ETC";
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        // kArrows and arrows_ share their indices. 目 shows all four arrows, 輪郭 none.
        bool vertical = kArrows[i].keyCode == platform::Key::Up || kArrows[i].keyCode == platform::Key::Down;
        arrows_[i].setVisible(vertical ? upDown : across);
    }
}

void FacePicker::WriteFaceParts(const state::FaceParts& face, const std::string& part) {
    std::vector<state::FaceParts> faces = rules::pickerCandidates(face, part);
    // Leaves before anything changes, so the previous board and category stay.
    if (faces.empty()) return;
    if (!visible()) {
        setVisible(true);
        bringToFront();
    }
    clearBoard(pictures_["PickerBack"]);
    category_ = part;
    std::string only = whole_.checked() ? std::string{} : part;
    for (const state::FaceParts& candidate : faces) addCandidate(candidate, only);
    int type = view::GetPartType(face, part);
    // The type serves as the candidate's index on the board, so the candidates must be added in
    // type order. A type outside 0 to kPickerFaceCount - 1 gets no frame.
    if (type >= 0 && type < rules::kPickerFaceCount) frameCandidate(type, kCurrentFrame, 2);
    showBoard();
}

void FacePicker::drawHoverFrame(platform::Surface& target, const platform::Rect& box) {
    dottedFrame(target, box, kPickerHover);
}

}  // namespace pelto::editor
