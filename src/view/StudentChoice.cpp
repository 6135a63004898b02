/*
 * Asks the player for one of the students and blocks until there is an answer. ChooseStudent shows
 * the banner and the cancel button, opens the selection and waits on SelectedStudent. That value
 * is filled in by a press on a desk or panel in StudentDesks, by the cancel button or by
 * pickByKey, each of which also clears SelectingStudent.
 */
#include "view/StudentChoice.h"

#include "base/Fixed.h"
#include "base/Numbers.h"
#include "platform/pixels/Blit.h"
#include "platform/screen/Input.h"
#include "platform/pixels/Rect.h"
#include "view/ScreenButtons.h"


namespace pelto::view {

namespace {

constexpr int kBannerTop = 13;

}  // namespace

StudentChoice::StudentChoice(ViewContext& context, StudentDesks& desks) : context_(context), desks_(desks) {
    platform::Control& root = context_.screen.root();
    const platform::Surface& picture = context_.pictures["PicSelectStudent"];
    // Centres the picture on x = 400: a width of 300 puts its left edge at 250.
    int left = 400 - base::roundHalfEven(picture.width() / 2.0);
    banner_.setBounds(platform::rectAt(left, kBannerTop, picture.width(), picture.height()));
    banner_.setVisible(false);
    root.addChild(banner_);

    root.addChild(cancel_);
    setUpPlainButton(cancel_, context_.pictures["picBtnLR"], "キャンセル", 605, 25);
    cancel_.setVisible(false);
    cancel_.Click = [this] {
        context_.selection.SelectingStudent = false;
        context_.selection.SelectedStudent = kCancelled;
    };
}

int StudentChoice::ChooseStudent(const std::string& wkTitle) {
    Selection& sel = context_.selection;
    desks_.setChoosing(true);
    if (context_.writeMessage) context_.writeMessage(wkTitle.empty() ? "生徒を選択して下さい" : wkTitle);
    // Its rounded corners show the board; in front of the balloons it crosses.
    const platform::Surface& picture = context_.pictures["PicSelectStudent"];
    banner_.copyBackgroundBeneath();
    platform::DrawTransparent(banner_.surface(), picture, picture.bounds(), 0, 0, platform::kBlack);
    banner_.setVisible(true);
    banner_.bringToFront();
    cancel_.setVisible(true);
    cancel_.bringToFront();
    sel.SelectingStudent = true;
    // Emptied before the wait, or the answer to an earlier choice would end it at once.
    sel.SelectedStudent.reset();

    // Also when the wait ends by quitting: the classroom is left as it was.
    struct Restore {
        StudentChoice& choice;
        ~Restore() {
            choice.banner_.setVisible(false);
            choice.cancel_.setVisible(false);
            // The input handlers have cleared this already; it matters when the wait is left
            // without an answer.
            choice.context_.selection.SelectingStudent = false;
            // Redraws the panel last hovered without its highlight, so it comes before the
            // present.
            choice.desks_.setChoosing(false);
            choice.context_.screen.present();
        }
    } restore{*this};
    context_.screen.present();
    context_.waitUntil([&sel] { return sel.SelectedStudent.has_value(); });
    return *sel.SelectedStudent;
}

bool StudentChoice::pickByKey(int key) {
    Selection& sel = context_.selection;
    // An answer clears SelectingStudent, so a second key cannot replace it before the wait ends.
    if (!sel.SelectingStudent || !banner_.visible()) return false;
    if (key == platform::Key::Backspace) return clickByKey(cancel_);
    // Digits map to indexes from zero: '4' - '1' = 3, the fourth student from the left.
    if (key < '1' || key >= '1' + StudentDesks::kCount) return false;
    sel.SelectingStudent = false;
    sel.SelectedStudent = key - '1';
    return true;
}

}  // namespace pelto::view
