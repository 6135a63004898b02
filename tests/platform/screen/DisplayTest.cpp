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
    EXPECT_TRUE(ToggleDisplay(window, false, WindowSize::Times1));
    EXPECT_TRUE(window.fullscreen());

    EXPECT_FALSE(ToggleDisplay(window, true, WindowSize::Times1));
    EXPECT_FALSE(window.fullscreen());
    EXPECT_EQ(window.placement(), rectAt(240, 212, 800, 600));

    window.setFullscreenWorks(false);
    EXPECT_FALSE(ToggleDisplay(window, false, WindowSize::Times1));
    EXPECT_FALSE(window.fullscreen());
}

// Back in the window the size sets it, as far as the desktop holds it: a
// picture larger than the desktop would be cut off where the player cannot
// move it back. The size is lowered by halves; "fit" takes the largest
// picture of 800x600's shape the desktop holds.
TEST_F(DisplayTest, BackInTheWindowTheSizeSetsItAsFarAsTheDesktopFits) {
    struct Case { Rect desktop; WindowSize size; Rect placed; bool fits; };
    for (const Case& c : {Case{{0, 0, 1920, 1200}, WindowSize::Times2, rectAt(160, 0, 1600, 1200), true},
                          Case{{0, 0, 1920, 1080}, WindowSize::Times2, rectAt(360, 90, 1200, 900), false},
                          Case{{0, 0, 1920, 1080}, WindowSize::Times1_5, rectAt(360, 90, 1200, 900), true},
                          Case{{0, 0, 1920, 1080}, WindowSize::FitScreen, rectAt(240, 0, 1440, 1080), true},
                          Case{{0, 0, 1280, 800}, WindowSize::Times3, rectAt(240, 100, 800, 600), false},
                          Case{{0, 0, 1280, 800}, WindowSize::FitScreen, rectAt(107, 0, 1066, 800), true},
                          Case{{0, 0, 1024, 768}, WindowSize::Times3, rectAt(112, 84, 800, 600), false},
                          Case{{0, 0, 3840, 2160}, WindowSize::Times3, rectAt(720, 180, 2400, 1800), true},
                          Case{{0, 0, 3840, 2160}, WindowSize::Times2_5, rectAt(920, 330, 2000, 1500), true},
                          Case{{0, 0, 640, 480}, WindowSize::Times2, rectAt(-80, -60, 800, 600), false},
                          Case{{0, 0, 640, 480}, WindowSize::FitScreen, rectAt(-80, -60, 800, 600), true}}) {
        window.setDesktop(c.desktop);
        EXPECT_FALSE(ToggleDisplay(window, true, c.size));
        const std::string what = std::to_string(c.desktop.width()) + "x" + std::to_string(c.desktop.height()) +
                                 " at " + std::to_string(halvesOf(c.size));
        EXPECT_EQ(window.placement(), c.placed) << what;
        EXPECT_EQ(fitsDesktop(c.size, c.desktop), c.fits) << what;
    }
}

// Full screen and any window show the picture as large as it fits, its
// shape kept, centred between black bars.
TEST_F(DisplayTest, ThePictureFillsTheLimitingSideCentred) {
    EXPECT_EQ(pictureArea(1920, 1080), rectAt(240, 0, 1440, 1080));
    EXPECT_EQ(pictureArea(1280, 800), rectAt(107, 0, 1066, 800));
    EXPECT_EQ(pictureArea(1600, 1200), rectAt(0, 0, 1600, 1200));
    EXPECT_EQ(pictureArea(1024, 1280), rectAt(0, 256, 1024, 768));
    EXPECT_EQ(pictureArea(1000, 700), rectAt(33, 0, 933, 700));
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
