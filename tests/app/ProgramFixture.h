#pragma once

#include "ProgramFolder.h"

#include "app/Program.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

namespace pelto::shots {

// The real program, from its title on, on the headless window with the
// virtual clock and a fixed seed, in a program folder of its own made from
// the build's generated data.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture() {
        clock.setRecording(false);
        platform::seedRandom(31);
    }

    ProgramFolder folder{PELTO_APP_DIR};
    platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::HeadlessSound sound;
    app::Program program{window, window, &sound, folder.programFolder()};
    view::MainWindow& main = program.mainWindow();
};

}  // namespace pelto::shots
