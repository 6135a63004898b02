#pragma once

#include "platform/screen/Control.h"
#include "view/StudentDesks.h"
#include "view/ViewContext.h"
#include "widgets/UcButton.h"

#include <string>

namespace pelto::view {

// The student choice of the test, the interview and the reading: the banner
// asking for a student at the top and its "キャンセル" button. A left click
// on a desk or panel picks that student; another button or "キャンセル"
// cancels.
class StudentChoice {
public:
    StudentChoice(ViewContext& context, StudentDesks& desks);

    // Waits for the player: the student 0..5, or -1 when cancelled.
    int ChooseStudent(const std::string& wkTitle);
    // While a student is being chosen the keys 1..6 pick the students from
    // left to right and Backspace cancels. True when the key was used.
    bool pickByKey(int key);

    platform::Control& banner() { return banner_; }
    widgets::UcButton& cancelButton() { return cancel_; }

private:
    ViewContext& context_;
    StudentDesks& desks_;
    platform::Control banner_;
    widgets::UcButton cancel_;
};

}  // namespace pelto::view
