#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pelto::platform {
namespace {

// The real window on SDL's "dummy" video driver: windows and the renderer
// exist in memory only.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) before_ = driver;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (before_.empty()) {
            unsetenv("SDL_VIDEODRIVER");
        } else {
            setenv("SDL_VIDEODRIVER", before_.c_str(), 1);
        }
    }

private:
    std::string before_;
};

// The input method's rectangle follows the picture: scaled by the window's
// whole factor and moved by the letterbox's borders.
TEST_F(SdlWindowTest, PictureAreasMapToWindowPixelsLikeThePicture) {
    SdlWindow window(2);
    EXPECT_EQ(window.toWindow(rectAt(10, 20, 100, 30)), rectAt(20, 40, 200, 60));

    // 1000x700 holds the picture once, with borders of 100 and 50 pixels.
    window.place(rectAt(0, 0, 1000, 700));
    while (window.pollEvent()) {
    }
    EXPECT_EQ(window.toWindow(rectAt(10, 20, 100, 30)), rectAt(110, 70, 100, 30));
    EXPECT_EQ(window.toWindow(rectAt(0, 0, 800, 600)), rectAt(100, 50, 800, 600));
}

}  // namespace
}  // namespace pelto::platform
