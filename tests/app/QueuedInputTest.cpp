#include "ProgramFixture.h"
#include "ScreenPlayer.h"

#include "state/GameState.h"
#include "platform/screen/Input.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pelto::shots {
namespace {

// What the player does at one wait: input queued at once, as fast as a
// player types or clicks.
using Step = std::function<void()>;

// What the wait after the last step showed.
struct NextWait {
    Waiting waiting = Waiting::Nothing;
    int minutesLeft = 0;
    std::vector<std::string> lines;
    bool said(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

// The standard game to the first day's activity bar, then the steps at
// that wait and the waits after it, then Escape.
class QueuedInputTest : public ProgramFixture {
protected:
    NextWait play(std::vector<Step> steps) {
        ScreenPlayer player{window, clock, program, standardScript()};
        std::size_t next = 0;
        NextWait seen;
        player.BeforeAnswer = [&](Waiting waiting) {
            if (next == 0 && waiting != Waiting::DayMenu) return false;
            if (next < steps.size()) {
                steps[next++]();
                return true;
            }
            seen.waiting = waiting;
            seen.minutesLeft = state::state().Class.MinutesLeft;
            const auto& lines = main.scroller().lines();
            seen.lines.assign(lines.begin(), lines.end());
            window.keyDown(platform::Key::Escape);
            return true;
        };
        EXPECT_EQ(program.run(), 0);
        return seen;
    }

    void press(std::initializer_list<int> keys) {
        for (int key : keys) {
            window.keyDown(key);
            window.keyUp(key);
        }
    }
    // The middle of a control, shown or not yet.
    void clickOn(const platform::Control& c, bool doubleClick = false) {
        const int x = c.screenX() + c.width() / 2;
        const int y = c.screenY() + c.height() / 2;
        window.mouseDown(x, y, platform::kLeftButton, doubleClick);
        window.mouseUp(x, y);
    }
    const platform::Control& menuLine(int k) { return *main.subMenu().choice(k); }
};

// 黒板 (F1 or its button), 基礎 (the first line), 要点のみ写させる (the
// second line of the next menu), given at once: each answers the question
// the game asks next, in order, and the lesson runs its 25 minutes.
void expectBlackboardLessonRan(const NextWait& seen) {
    EXPECT_TRUE(seen.said(">基礎>要点のみ写させる"));
    EXPECT_EQ(seen.waiting, Waiting::DayMenu);
    EXPECT_EQ(seen.minutesLeft, 120 - 25);
}

TEST_F(QueuedInputTest, KeysTypedAtOnceAnswerTheNextMenusInOrder) {
    expectBlackboardLessonRan(play({[this] { press({platform::Key::F1, '1', '2'}); }}));
}

TEST_F(QueuedInputTest, ClicksGivenAtOnceAnswerTheNextMenusInOrder) {
    expectBlackboardLessonRan(play({[this] {
        clickOn(main.dayMenu().button(0));
        clickOn(menuLine(0));
        clickOn(menuLine(1));
    }}));
}

// The next activity typed while the lesson still animates is kept: 本,
// 先生が読む, 感動する本 run after the 黒板 lesson without another key.
TEST_F(QueuedInputTest, KeysTypedDuringAnAnimationRunAfterIt) {
    bool typed = false;
    NextWait seen = play({
        [this] { press({platform::Key::F1, '1'}); },
        [&] {
            press({'2'});
            // The first frame of the lesson's animation: the player types on.
            window.setPresentHandler([&](const platform::Surface&) {
                if (typed) return;
                typed = true;
                press({platform::Key::F1 + 1, '1', '1'});
            });
        },
    });
    window.setPresentHandler({});
    EXPECT_TRUE(typed);
    EXPECT_EQ(seen.waiting, Waiting::DayMenu);
    EXPECT_EQ(seen.minutesLeft, 120 - 25 - 20);
}

// A double click on 基礎: its first click answers the level menu, and its
// second press, on the same spot, is no answer to the copying menu that
// opened there (写させない, its first line).
TEST_F(QueuedInputTest, ADoubleClickAnswersOneMenuOnly) {
    NextWait seen = play({
        [this] { clickOn(main.dayMenu().button(0)); },
        [this] { clickOn(menuLine(0)); },
        [this] { clickOn(menuLine(0), true); },
    });
    EXPECT_EQ(seen.waiting, Waiting::SubMenu);
    EXPECT_FALSE(seen.said(">基礎>"));
    EXPECT_EQ(seen.minutesLeft, 120);
}

}  // namespace
}  // namespace pelto::shots
