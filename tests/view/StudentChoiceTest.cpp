/*
 * Checks how a player picks a student or cancels, by mouse and by key. ChooseStudent returns only
 * when the choice is over, so the tests answer from the window's idle handler, which runs while it
 * waits. A handler therefore has to be set before the call and has to supply an answer. The result
 * is the student's index from 0, or -1 for a cancel.
 */
#include "view/StudentChoice.h"

#include "platform/screen/Input.h"
#include "support/ClassroomFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelto::view {
namespace {

// One click in window coordinates and the result it should give.
struct ChoiceCase {
    const char* what;
    int x;
    int y;
    int button;
    int expected;
};

class StudentChoiceTest : public ::testing::Test {
protected:
    // Presence is set before drawing because the desks are drawn from the state.
    StudentChoiceTest() {
        for (state::Student& s : state::state().Students) s.Present = true;
        for (int i = 0; i < StudentDesks::kCount; ++i) desks.draw(i, "");
    }

    // Runs a choice that the player answers with one click.
    int chooseWith(int x, int y, int button, const std::string& title = "") {
        // The handler holds this local and the parameters by reference, so a later choice needs a
        // handler of its own.
        bool clicked = false;
        fx.window.setIdleHandler([&] {
            // While the player decides: the banner, the button and the hand.
            EXPECT_TRUE(choice.banner().visible());
            EXPECT_TRUE(choice.cancelButton().visible());
            EXPECT_EQ(desks.desk(0).cursor(), platform::Cursor::Hand);
            EXPECT_TRUE(fx.selection.SelectingStudent);
            // A second idle call means the first click was not taken as an answer.
            ASSERT_FALSE(clicked) << "the choice did not end with the click";
            clicked = true;
            fx.window.click(x, y, button);
        });
        return choice.ChooseStudent(title);
    }

    // The desks take the fixture's context and the choice takes both, so this order has to stay.
    testing::ClassroomFixture fx;
    StudentDesks desks{fx.context};
    StudentChoice choice{fx.context, desks};
};

TEST_F(StudentChoiceTest, ALeftClickPicksTheStudentAnythingElseCancels) {
    // A balloon of student 4 is showing over its desk.
    state::state().Students[4].Msg = "あら";
    desks.draw(4, "");
    // Without a visible balloon, the balloon case below would not test a click on one.
    ASSERT_TRUE(desks.balloon(4).visible());

    // Student i's column begins at x = 24 + 128 * i, so student 1 is clicked at 212. The heights
    // select the part: 40 the balloon, 150 the desk, 300 the panel.
    const ChoiceCase cases[] = {
        {"desk, left", 24 + 128 * 1 + 60, 150, platform::kLeftButton, 1},
        {"panel, left", 24 + 128 * 5 + 10, 300, platform::kLeftButton, 5},
        {"balloon over the desk, left", 24 + 128 * 4 + 60, 40, platform::kLeftButton, 4},
        {"desk, right", 24 + 128 * 2 + 60, 150, platform::kRightButton, -1},
        {"panel, middle", 24 + 128 * 0 + 60, 300, platform::kMiddleButton, -1},
        {"キャンセル", 605 + 90, 25 + 16, platform::kLeftButton, -1},
    };
    for (const ChoiceCase& c : cases) {
        // The cases share one choice object, so each run also depends on the one before having
        // cleaned up.
        EXPECT_EQ(chooseWith(c.x, c.y, c.button), c.expected) << c.what;
        EXPECT_FALSE(fx.selection.SelectingStudent) << c.what;
        EXPECT_FALSE(choice.banner().visible()) << c.what;
        EXPECT_FALSE(choice.cancelButton().visible()) << c.what;
        EXPECT_EQ(desks.panel(0).cursor(), platform::Cursor::Inherit) << c.what;
    }
}

TEST_F(StudentChoiceTest, TheTitleGoesToTheMessagesAndNoPanelStaysHighlighted) {
    fx.window.mouseMove(24 + 128 * 2 + 60, 300);  // the pointer rests on student 2
    bool hovered = false;
    // Takes two idle calls: the first moves the pointer and returns so that the move can be
    // processed, the second checks the highlight and cancels.
    fx.window.setIdleHandler([&] {
        if (!hovered) {
            hovered = true;
            fx.window.mouseMove(24 + 128 * 3 + 60, 300);
            return;
        }
        EXPECT_EQ(desks.hovered(), 3);
        fx.window.click(605 + 90, 25 + 16);
    });
    EXPECT_EQ(choice.ChooseStudent(""), -1);
    fx.window.setIdleHandler([&] { fx.window.click(605 + 90, 25 + 16); });
    choice.ChooseStudent("誰と面接しますか?");

    // An empty title is replaced by the standard request; a given one is passed on as it is.
    const std::vector<std::string> titles = {"生徒を選択して下さい", "誰と面接しますか?"};
    EXPECT_EQ(fx.messages, titles);
    EXPECT_EQ(desks.hovered(), std::nullopt);
}

// Keys pressed in order while the choice waits: 1..6 are the students from
// left to right, Backspace is "キャンセル", other keys do nothing.
TEST_F(StudentChoiceTest, DigitsPickTheStudentAndBackspaceCancels) {
    // Outside a choice the key is refused and no selection is left behind for the next one.
    EXPECT_FALSE(choice.pickByKey('1'));  // nothing is being chosen
    EXPECT_EQ(fx.selection.SelectedStudent, std::nullopt);

    struct Case {
        std::vector<int> keys;
        int expected;
    };
    // Digits map to the index one lower, so '6' gives 5. '7' and '0' lie just outside the range
    // and must leave the choice waiting.
    const Case cases[] = {
        {{'1'}, 0},
        {{'7', '0', platform::Key::F1, '6'}, 5},
        {{platform::Key::Backspace}, -1},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        fx.window.setIdleHandler([&] {
            ASSERT_LT(next, c.keys.size()) << "the choice is still waiting";
            choice.pickByKey(c.keys[next++]);
        });
        EXPECT_EQ(choice.ChooseStudent(""), c.expected) << c.keys.back();
        // All keys were used, so the choice ended on the last one and not on an ignored key before
        // it.
        EXPECT_EQ(next, c.keys.size());
        EXPECT_FALSE(choice.banner().visible());
    }
}

}  // namespace
}  // namespace pelto::view
