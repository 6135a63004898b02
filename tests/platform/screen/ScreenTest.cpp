#include "platform/screen/Screen.h"

#include "base/Fixed.h"
#include "state/Exit.h"
#include "platform/Clock.h"
#include "platform/Wait.h"
#include "platform/pixels/Draw.h"
#include "platform/screen/Timer.h"
#include "platform/screen/headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelto::platform {
namespace {

// A control that fills itself with one colour and writes down its input.
class Probe : public Control {
public:
    Probe(const Rect& bounds, Color color, std::vector<std::string>& log, std::string name)
        : Control(bounds), log_(log), name_(std::move(name)) {
        fillRect(surface(), surface().bounds(), color);
    }
    bool focusable() const override { return focusable_; }
    std::string tooltip() const override { return tip_; }
    void onMouseDown(const MouseEvent& e) override { note("down", e); }
    void onMouseMove(const MouseEvent& e) override { note("move", e); }
    void onMouseUp(const MouseEvent& e) override { note("up", e); }
    void onMouseEnter() override { log_.push_back(name_ + " enter"); }
    void onMouseLeave() override { log_.push_back(name_ + " leave"); }
    bool onKeyDown(int key) override {
        log_.push_back(name_ + " key " + std::to_string(key));
        return true;
    }
    void onFocusLost() override { log_.push_back(name_ + " focus lost"); }
    void onDrop(const DropEvent& e) override {
        std::string what = e.data.text;
        for (const std::string& f : e.data.files) what += "[" + f + "]";
        log_.push_back(name_ + " drop " + std::to_string(e.x) + "," + std::to_string(e.y) + " " + what + " shift " +
                       std::to_string(e.shift));
    }

    bool onWheel(int notches) override {
        log_.push_back(name_ + " wheel " + std::to_string(notches));
        return usesWheel_;
    }

    bool focusable_ = false;
    bool usesWheel_ = false;
    std::string tip_;

private:
    void note(const char* what, const MouseEvent& e) {
        log_.push_back(name_ + " " + what + " " + std::to_string(e.x) + "," + std::to_string(e.y));
    }
    std::vector<std::string>& log_;
    std::string name_;
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { fillRect(screen.root().surface(), screen.root().surface().bounds(), kBlue); }
    ~ScreenTest() override { setWaitListener({}); }

    // A display of 60 frames a second, told of every wait as the program
    // tells it.
    void showAtSixtyHertz() {
        window.setFramesPerSecond(60);
        setWaitListener([this](std::int64_t untilTick) { screen.showBefore(untilTick); });
    }

    static constexpr Color kBlue = 0x0000FF;
    static constexpr Color kRed = 0xFF0000;
    static constexpr Color kGreen = 0x00FF00;

    // `c` on the screen with the tip 黒板, drawn as a green balloon 30x10
    // centred below it.
    void withTooltip(Probe& c) {
        c.tip_ = "黒板";
        screen.root().addChild(c);
        screen.setTooltipRenderer([](const std::string&, int x, int y) {
            return PlacedTooltip{Surface(30, 10, kGreen), x - 15, y};
        });
    }

    VirtualClock clock;
    ClockOverride useClock{clock};
    HeadlessWindow window;
    Screen screen{window, window};
    std::vector<std::string> log;
};

TEST_F(ScreenTest, ComposesVisibleChildrenInZOrderInsideTheirOutlinesAndParents) {
    Probe a({10, 10, 30, 30}, kRed, log, "a");
    Probe b({20, 20, 40, 40}, kGreen, log, "b");
    Probe inner({15, 15, 40, 40}, kBlue ^ 0x111111, log, "inner");  // reaches past a's edge
    screen.root().addChild(a);
    screen.root().addChild(b);
    a.addChild(inner);

    const Surface& f = screen.compose();
    EXPECT_EQ(f.pixel(12, 12), kRed);
    EXPECT_EQ(f.pixel(25, 25), kGreen);  // b is above a and a's child
    EXPECT_EQ(f.pixel(27, 12), kRed);
    EXPECT_EQ(f.pixel(5, 5), kBlue);

    b.setVisible(false);
    EXPECT_EQ(screen.compose().pixel(26, 26), kBlue ^ 0x111111);
    EXPECT_EQ(screen.compose().pixel(35, 35), kBlue);  // inner is clipped to a

    b.setVisible(true);
    a.bringToFront();
    EXPECT_EQ(screen.compose().pixel(22, 22), kRed);

    b.setOutline(Region::roundRect({0, 0, 20, 20}, 10, 10));
    a.setVisible(false);
    EXPECT_EQ(screen.compose().pixel(20, 20), kBlue);  // b's cut corner
    EXPECT_EQ(screen.compose().pixel(30, 30), kGreen);
}

TEST_F(ScreenTest, PresentsOnlyWhenAskedAndOncePerPump) {
    Probe a({0, 0, 10, 10}, kRed, log, "a");
    screen.root().addChild(a);
    screen.pump();
    int presents = window.presentCount();
    fillRect(a.surface(), a.surface().bounds(), kGreen);
    screen.pump();
    EXPECT_EQ(window.presentCount(), presents);
    EXPECT_EQ(window.frame().pixel(1, 1), kRed);

    a.refresh();
    a.refresh();
    screen.pump();
    EXPECT_EQ(window.presentCount(), presents + 1);
    EXPECT_EQ(window.frame().pixel(1, 1), kGreen);
}

TEST_F(ScreenTest, MouseGoesToTheTopmostEnabledControlInItsOwnPixels) {
    Probe a({100, 100, 200, 200}, kRed, log, "a");
    Probe b({150, 150, 250, 250}, kGreen, log, "b");
    screen.root().addChild(a);
    screen.root().addChild(b);

    window.click(160, 170);
    screen.pump();
    // A press somewhere new is first a move there.
    EXPECT_EQ(log, (std::vector<std::string>{"b enter", "b move 10,20", "b down 10,20", "b up 10,20"}));

    log.clear();
    b.setEnabled(false);
    window.click(160, 170);
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"b leave", "a enter", "a down 60,70", "a up 60,70"}));
    EXPECT_EQ(screen.controlAt(160, 170), &a);
    EXPECT_EQ(screen.controlAt(900, 10), nullptr);
}

TEST_F(ScreenTest, ADropGoesToTheControlUnderItInItsOwnPixels) {
    Probe a({100, 100, 200, 200}, kRed, log, "a");
    Probe b({150, 150, 250, 250}, kGreen, log, "b");
    screen.root().addChild(a);
    screen.root().addChild(b);
    a.captureMouse();  // a press in progress does not take other programs' drops

    window.drop(160, 170, {"", {"/tmp/一組.ini", "/tmp/b c.ini"}}, kControlHeld);
    window.drop(120, 110, {"名前", {}});
    window.drop(900, 10, {"outside", {}});
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"b enter", "a move 60,70",
                                             "b drop 10,20 [/tmp/一組.ini][/tmp/b c.ini] shift 2", "b leave",
                                             "a enter", "a move 20,10", "a drop 20,10 名前 shift 0", "a leave",
                                             "a move 800,-90"}));
}

// The wheel goes to the control under the pointer, which sees the pointer
// arrive first; one that does not use it passes it to its parent.
TEST_F(ScreenTest, TheWheelGoesToTheControlUnderThePointerOrItsParent) {
    Probe outer({100, 100, 300, 300}, kRed, log, "outer");
    Probe inner({50, 50, 100, 100}, kGreen, log, "inner");
    screen.root().addChild(outer);
    outer.addChild(inner);
    outer.usesWheel_ = true;

    window.turnWheel(160, 170, 2);
    window.turnWheel(120, 110, -1);
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"inner enter", "inner move 10,20", "inner wheel 2", "outer wheel 2",
                                             "inner leave", "outer enter", "outer move 20,10", "outer wheel -1"}));

    log.clear();
    inner.usesWheel_ = true;
    window.turnWheel(160, 170, 1);
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"outer leave", "inner enter", "inner move 10,20", "inner wheel 1"}));
}

TEST_F(ScreenTest, CaptureKeepsTheMouseAndHoverFollowsThePointer) {
    Probe a({0, 0, 50, 50}, kRed, log, "a");
    screen.root().addChild(a);
    window.mouseMove(10, 10);
    screen.pump();
    a.captureMouse();
    EXPECT_TRUE(window.mouseCaptured());
    window.mouseMove(300, 5);
    screen.pump();
    EXPECT_EQ(log.back(), "a move 300,5");
    EXPECT_NE(std::find(log.begin(), log.end(), "a leave"), log.end());

    a.releaseMouse();
    EXPECT_FALSE(window.mouseCaptured());
    log.clear();
    window.mouseMove(310, 5);
    screen.pump();
    EXPECT_TRUE(log.empty());

    window.mouseMove(10, 10);
    window.leaveWindow();
    screen.pump();
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a move 10,10", "a leave"}));
}

TEST_F(ScreenTest, CursorComesFromTheControlOrItsParent) {
    Probe panel({0, 0, 200, 200}, kRed, log, "panel");
    Probe button({10, 10, 50, 50}, kGreen, log, "button");
    screen.root().addChild(panel);
    panel.addChild(button);
    panel.setCursor(Cursor::Cross);
    button.setCursor(Cursor::Hand);

    window.mouseMove(20, 20);
    screen.pump();
    EXPECT_EQ(window.cursor(), Cursor::Hand);
    button.setEnabled(false);
    window.mouseMove(21, 20);
    screen.pump();
    EXPECT_EQ(window.cursor(), Cursor::Cross);
    window.mouseMove(300, 300);
    screen.pump();
    EXPECT_EQ(window.cursor(), Cursor::Arrow);
}

TEST_F(ScreenTest, EscapeAndTheCloseButtonAskToQuit) {
    window.keyDown(Key::Escape);
    EXPECT_THROW(screen.pump(), state::ExitRequested);
    window.pressCloseButton();
    EXPECT_THROW(screen.pump(), state::ExitRequested);

    // Where Escape does not quit, it is an ordinary key for the focused control.
    Probe box({0, 0, 10, 10}, kRed, log, "box");
    box.focusable_ = true;
    screen.root().addChild(box);
    screen.setEscapeQuits(false);
    window.click(1, 1);
    window.keyDown(Key::Escape);
    EXPECT_NO_THROW(screen.pump());
    EXPECT_EQ(log.back(), "box key 27");
}

TEST_F(ScreenTest, KeysGoThroughThePreviewToTheFocusedControl) {
    Probe first({0, 0, 10, 10}, kRed, log, "first");
    Probe second({20, 0, 30, 10}, kRed, log, "second");
    first.focusable_ = second.focusable_ = true;
    screen.root().addChild(first);
    screen.root().addChild(second);
    std::vector<int> previewed;
    screen.setKeyPreview([&](int key, bool down) {
        if (down) previewed.push_back(key);
        return key == Key::Space;
    });

    window.click(1, 1);
    window.click(21, 1);
    window.keyDown(Key::Space);
    window.keyDown(Key::Enter);
    screen.pump();
    EXPECT_EQ(previewed, (std::vector<int>{Key::Space, Key::Enter}));
    EXPECT_NE(std::find(log.begin(), log.end(), "first focus lost"), log.end());
    EXPECT_EQ(log.back(), "second key 13");
}

TEST_F(ScreenTest, BackgroundPressesDragTheWindowButNotThoseOnControls) {
    screen.root().setDragsWindow(true);
    Probe button({10, 10, 50, 50}, kGreen, log, "button");
    screen.root().addChild(button);
    EXPECT_TRUE(window.pressDragsWindow(300, 300));
    EXPECT_FALSE(window.pressDragsWindow(20, 20));
}

TEST_F(ScreenTest, TimersFireInThePumpOnTheProgramClock) {
    int ticks = 0;
    Timer idle([&] { ++ticks; });
    idle.setInterval(1000);
    idle.setEnabled(true);

    clock.advance(0.999);
    screen.pump();
    EXPECT_EQ(ticks, 0);
    clock.advance(0.001);
    screen.pump();
    EXPECT_EQ(ticks, 1);
    // A pump that comes late fires once and counts the next interval from now.
    clock.advance(3.5);
    screen.pump();
    EXPECT_EQ(ticks, 2);
    clock.advance(0.5);
    screen.pump();
    EXPECT_EQ(ticks, 2);
    idle.setEnabled(false);
    clock.advance(5);
    screen.pump();
    EXPECT_EQ(ticks, 2);
}

TEST_F(ScreenTest, ATimerMayDestroyAnotherDuringItsTick) {
    std::unique_ptr<Timer> victim;
    Timer killer([&] { victim.reset(); });
    killer.setInterval(300);
    killer.setEnabled(true);
    // Made after the killer, so due after it in the same pump.
    victim = std::make_unique<Timer>([] { FAIL() << "a destroyed timer fired"; });
    victim->setInterval(300);
    victim->setEnabled(true);
    clock.advance(0.3);
    screen.pump();
    EXPECT_EQ(victim, nullptr);
}

TEST_F(ScreenTest, WaitingPumpsUntilTheIdleScriptGivesInput) {
    int ticks = 0;
    Timer idle([&] { ++ticks; });
    idle.setInterval(1000);
    idle.setEnabled(true);
    Probe a({0, 0, 10, 10}, kRed, log, "a");
    screen.root().addChild(a);

    int idleCalls = 0;
    window.setIdleHandler([&] {
        // Three seconds pass with nothing to do, then the player clicks.
        if (++idleCalls <= 3) {
            clock.advance(1.0);
        } else {
            window.click(5, 5);
        }
    });
    while (std::find(log.begin(), log.end(), "a up 5,5") == log.end()) screen.pumpWait();
    EXPECT_EQ(ticks, 3);

    window.setIdleHandler({});
    EXPECT_THROW(screen.pumpWait(), std::logic_error);
}

// A wait for the player sleeps until the first thing due, rounded up to
// the millisecond so it never wakes to find nothing due yet, and without a
// timer or a coming tooltip only input ends it.
TEST_F(ScreenTest, AWaitSleepsUntilTheNextTimerOrTooltip) {
    Probe a({100, 100, 140, 120}, kRed, log, "a");
    withTooltip(a);
    Timer idle;
    idle.setInterval(1000);
    window.setIdleHandler([&] { window.mouseMove(0, 0); });

    struct Case {
        const char* what;
        bool timerOn;
        double timerRunSeconds;  // before the pointer comes to rest
        int pointerX;
        double restSeconds;
        int expectedMs;
    };
    const Case cases[] = {
        {"nothing due", false, 0.0, 0, 0.0, -1},
        {"the timer", true, 0.0, 0, 0.4005, 600},
        {"the tooltip", false, 0.0, 110, 0.2, 300},
        {"the tooltip before the timer", true, 0.0, 110, 0.1, 400},
        {"the timer before the tooltip", true, 0.7, 110, 0.1, 200},
    };
    for (const Case& c : cases) {
        idle.setEnabled(c.timerOn);
        clock.advance(c.timerRunSeconds);
        window.mouseMove(c.pointerX, 110);
        screen.pump();
        clock.advance(c.restSeconds);
        screen.pumpWait();
        EXPECT_EQ(window.lastWaitMs(), c.expectedMs) << c.what;
    }
}

// What the game drew after a pump (a page the click opened) is on the screen
// before the wait for the next input begins, which may last until the
// player moves again.
TEST_F(ScreenTest, AWaitShowsWhatWasDrawnBeforeItSleeps) {
    screen.present();
    screen.requestPresent();
    int presentsWhenWaiting = -1;
    window.setIdleHandler([&] {
        presentsWhenWaiting = window.presentCount();
        window.mouseMove(1, 1);
    });
    const int before = window.presentCount();
    screen.pumpWait();
    EXPECT_EQ(presentsWhenWaiting, before + 1);
    window.setIdleHandler({});
}

// The title stays while the start screen is built: held frames are
// composed, not shown, and the present after the hold shows them whole.
TEST_F(ScreenTest, HeldFramesAreShownWholeByThePresentAfterTheHold) {
    Probe a({0, 0, 10, 10}, kRed, log, "a");
    screen.root().addChild(a);
    screen.holdFrames(true);
    const int before = window.presentCount();
    screen.present();
    screen.presentArea({0, 0, 10, 10});
    EXPECT_EQ(window.presentCount(), before);
    screen.holdFrames(false);
    screen.present();
    EXPECT_EQ(window.presentCount(), before + 1);
    EXPECT_EQ(window.frame().pixel(5, 5), kRed);
}

// The scroller's steps come every 4 ms, four of them inside one display
// frame of a 60 Hz display: they are shown as one frame at the display's
// next frame (here the wait after them), holding what each step changed.
TEST_F(ScreenTest, StepsFasterThanTheDisplayAreShownAsOneFrameWithAllTheirChanges) {
    showAtSixtyHertz();
    std::vector<std::unique_ptr<Probe>> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(std::make_unique<Probe>(Rect{10 * i, 0, 10 * i + 10, 10}, kBlue, log, "cell"));
        screen.root().addChild(*cells.back());
    }
    screen.present();
    const int before = window.presentCount();
    const std::array<Color, 4> drawn = {kRed, kGreen, kRed, kGreen};
    for (int i = 0; i < 4; ++i) {
        WaitSeconds(0);
        fillRect(cells[i]->surface(), cells[i]->surface().bounds(), drawn[i]);
        screen.presentArea(cells[i]->bounds());
        WaitSeconds(base::Fixed::fromUnits(40));
    }
    EXPECT_EQ(window.presentCount(), before) << "nothing shown within the display frame";
    WaitMilliseconds(100);
    EXPECT_EQ(window.presentCount(), before + 1);
    EXPECT_EQ(window.frame(), screen.compose()) << "every step's change is shown";
}

// A step every 4 ms for a second is 250 frames drawn, 60 shown, each at the
// start of a wait that lasts into the display's next frame; the last one
// drawn is shown by the wait after them.
TEST_F(ScreenTest, AScrollOfASecondIsShownSixtyTimes) {
    showAtSixtyHertz();
    Probe a({0, 0, 10, 10}, kRed, log, "a");
    screen.root().addChild(a);
    const int before = window.presentCount();
    for (int step = 0; step < 250; ++step) {
        WaitSeconds(0);
        fillRect(a.surface(), a.surface().bounds(), static_cast<Color>(step));
        screen.presentArea(a.bounds());
        WaitSeconds(base::Fixed::fromUnits(40));
    }
    EXPECT_EQ(window.presentCount() - before, 60);
    WaitMilliseconds(100);
    EXPECT_EQ(window.frame().pixel(5, 5), static_cast<Color>(249));
}

// A frame held back is shown as the wait for the player begins, for nothing
// is drawn before that wait ends; a timer due before the display's next
// frame ends the wait first, and the frame is shown by the wait after it.
TEST_F(ScreenTest, AWaitForThePlayerShowsAFrameHeldBackUnlessATimerComesFirst) {
    showAtSixtyHertz();
    Probe a({0, 0, 10, 10}, kRed, log, "a");
    screen.root().addChild(a);
    Timer tick;
    tick.setInterval(4);
    window.setIdleHandler([&] {
        if (window.lastWaitMs() > 0) clock.advance(window.lastWaitMs() / 1000.0);
    });
    struct Case {
        const char* what;
        bool timerOn;
        int shownByTheFirstWait;
    };
    const Case cases[] = {
        {"no timer", false, 1},
        {"a timer in 4 ms, the display's frame in 6.7", true, 0},
    };
    for (const Case& c : cases) {
        clock.advance(0.1);
        screen.present();
        const int before = window.presentCount();
        clock.advance(0.010);
        fillRect(a.surface(), a.surface().bounds(), c.timerOn ? kGreen : kBlue);
        screen.presentArea(a.bounds());
        tick.setEnabled(c.timerOn);
        screen.pumpWait();
        EXPECT_EQ(window.presentCount() - before, c.shownByTheFirstWait) << c.what;
        screen.pumpWait();
        EXPECT_EQ(window.presentCount() - before, 1) << c.what;
        EXPECT_EQ(window.frame().pixel(5, 5), c.timerOn ? kGreen : kBlue) << c.what;
        tick.setEnabled(false);
    }
    window.setIdleHandler({});
}

TEST_F(ScreenTest, TooltipShowsAfterTheMouseRestsAndGoesOnPress) {
    Probe a({100, 100, 140, 120}, kRed, log, "a");
    withTooltip(a);

    window.mouseMove(110, 110);
    screen.pump();
    clock.advance(0.4);
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());
    clock.advance(0.1);
    screen.pump();
    ASSERT_TRUE(screen.tooltipShown());
    EXPECT_EQ(screen.tooltipText(), "黒板");
    EXPECT_EQ(window.frame().pixel(120, 120), kGreen);  // below the control, centred on it
    EXPECT_EQ(window.frame().pixel(104, 125), kBlue);

    window.mouseDown(110, 110);
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());
    EXPECT_EQ(window.frame().pixel(120, 120), kBlue);
}

TEST_F(ScreenTest, ADestroyedControlIsForgotten) {
    auto a = std::make_unique<Probe>(Rect{0, 0, 50, 50}, kRed, log, "a");
    a->focusable_ = true;
    screen.root().addChild(*a);
    window.click(10, 10);
    screen.pump();
    a->captureMouse();
    a.reset();
    EXPECT_EQ(screen.captured(), nullptr);
    EXPECT_EQ(screen.hovered(), nullptr);
    EXPECT_EQ(screen.focused(), nullptr);
    EXPECT_FALSE(window.mouseCaptured());
    window.mouseMove(20, 20);
    window.keyDown(Key::Enter);
    EXPECT_NO_THROW(screen.pump());
    EXPECT_EQ(window.frame().pixel(10, 10), kBlue);
}

}  // namespace
}  // namespace pelto::platform
