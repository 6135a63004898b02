// pelto: the game. One copy runs at a time; it opens its borderless window,
// shows the title, then the start screen, and ends when the player quits.

#include "app/Folders.h"
#include "app/MissingData.h"
#include "app/Program.h"

#include "state/Exit.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "platform/screen/Display.h"
#include "base/Report.h"
#include "platform/screen/SingleInstance.h"
#include "platform/screen/sdl/SdlSound.h"
#include "platform/screen/sdl/Notice.h"
#include "platform/screen/sdl/SdlWindow.h"
#include "platform/screen/sdl/TtfFonts.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

int main() {
    using namespace pelto;
    app::Folders folders;
    try {
        folders = app::chooseFolders(app::sourcesOfThisProgram());
        app::prepareProgramFolder(folders);
    } catch (const std::exception& e) {
        base::report(e.what());
        return 1;
    }
    // Without its pictures the game would show a black window: it says what
    // is missing and where it was looked for instead.
    platform::useTtfFonts();
    if (const std::vector<std::string> missing = app::missingPicturesNotice(folders); !missing.empty()) {
        platform::ShowNotice("ペルト", missing);
        return 1;
    }
    const std::string& folder = folders.program;
    // A second copy says so and ends; a lock that cannot be taken would let
    // two copies write the same files, so the game does not start.
    platform::LockAttempt only = platform::SingleInstance::acquire(folder + state::kLockFileName);
    if (only.heldElsewhere) {
        platform::ShowNotice("ペルト", {"ペルトはもう起動しています"});
        return 0;
    }
    if (!only.lock) {
        base::report(only.problem + "; the game does not start");
        return 1;
    }

    // Without a desktop session there is nothing to open a window on; say so
    // before SDL tries every kind of display and prints its own complaints.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        base::report("no display can be opened (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "start it in an X or Wayland session, or under xvfb-run");
        return 2;
    }
    // The window's size comes from the settings file in the program folder.
    std::unique_ptr<platform::SdlWindow> window;
    try {
        window = std::make_unique<platform::SdlWindow>(state::WindowScale(folder + state::kSettingsFileName));
    } catch (const std::exception& e) {
        base::report(std::string("no display can be opened (") + e.what() +
                         "); start it in an X or Wayland session, or under xvfb-run");
        return 2;
    }
    try {
        platform::SdlSound sound;
        app::Program program(*window, *window, &sound, folders);
        return program.run();
    } catch (const state::ExitRequested&) {
        // Escape while the title was still up.
        return 0;
    } catch (const std::exception& e) {
        base::report(e.what());
        return 1;
    }
}
