#include "DemoScreen.h"

#include "platform/Clock.h"
#include "platform/pixels/Png.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "widgets/Tooltip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelto::platform {
namespace {

// Pixels that differ by more than a little in some channel.
int differingPixels(const Surface& a, const Surface& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        Color x = a.pixels()[i];
        Color y = b.pixels()[i];
        if (std::abs(redOf(x) - redOf(y)) > 16 || std::abs(greenOf(x) - greenOf(y)) > 16 ||
            std::abs(blueOf(x) - blueOf(y)) > 16) {
            ++n;
        }
    }
    return n;
}

int centreX(const Control& c) { return c.screenX() + c.width() / 2; }
int centreY(const Control& c) { return c.screenY() + c.height() / 2; }

// The demo screen rendered headless with a hovered button and its tooltip,
// a button held down by the keyboard, checked tabs and a disabled button;
// saved as a picture and compared with the stored one. Set
// PELTO_UPDATE_SCREENS=1 to store a new picture after a deliberate change.
TEST(DemoScreen, HeadlessFrameMatchesTheStoredPicture) {
    VirtualClock clock;
    ClockOverride useClock(clock);
    HeadlessWindow window;
    Screen screen(window, window);
    screen.setTooltipRenderer(widgets::renderTooltip);
    demo::DemoScreen demo(screen);

    window.click(centreX(demo.keyButton()), centreY(demo.keyButton()));
    // The first move goes to the button holding the capture, which lets go.
    window.mouseMove(centreX(demo.menuButton(2)), centreY(demo.menuButton(2)));
    window.mouseMove(centreX(demo.menuButton(2)) + 1, centreY(demo.menuButton(2)));
    screen.pump();
    clock.advance(0.6);
    screen.pump();
    window.keyDown(Key::Space);
    screen.pump();

    EXPECT_EQ(demo.menuButton(2).state(), widgets::ButtonState::Hover);
    EXPECT_EQ(demo.keyButton().state(), widgets::ButtonState::Pressed);
    EXPECT_EQ(demo.keyButton().caption(), "決定 ×1");
    EXPECT_EQ(demo.menuButton(1).state(), widgets::ButtonState::Disabled);
    EXPECT_TRUE(demo.tab(0).checked());
    EXPECT_TRUE(screen.tooltipShown());

    std::filesystem::create_directories(PELTO_SCREENS_DIR);
    const std::string shot = std::string(PELTO_SCREENS_DIR) + "/platform-demo.png";
    ASSERT_TRUE(window.savePng(shot));

    const std::string stored = std::string(PELTO_SOURCE_DIR) + "/docs/screens/platform-demo.png";
    const char* update = std::getenv("PELTO_UPDATE_SCREENS");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(stored).parent_path());
        ASSERT_TRUE(window.savePng(stored));
    }
    std::optional<Surface> expected = readPng(stored);
    ASSERT_TRUE(expected) << "no stored picture " << stored << "; run with PELTO_UPDATE_SCREENS=1";
    ASSERT_EQ(expected->width(), window.frame().width());
    ASSERT_EQ(expected->height(), window.frame().height());
    EXPECT_LE(differingPixels(*expected, window.frame()), 800 * 600 / 200) << "compare " << shot;
}

}  // namespace
}  // namespace pelto::platform
