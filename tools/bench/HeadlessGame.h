#pragma once

#include "ProgramFolder.h"

#include "app/Program.h"
#include "platform/Clock.h"
#include "platform/screen/headless/HeadlessWindow.h"

#include <optional>

namespace pelto::bench {

// The real program on the headless window with the virtual clock, so every
// wait of an animation is free and only the drawing is timed. The program
// folder is made from the build's generated data.
struct HeadlessGame {
    shots::ProgramFolder folder{PELTO_APP_DIR};
    platform::VirtualClock clock;
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    std::optional<app::Program> program;

    HeadlessGame() { clock.setRecording(false); }
    void start() { program.emplace(window, window, nullptr, folder.programFolder()); }
};

}  // namespace pelto::bench
