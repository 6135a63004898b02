/*
 * Puts an InfoPanel on the headless classroom and checks it pixel by pixel against the pictures it
 * draws from. A page is chosen either directly through WriteStatusLeft or by a click sent to the
 * window, which is pumped through the screen before the page number and surface are read. The
 * numbers on the reference page come from the global game state, so that is filled in before the
 * page is drawn.
 */
#include "view/InfoPanel.h"

#include "support/ClassroomFixture.h"

#include <gtest/gtest.h>

namespace pelto::view {
namespace {

using platform::Surface;

class InfoPanelTest : public ::testing::Test {
protected:
    // Whether the panel shows page k of "PicData" outside the number columns.
    bool showsPage(int k) {
        // The pages lie side by side, 248 pixels apart. The comparison stops at x 96 because the
        // digits begin at x 100.
        const Surface& pages = fixture.pictures["PicData"];
        const Surface& s = panel.control().surface();
        for (int y = 0; y < 176; y += 2) {
            for (int x = 0; x < 96; x += 2) {
                if (s.pixel(x, y) != pages.pixel(248 * k + x, y)) return false;
            }
        }
        return true;
    }

    testing::ClassroomFixture fixture;
    InfoPanel panel{fixture.context};
};

TEST_F(InfoPanelTest, ClicksLeafThroughThePagesAndBack) {
    panel.WriteStatusLeft(0);
    for (int expected : {1, 2, 0}) {
        fixture.window.click(8 + 120, 416 + 90);
        fixture.screen.pump();
        EXPECT_EQ(panel.page(), expected);
        EXPECT_TRUE(showsPage(expected)) << "page " << expected;
    }
    // A right click does not leaf.
    fixture.window.click(8 + 120, 416 + 90, platform::kRightButton);
    fixture.screen.pump();
    EXPECT_EQ(panel.page(), 0);
}

TEST_F(InfoPanelTest, ReferencePageShowsTheRequirements) {
    state::HighSchool& school = state::state().Schools[3];
    school.ReqIQ = 61;
    school.ReqAttitude = 7;
    school.ReqMotivation = base::Fixed::fromUnits(295000);  // 29.5 rounds to the even 30
    panel.WriteStatusLeft(1);
    const Surface& digits = fixture.pictures["PicDigits"];
    const Surface& s = panel.control().surface();
    // Row 3 at y = 52 + 24 * 3: "061" from x 100, "007" from 150, "030" from 198.
    const struct {
        int x;
        int digit;
    } cells[] = {{100, 0}, {115, 6}, {130, 1}, {150, 0}, {165, 0}, {180, 7}, {198, 0}, {213, 3}, {228, 0}};
    // Digits are stacked 20 pixels apart in the picture, so the 6 of "061" is read from y 120.
    for (const auto& c : cells) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 15; ++x) {
                ASSERT_EQ(s.pixel(c.x + x, 124 + y), digits.pixel(x, 20 * c.digit + y)) << "cell at " << c.x;
            }
        }
    }
}

TEST_F(InfoPanelTest, PageBeyondTheLastStaysEmptyUntilRedrawnAsAnother) {
    panel.WriteStatusLeft(3);
    const Surface& s = panel.control().surface();
    EXPECT_EQ(s, Surface(248, 176, platform::rgb(0, 0x40, 0)));
    // A page of -1 keeps the current one, here 3.
    panel.WriteStatusLeft(-1);
    EXPECT_EQ(panel.page(), 3);
    // The player's click takes him back to the emblem.
    fixture.window.click(8 + 120, 416 + 90);
    fixture.screen.pump();
    EXPECT_EQ(panel.page(), 0);
    EXPECT_TRUE(showsPage(0));
}

}  // namespace
}  // namespace pelto::view
