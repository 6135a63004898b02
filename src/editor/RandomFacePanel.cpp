/*
 * Fills a board with faces generated from a seed the user can type, step or draw at random. The
 * text box is the one store of the seed: the buttons only write new text, and the box's Change
 * handler then calls MakeRandom. The resemblance toggle leaves the text alone, so it has to call
 * MakeRandom itself.
 */
#include "editor/RandomFacePanel.h"

#include "base/Fixed.h"
#include "base/Numbers.h"
#include "editor/FacePicker.h"
#include "rules/FaceStepping.h"
#include "platform/pixels/Draw.h"
#include "platform/Random.h"
#include "platform/screen/Font.h"
#include "view/PictureStore.h"

namespace pelto::editor {

using platform::rectAt;

namespace {

constexpr platform::Color kRandomFaceHover = 0xFF0000;
constexpr int kSeedLength = 6;
constexpr int kSeedFontPixels = 16;

}  // namespace

RandomFacePanel::RandomFacePanel(const view::PictureStore& pictures)
    : FaceCandidatePanel(pictures.faces(), kCell, true), pictures_(pictures) {
    addChild(seed_);
    seed_.setBounds(rectAt(8, 40, 72, 24));
    seed_.setFont(platform::FontLibrary::get("ＭＳ ゴシック", kSeedFontPixels, false));
    seed_.setMaxLength(kSeedLength);
    // Set before Change is assigned, so construction generates no faces; open makes the first
    // ones.
    seed_.setText("1");
    // Every change of the seed, typed or by a button, makes the faces anew.
    seed_.Change = [this] { MakeRandom(); };

    addChild(close_);
    setToolButton(close_, pictures, "閉じる", 8, 8);
    close_.Click = [this] { setVisible(false); };
    addChild(next_);
    setToolButton(next_, pictures, "次へ", 8, 64);
    next_.Click = [this] { setSeed(rules::nextSeed(seed())); };
    addChild(previous_);
    setToolButton(previous_, pictures, "前へ", 8, 96);
    previous_.Click = [this] { setSeed(rules::previousSeed(seed())); };
    addChild(auto_);
    setToolButton(auto_, pictures, "自動", 8, 128);
    auto_.Click = [this] { setSeed(platform::RandomRange(0, rules::kHighestSeed - 1)); };
    addChild(resemble_);
    setToolButton(resemble_, pictures, "似せる", 8, 160);
    resemble_.setCheckedUse(true);
    resemble_.Click = [this] {
        resemble_.setChecked(!resemble_.checked());
        MakeRandom();
    };
}

// Parsed from the box on each call, so typed and button-made seeds are read the same way.
int RandomFacePanel::seed() const { return base::roundHalfEven(base::readNumber(seed_.text())); }

// Does not call MakeRandom: the faces follow from the text's Change.
void RandomFacePanel::setSeed(int seed) { seed_.setText(std::to_string(seed)); }

void RandomFacePanel::open() {
    setVisible(true);
    bringToFront();
    int fresh = platform::RandomRange(0, 3000);
    // The same number again is no change of the text: make the faces anyway.
    if (fresh == seed()) {
        MakeRandom();
    } else {
        setSeed(fresh);
    }
}

void RandomFacePanel::MakeRandom() {
    // LikeFace is asked only while the toggle is on and a callback is set. A null result means
    // faces with no model, and the pointer is not kept after this call.
    const state::FaceParts* like = resemble_.checked() && LikeFace ? LikeFace() : nullptr;
    clearBoard(pictures_["PickerBack"]);
    for (const state::FaceParts& face : rules::MakeRandomFaces(seed(), like)) addCandidate(face);
    showBoard();
}

void RandomFacePanel::putAway() {
    setVisible(false);
    // The seed can stay, since open draws a fresh one; the hidden board is not redrawn here.
    resemble_.setChecked(false);
}

void RandomFacePanel::drawHoverFrame(platform::Surface& target, const platform::Rect& box) {
    platform::frameRect(target, box, kRandomFaceHover);
    // The second frame lies one pixel in on each side, so the border thickens inward and stays
    // within the box: 0 to 64 becomes 1 to 63.
    const platform::Rect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    platform::frameRect(target, inner, kRandomFaceHover);
}

}  // namespace pelto::editor
