#include "platform/screen/Display.h"

#include "platform/screen/SingleInstance.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace pelto::platform {
namespace {

class DisplayTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    HeadlessWindow window;
};

TEST_F(DisplayTest, WindowsAreCentredOnTheDesktopUnlessPlaced) {
    EXPECT_EQ(placementOf({0, 0, 1280, 1024}, 800, 600), rectAt(240, 212, 800, 600));
    EXPECT_EQ(placementOf({1920, 0, 3840, 1080}, 800, 600), rectAt(2480, 240, 800, 600));
    EXPECT_EQ(placementOf({0, 0, 1280, 1024}, 800, 600, 10, -1), rectAt(10, 212, 800, 600));
    PlaceWindow(window, 800, 600);
    EXPECT_EQ(window.placement(), rectAt(240, 212, 800, 600));
}

TEST_F(DisplayTest, ToggleReportsFullScreenOnlyAfterTheSwitchWorked) {
    EXPECT_TRUE(ToggleDisplay(window, false, 1));
    EXPECT_TRUE(window.fullscreen());

    EXPECT_FALSE(ToggleDisplay(window, true, 1));
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(window.placement(), rectAt(240, 212, 800, 600));

    window.setFullscreenWorks(false);
    EXPECT_FALSE(ToggleDisplay(window, false, 1));
    EXPECT_FALSE(window.fullscreen());
}

// Back in the window the scale sizes it, as far as the desktop holds it: a
// picture larger than the desktop would be cut off where the player cannot
// move it back.
TEST_F(DisplayTest, BackInTheWindowTheScaleSizesItAsFarAsTheDesktopFits) {
    struct Case { Rect desktop; int scale; Rect placed; };
    for (const Case& c : {Case{{0, 0, 1920, 1200}, 2, rectAt(160, 0, 1600, 1200)},
                          Case{{0, 0, 1280, 1024}, 2, rectAt(240, 212, 800, 600)},
                          Case{{0, 0, 1024, 768}, 3, rectAt(112, 84, 800, 600)},
                          Case{{0, 0, 3840, 2160}, 3, rectAt(720, 180, 2400, 1800)},
                          Case{{0, 0, 640, 480}, 2, rectAt(-80, -60, 800, 600)}}) {
        window.setDesktop(c.desktop);
        EXPECT_FALSE(ToggleDisplay(window, true, c.scale));
        EXPECT_EQ(window.placement(), c.placed) << c.desktop.width() << "x" << c.desktop.height();
    }
    EXPECT_EQ(FittingScale(3, {0, 0, 2560, 1440}), 2);
    EXPECT_EQ(FittingScale(0, {0, 0, 2560, 1440}), 1);
}

TEST_F(DisplayTest, PlaceControlKeepsWhatIsNotGiven) {
    Control c(rectAt(5, 6, 7, 8));
    PlaceControl(c, 1, 547, 130, 32);
    EXPECT_EQ(c.bounds(), rectAt(1, 547, 130, 32));
    PlaceControl(c, -1, 10, -1, 40);
    EXPECT_EQ(c.bounds(), rectAt(1, 10, 130, 40));
    EXPECT_EQ(c.surface().height(), 40);
}

TEST_F(DisplayTest, OnlyOneCopyHoldsTheProgramLock) {
    std::string lock = folder.file("Pelto.lock");
    LockAttempt first = SingleInstance::acquire(lock);
    ASSERT_TRUE(first.lock);
    LockAttempt second = SingleInstance::acquire(lock);
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.heldElsewhere);
    EXPECT_EQ(second.problem, "");
    first.lock.reset();
    EXPECT_TRUE(SingleInstance::acquire(lock).lock);
}

// A lock file that cannot be opened (here a folder of that name) leaves two
// copies unguarded: it is refused, with the file named, never let run.
TEST_F(DisplayTest, ALockThatCannotBeTakenIsARefusalNamingTheFile) {
    std::filesystem::create_directory(folder.file("Pelto.lock"));
    LockAttempt attempt = SingleInstance::acquire(folder.file("Pelto.lock"));
    EXPECT_FALSE(attempt.lock);
    EXPECT_FALSE(attempt.heldElsewhere);
    EXPECT_NE(attempt.problem.find("Pelto.lock"), std::string::npos) << attempt.problem;
}

}  // namespace
}  // namespace pelto::platform
