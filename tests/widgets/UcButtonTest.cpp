/*
 * Drives a UcButton with simulated mouse and keyboard input on a headless window, then checks its
 * pixels, state, callbacks, caption and tooltip. The fixture puts one button at (100, 100), gives
 * it a frame of a drawn picture strip and has its callbacks append to a shared log. Calls on the
 * window only queue input; screen.pump() delivers it, so tests pump, or call shown(), which pumps,
 * before they look at the result. Animation and tooltip delays run on a virtual clock that tests
 * advance by hand and then pump again.
 */
#include "widgets/UcButton.h"

#include "platform/Clock.h"
#include "platform/pixels/Draw.h"
#include "platform/pixels/RegionData.h"
#include "platform/screen/Screen.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "widgets/Tooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::widgets {
namespace {

using platform::Color;
using platform::kLeftButton;
using platform::kRightButton;
using platform::Surface;

constexpr int kCellW = 53;
constexpr int kCellH = 48;
// Blue is 0x20 here and 200 in the strip's cells, so a background pixel can't be mistaken for a
// frame.
constexpr Color kBackground = 0x204020;

// A picture strip drawn here: 4 columns by 6 rows of 53x48 cells, each cell
// one colour that tells its column and row.
Color cellColor(int column, int row) { return platform::rgb(20 + 40 * column, 20 + 40 * row, 200); }

// The strip is 212x288 pixels. Red runs from 20 to 140 by column and green from 20 to 220 by row,
// so no two cells share a colour and one pixel identifies the frame.
Surface makeStrip() {
    Surface strip(4 * kCellW, 6 * kCellH);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            platform::fillRect(strip, platform::rectAt(column * kCellW, row * kCellH, kCellW, kCellH),
                               cellColor(column, row));
        }
    }
    return strip;
}

// Every test starts with a fresh button that is enabled, visible and on screen, with the pointer
// not yet moved and an empty log.
class UcButtonTest : public ::testing::Test {
protected:
    UcButtonTest() {
        platform::fillRect(screen.root().surface(), screen.root().surface().bounds(), kBackground);
        button.move(100, 100);
        screen.root().addChild(button);
        // The frame is column 2 of row 0, starting at x = 106. No layout is given, so tests that
        // keep this setup exercise the default one, whose further frames lie below the first.
        button.SetButton({.picture = &strip, .frame = platform::rectAt(2 * kCellW, 0, kCellW, kCellH)});
        button.Click = [this] { log.push_back("Click"); };
        button.ClickBtn = [this](int b) { log.push_back("ClickBtn " + std::to_string(b)); };
        button.MouseMove = [this](int b, int, int) { log.push_back("MouseMove " + std::to_string(b)); };
        button.MouseUp = [this](int b) { log.push_back("MouseUp " + std::to_string(b)); };
        button.MouseDown = [this](int b) { log.push_back("MouseDown " + std::to_string(b)); };
        button.MouseLostFocus = [this] { log.push_back("MouseLostFocus"); };
    }

    // Runs the queued input; returns the button's middle pixel on screen.
    Color shown() {
        screen.pump();
        // For the 53x48 cell this is the pixel (126, 124). The origin is fixed at 100, so a test
        // that moves the button has to read its pixels itself.
        return screen.compose().pixel(100 + button.width() / 2, 100 + button.height() / 2);
    }
    // Compares whole entries, so "ClickBtn 1", which follows a "Click" in the log, is not counted
    // as a second one.
    int clicks() const { return static_cast<int>(std::count(log.begin(), log.end(), "Click")); }

    // Declaration order matters: the override refers to the clock, the screen to the window, and
    // the constructor body takes the strip's address. Destruction runs the other way, so the
    // button goes while the screen and the strip still exist.
    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::Screen screen{window, window};
    Surface strip = makeStrip();
    UcButton button;
    std::vector<std::string> log;
};

TEST_F(UcButtonTest, LayoutSixStackedShowsTheStripsRowsByState) {
    EXPECT_EQ(shown(), cellColor(2, 0));
    window.mouseMove(110, 110);
    EXPECT_EQ(shown(), cellColor(2, 1));
    EXPECT_EQ(button.state(), ButtonState::Hover);
    window.mouseDown(110, 110);
    EXPECT_EQ(shown(), cellColor(2, 2));
    window.mouseUp(110, 110);
    // The release leaves the button in its normal look although the pointer is still on it; hover
    // comes back with a later move.
    EXPECT_EQ(shown(), cellColor(2, 0));
    button.setEnabled(false);
    // Disabled shares row 2 with pressed in this layout, as in the row for kazu 6 of the table in
    // the next test.
    EXPECT_EQ(shown(), cellColor(2, 2));
}

TEST_F(UcButtonTest, FrameLayoutsPickTheFramePerState) {
    struct Row {
        // Frame numbers counted from the first frame, one for each state, for the layout number in
        // kazu.
        int kazu, normal, hover, pressed, disabled;
    };
    // Layouts 12 and -1 expect the same frames as 6, so numbers outside the known range fall back
    // to it. Layout 11 names frame 5, past the strip's four columns, which is why only the normal
    // frame is checked by pixel and the others by currentFrame().
    for (Row r : {Row{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {1, 0, 0, 1, 1}, {2, 0, 2, 1, 1}, {3, 0, 2, 1, 3},
                  {4, 0, 1, 0, 0}, {5, 1, 0, 0, 0}, {6, 0, 1, 2, 2}, {7, 0, 1, 2, 3}, {8, 0, 1, 2, 0},
                  {9, 2, 2, 2, 2}, {11, 0, 1, 5, 5}, {12, 0, 1, 2, 2}, {-1, 0, 1, 2, 2}}) {
        // Frames side by side this time: frame k is column k of row 3.
        button.SetButton(
            {.picture = &strip, .frame = platform::rectAt(0, 3 * kCellH, kCellW, kCellH), .kazu = r.kazu, .muki = 0});
        // The previous round ended with the button disabled and the pointer on it. Both are undone
        // here, so that the normal frame shows and the next move counts as entering.
        button.setEnabled(true);
        window.mouseMove(0, 0);
        EXPECT_EQ(shown(), cellColor(r.normal, 3)) << r.kazu;
        window.mouseMove(110, 110);
        screen.pump();
        EXPECT_EQ(button.currentFrame(), r.hover) << r.kazu;
        window.mouseDown(110, 110);
        screen.pump();
        EXPECT_EQ(button.currentFrame(), r.pressed) << r.kazu;
        window.mouseUp(110, 110);
        screen.pump();
        button.setEnabled(false);
        EXPECT_EQ(button.currentFrame(), r.disabled) << r.kazu;
        screen.pump();
    }
}

TEST_F(UcButtonTest, CheckModeShowsFrameZeroOrTheDisabledFrame) {
    button.setCheckedUse(true);
    // With the reverse flag, checked shows frame 0 and unchecked the disabled frame, row 2. Hover
    // and press would otherwise show rows 1 and 2, so the unchanged colours below prove that the
    // check state overrides them.
    button.setCheckedReverse(true);
    button.setChecked(true);  // the chosen tab
    EXPECT_EQ(shown(), cellColor(2, 0));
    window.mouseMove(110, 110);
    EXPECT_EQ(shown(), cellColor(2, 0));
    window.mouseDown(110, 110);
    EXPECT_EQ(shown(), cellColor(2, 0));
    window.mouseUp(110, 110);

    button.setChecked(false);  // the other tabs
    EXPECT_EQ(shown(), cellColor(2, 2));
    window.mouseMove(111, 110);
    EXPECT_EQ(shown(), cellColor(2, 2));
}

TEST_F(UcButtonTest, AClickRaisesItsEventsInOrder) {
    window.click(110, 110);
    screen.pump();
    // Two moves are reported: one with no button as the pointer arrives, and one already carrying
    // button 1 just before MouseDown. Click comes after MouseUp, and ClickBtn last.
    EXPECT_EQ(log, (std::vector<std::string>{"MouseMove 0", "MouseMove 1", "MouseDown 1", "MouseUp 1", "Click",
                                             "ClickBtn 1"}));
}

TEST_F(UcButtonTest, DraggingOutBeforeReleasingGivesNoClick) {
    window.mouseDown(110, 110);
    window.mouseMove(300, 300);
    window.mouseUp(300, 300);
    screen.pump();
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_NE(std::find(log.begin(), log.end(), "MouseLostFocus"), log.end());
    // The capture must end with the release even when that happens outside, or later input would
    // still go to this button.
    EXPECT_FALSE(window.mouseCaptured());

    // Coming back in before the release restores the press and clicks.
    window.mouseDown(110, 110);
    window.mouseMove(300, 300);
    window.mouseMove(120, 120);
    // Row 2 is the pressed frame: re-entering with the mouse button still held is enough, without
    // a second mouseDown.
    EXPECT_EQ(shown(), cellColor(2, 2));
    window.mouseUp(120, 120);
    screen.pump();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(UcButtonTest, AReleaseWhosePressWentElsewhereClicksNothing) {
    UcButton other(platform::rectAt(300, 300, 40, 20));
    screen.root().addChild(other);
    int otherClicks = 0;
    other.Click = [&otherClicks] { ++otherClicks; };

    // Pressed beside the button, let go on it: it is not pressed, and no click.
    window.mouseDown(400, 400);
    window.mouseMove(110, 110);
    // Row 1 is hover. A held mouse button alone does not press; the press has to have started on
    // this button.
    EXPECT_EQ(shown(), cellColor(2, 1));
    window.mouseUp(110, 110);
    screen.pump();
    // Pressed on one button, let go on another: neither clicks.
    window.mouseDown(110, 110);
    // (310, 310) lies inside the other button, which covers 300 to 339 across and 300 to 319 down.
    window.mouseMove(310, 310);
    window.mouseUp(310, 310);
    screen.pump();
    EXPECT_EQ(other.state(), ButtonState::Normal);
    // The button appears under a pointer pressed on what was there before
    // (a double click that opens a panel): the release is not its click.
    button.setVisible(false);
    window.mouseDown(120, 120);
    screen.pump();
    button.setVisible(true);
    window.mouseUp(120, 120);
    screen.pump();
    // Neither counter is reset in between, so the zeros cover all three sequences above.
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(otherClicks, 0);

    // None of it is held against the next real click.
    window.click(115, 115);
    screen.pump();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(UcButtonTest, ButtonsOutsideTheResponseMaskOnlyReportTheirPress) {
    button.setResponse(kLeftButton);
    window.mouseMove(110, 110);
    // Kept for comparison: the right press must leave the hover picture as it is.
    Color hover = shown();
    log.clear();
    window.mouseDown(110, 110, kRightButton);
    EXPECT_EQ(shown(), hover);
    // Unlike a left press, which logs "MouseMove 1" first, this one logs its MouseDown and nothing
    // else.
    EXPECT_EQ(log, (std::vector<std::string>{"MouseDown 2"}));
    window.mouseUp(110, 110, kRightButton);
    screen.pump();
    EXPECT_EQ(clicks(), 0);
}

TEST_F(UcButtonTest, ADoubleClickCountsTwice) {
    window.click(110, 110);
    // The last argument marks this as the second press of a double click. It must press the button
    // like a plain one, so that its release gives the second click.
    window.mouseDown(110, 110, kLeftButton, true);
    EXPECT_EQ(shown(), cellColor(2, 2));
    window.mouseUp(110, 110);
    screen.pump();
    EXPECT_EQ(clicks(), 2);
}

TEST_F(UcButtonTest, ADisabledButtonIgnoresTheMouseAndGreysItsCaption) {
    button.setCaption("開始");
    button.setEnabled(false);
    EXPECT_EQ(button.captionColor(), 0x5A5A5Au);
    window.click(110, 110);
    screen.pump();
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(window.cursor(), platform::Cursor::Arrow);
    button.setEnabled(true);
    window.mouseMove(111, 110);
    screen.pump();
    EXPECT_EQ(window.cursor(), platform::Cursor::Hand);
    button.setMousePointer(3);
    window.mouseMove(112, 110);
    screen.pump();
    EXPECT_EQ(window.cursor(), platform::Cursor::IBeam);
}

TEST_F(UcButtonTest, CaptionColoursFollowTheState) {
    button.SetForeColor();
    // Called without arguments, SetForeColor gives white for normal, yellow for hover and mid grey
    // for pressed.
    EXPECT_EQ(button.captionColor(), 0xFFFFFFu);
    window.mouseMove(110, 110);
    screen.pump();
    EXPECT_EQ(button.captionColor(), 0xFFFF00u);
    window.mouseDown(110, 110);
    screen.pump();
    EXPECT_EQ(button.captionColor(), 0x7F7F7Fu);
}

TEST_F(UcButtonTest, CaptionFontIsFittedToThePixelHeight) {
    struct Case {
        int capSize, buttonHeight, expected;
    };
    // A capSize of 0 derives the height from the button, here nine tenths rounded down: 30 gives
    // 27 and 48 gives 43. Other sizes are taken as pixels, but 5 is raised to 10.
    for (Case c : {Case{0, 30, 27}, {16, 30, 16}, {20, 48, 20}, {5, 30, 10}, {0, 48, 43}}) {
        button.SetButton({.picture = &strip,
                          .caption = "選択",
                          .frame = platform::rectAt(0, 0, kCellW, c.buttonHeight),
                          .capSize = c.capSize});
        // Sets the zero directly as well, since the last case follows one with capSize 5 and must
        // not depend on what SetButton does with a zero.
        if (c.capSize == 0) button.setCapSize(0);
        EXPECT_EQ(button.captionTargetHeight(), c.expected) << c.capSize << "/" << c.buttonHeight;
        EXPECT_EQ(button.captionHeight(), c.expected) << c.capSize << "/" << c.buttonHeight;
    }
}

TEST_F(UcButtonTest, CaptionIsCentredOnOneLineInTheCaptionBox) {
    button.SetButton({.picture = &strip,
                      .caption = "あ",
                      .frame = platform::rectAt(0, 0, 100, 40),
                      .kazu = 0,
                      .borderEffect = true,
                      .place = platform::rectAt(100, 100, 100, 40),
                      .capSize = 20});
    button.SetForeColor(0x000000, 0x000000, 0x000000);
    const Surface& face = button.surface();
    int left = face.width(), right = 0, top = face.height(), bottom = 0;
    // Finds the box around the caption by its pixels. The outermost row and column on each side
    // are skipped because the border is drawn there, and whatever differs from the flat face
    // colour counts as text.
    for (int y = 1; y < face.height() - 1; ++y) {
        for (int x = 1; x < face.width() - 1; ++x) {
            if (face.pixel(x, y) == 0xC8C8C8) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_NEAR((left + right) / 2.0, 50, 2);
    // The caption box starts 2 pixels down and is 38 high, so its middle is at 21, not at the
    // face's 20. The tolerance allows for the glyph's own shape.
    EXPECT_NEAR((top + bottom) / 2.0, 2 + 38 / 2.0, 3);
}

TEST_F(UcButtonTest, BorderEffectStyleDrawsAFlatFaceWithA3DBorder) {
    button.setBorderEffect(true);
    button.SetBackColor(0x102030, 0x405060, 0x708090);
    const Surface& face = button.surface();
    const int w = button.width();
    const int h = button.height();
    struct Case {
        ButtonState state;
        Color fill, light, dark;
    };
    // Light is the top and left edge, dark the bottom and right. When pressed, the top and left
    // turn darker than the other two, which makes the face look sunken. The order matters, as each
    // state is reached from the one before.
    for (Case c : {Case{ButtonState::Normal, 0x102030, 0xF0F0F0, 0x282828},
                   {ButtonState::Hover, 0x405060, 0xFFFFFF, 0x282828},
                   {ButtonState::Pressed, 0x708090, 0x282828, 0x464646}}) {
        if (c.state == ButtonState::Hover) window.mouseMove(110, 110);
        if (c.state == ButtonState::Pressed) window.mouseDown(110, 110);
        screen.pump();
        // Stops here if the state is wrong, since the pixel checks would then compare against
        // another state's colours.
        ASSERT_EQ(button.state(), c.state);
        EXPECT_EQ(face.pixel(w / 2, h / 2), c.fill);
        EXPECT_EQ(face.pixel(w / 2, 0), c.light);
        EXPECT_EQ(face.pixel(0, h / 2), c.light);
        EXPECT_EQ(face.pixel(w / 2, h - 1), c.dark);
        EXPECT_EQ(face.pixel(w - 1, h / 2), c.dark);
    }
}

TEST_F(UcButtonTest, FramesAreFittedKeepingTheBorderUnstretched) {
    Surface frame(20, 10, 0x808080);
    frame.setPixel(0, 0, 0xFF0000);
    frame.setPixel(19, 9, 0x00FF00);
    // The rectangle is left, top, right, bottom, so the blue band fills rows 4 and 5.
    platform::fillRect(frame, {0, 4, 20, 6}, 0x0000FF);
    button.SetButton({.picture = &frame, .frame = platform::rectAt(0, 0, 20, 10), .kazu = 0});
    button.setBounds(platform::rectAt(100, 100, 60, 30));

    button.setButtonHokan(-1);  // two pixels
    button.iRefresh();
    const Surface& face = button.surface();
    EXPECT_EQ(face.pixel(0, 0), 0xFF0000u);
    // At plain threefold stretching this pixel would still be red. Grey shows that the corner kept
    // its size.
    EXPECT_EQ(face.pixel(1, 1), 0x808080u);
    EXPECT_EQ(face.pixel(59, 29), 0x00FF00u);
    // Inside the border, 6 source rows fill 26: row 15 is 13 below the border, 13 * 6 / 26 = 3,
    // plus 2 gives source row 5, in the blue band.
    EXPECT_EQ(face.pixel(30, 15), 0x0000FFu);

    // Without a border the whole frame is stretched: the red corner grows.
    button.setButtonHokan(0);
    EXPECT_EQ(face.pixel(2, 2), 0xFF0000u);

    // A 248x32 frame in a 248x30 button is squeezed by two rows.
    Surface tall(248, 32, 0x808080);
    platform::fillRect(tall, {0, 31, 248, 32}, 0x00FF00);
    button.SetButton({.picture = &tall,
                      .frame = platform::rectAt(0, 0, 248, 32),
                      .kazu = 0,
                      .place = platform::rectAt(100, 100, 248, 30)});
    // The green line is the frame's last row, 31. Finding it in row 29 shows that the frame was
    // squeezed and not cut off.
    EXPECT_EQ(button.surface().pixel(100, 29), 0x00FF00u);
}

TEST_F(UcButtonTest, LayoutElevenAnimatesWhileHovered) {
    button.SetButton({.picture = &strip, .frame = platform::rectAt(0, 0, kCellW, kCellH), .kazu = 11});
    window.mouseMove(110, 110);
    screen.pump();
    std::vector<int> frames = {button.currentFrame()};
    for (int i = 0; i < 7; ++i) {
        clock.advance(0.3);
        screen.pump();
        frames.push_back(button.currentFrame());
    }
    // Hovering starts at frame 1 and swings between 1 and 4, one frame per 0.3 s advance, without
    // repeating the end frames. Frame 0 is left to the normal state and 5 to pressed.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 2}));
    EXPECT_EQ(shown(), cellColor(0, 2));

    window.mouseMove(400, 400);
    screen.pump();
    // A full second would be enough for several steps, so frame 0 afterwards shows that the
    // animation stopped on leaving.
    clock.advance(1.0);
    screen.pump();
    EXPECT_EQ(button.currentFrame(), 0);
    window.mouseDown(110, 110);
    screen.pump();
    EXPECT_EQ(button.currentFrame(), 5);
}

TEST_F(UcButtonTest, SpaceAndEnterPressWhenTheKeyboardIsUsed) {
    button.setResponse(kLeftButton);
    window.mouseMove(110, 110);
    window.mouseDown(110, 110, kRightButton);  // focus without a click
    window.mouseUp(110, 110, kRightButton);
    // Takes the pointer off the button, so that what follows can only come from the keys.
    window.mouseMove(500, 500);
    window.keyDown(platform::Key::Space);
    window.keyUp(platform::Key::Space);
    screen.pump();
    EXPECT_EQ(clicks(), 0);

    button.setKeyBordUse(true);
    window.keyDown(platform::Key::Enter);
    screen.pump();
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    window.keyUp(platform::Key::Enter);
    window.keyDown(platform::Key::Space);
    window.keyUp(platform::Key::Space);
    screen.pump();
    // One click from Enter and one from Space; a key clicks when it is let go, as the pressed
    // state above shows.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(UcButtonTest, LosingTheFocusActsAsLeavingWhenAskedTo) {
    UcButton other(platform::rectAt(300, 300, 40, 20));
    screen.root().addChild(other);
    // Focused by a click, the pointer resting on it while the focus moves on.
    window.click(110, 110);
    // The click left the button in its normal state, so one more move is needed to bring hover
    // back.
    window.mouseMove(111, 110);
    screen.pump();
    ASSERT_EQ(screen.focused(), &button);
    ASSERT_EQ(button.state(), ButtonState::Hover);
    other.setFocus();
    EXPECT_EQ(button.state(), ButtonState::Hover);

    button.setFocusLostUse(true);
    // Takes the focus back so there is one to lose; clearing the log then leaves only what the
    // loss itself raises.
    button.setFocus();
    log.clear();
    other.setFocus();
    EXPECT_EQ(screen.focused(), &other);
    EXPECT_EQ(button.state(), ButtonState::Normal);
    EXPECT_EQ(log, std::vector<std::string>{"MouseLostFocus"});
}

TEST_F(UcButtonTest, OutlinesShapeTheButtonAndItsHitArea) {
    button.setButtonMaru(20);
    // The rounded corner lets the background through, while the middle still shows the frame.
    EXPECT_EQ(screen.compose().pixel(100, 100), kBackground);
    EXPECT_EQ(screen.compose().pixel(126, 124), cellColor(2, 0));
    window.click(101, 101);
    screen.pump();
    EXPECT_EQ(clicks(), 0);

    // Region data: only the left half of the button is the button.
    std::vector<platform::Rect> left = {{0, 0, kCellW / 2, kCellH}};
    button.setRgn(platform::encodeRegionData(left));
    // The region covers x 0 to 25 from the button's left edge. This click is at 50, within the
    // button's rectangle but outside the region; the one at 5 below hits.
    window.click(100 + kCellW - 3, 120);
    screen.pump();
    EXPECT_EQ(clicks(), 0);
    window.click(105, 120);
    screen.pump();
    EXPECT_EQ(clicks(), 1);
}

TEST_F(UcButtonTest, TooltipAppearsAfterAShortRest) {
    screen.setTooltipRenderer(renderTooltip);
    button.MakeTip("黒板で授業");
    window.mouseMove(110, 110);
    screen.pump();
    clock.advance(0.6);
    screen.pump();
    ASSERT_TRUE(screen.tooltipShown());
    EXPECT_EQ(screen.tooltipText(), "黒板で授業");
    // The balloon's tip is under the middle of the button.
    EXPECT_NE(window.frame().pixel(100 + kCellW / 2, 100 + kCellH + 1), kBackground);

    window.mouseMove(400, 400);
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());
    button.MakeTip("");
    window.mouseMove(110, 110);
    screen.pump();
    clock.advance(1.0);
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());
}

TEST_F(UcButtonTest, AfterAClickTheTooltipWaitsForThePointerToLeaveAndRestAgain) {
    screen.setTooltipRenderer(renderTooltip);
    button.MakeTip("黒板で授業");
    window.mouseMove(110, 110);
    screen.pump();
    clock.advance(0.6);
    // The tooltip is already due, but no pump has run since the clock moved, so the click is
    // handled before it was ever shown.
    window.click(110, 110);  // what the click opens lies below the button
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());
    clock.advance(1.0);
    screen.pump();
    // Moving about within the button does not start the wait again, even with a whole second of
    // rest after it.
    window.mouseMove(112, 112);
    clock.advance(1.0);
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());

    window.mouseMove(400, 400);
    window.mouseMove(110, 110);
    screen.pump();
    EXPECT_FALSE(screen.tooltipShown());
    clock.advance(0.6);
    screen.pump();
    EXPECT_TRUE(screen.tooltipShown());
}

TEST_F(UcButtonTest, ATooltipPushedBackIntoTheWindowStillPointsAtItsButton) {
    const std::string tip = "黒板・授業する(25分)［F1］";
    // The tip touches the point asked for, wherever the balloon had to go.
    struct Case {
        int x, y;
    };
    for (Case c : {Case{400, 300}, {34, 408}, {780, 408}, {20, 590}}) {
        platform::PlacedTooltip t = renderTooltip(tip, c.x, c.y);
        EXPECT_GE(t.left, 0) << c.x;
        EXPECT_LE(t.left + t.balloon.width(), platform::Screen::kWidth) << c.x;
        EXPECT_LE(t.top + t.balloon.height(), platform::Screen::kHeight) << c.y;
        // Where the balloon fits below the point, its top edge must lie at the requested height
        // and its outline include the requested x, converted to balloon coordinates. Otherwise
        // only the window bounds are checked.
        if (c.y + t.balloon.height() <= platform::Screen::kHeight) {
            EXPECT_TRUE(t.balloon.outline()->contains(c.x - t.left, 0)) << c.x;
            EXPECT_EQ(t.top, c.y);
        }
    }

    // On the screen: the first button of a bar at the window's left edge.
    screen.setTooltipRenderer(renderTooltip);
    button.move(8, 100);
    button.MakeTip(tip);
    window.mouseMove(20, 110);
    screen.pump();
    clock.advance(0.6);
    screen.pump();
    ASSERT_TRUE(screen.tooltipShown());
    const int balloonW = renderTooltip(tip, 0, 0).balloon.width();
    ASSERT_GT(balloonW / 2, 8 + kCellW);  // pushed: centred, its tip would miss the button
    const Surface& frame = window.frame();
    // Row 148 is the first one below the button and x = 34 its middle. Black there is the
    // balloon's tip; background at the balloon's own middle shows that the tip did not shift along
    // with it.
    EXPECT_EQ(frame.pixel(8 + kCellW / 2, 100 + kCellH), platform::kBlack);
    EXPECT_EQ(frame.pixel(balloonW / 2, 100 + kCellH), kBackground);
}

}  // namespace
}  // namespace pelto::widgets
