// pelto: the game. One copy runs at a time; it opens its borderless window,
// shows the title, then the start screen, and ends when the player quits.

#include "app/Folders.h"
#include "app/MissingData.h"
#include "app/Program.h"

#include "base/CommandLine.h"
#include "state/Exit.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "platform/screen/Display.h"
#include "platform/screen/FontNames.h"
#include "base/Report.h"
#include "platform/screen/SingleInstance.h"
#include "platform/screen/sdl/SdlSound.h"
#include "platform/screen/sdl/Notice.h"
#include "platform/screen/sdl/SdlWindow.h"
#include "platform/screen/sdl/TtfFonts.h"

#include <malloc.h>

#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kOwnMappingBytes = 256 * 1024;

// As for a command line it does not understand: the game was started where
// it cannot run.
constexpr int kNoDisplay = 2;

constexpr std::string_view kUsage =
    "usage: pelto [--help | --version]\n"
    "Pelto (ペルト), a Japanese classroom-simulation game. It opens its window on\n"
    "the desktop (DISPLAY or WAYLAND_DISPLAY); pelto(6) lists the keys and the\n"
    "files it keeps.\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace pelto;
    // Big blocks (a converted voice, a picture, a piece's decoder) are
    // mapped for themselves and go back to the system when freed. Left to
    // itself the allocator raises this bound to the largest block freed so
    // far, and the heap then keeps every such block's size for good.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // The few threads (the pictures decoded at start, fontconfig's reading,
    // the sound) share the one heap: a heap of its own for each kept 2 MB
    // that none of them used again.
    mallopt(M_ARENA_MAX, 1);
    if (base::answeredHelpOrVersion(argc, argv, "pelto", kUsage)) return 0;
    if (argc > 1) {
        base::report(std::string("unknown option ") + argv[1] + " (pelto --help lists the options)");
        return base::kUsageError;
    }
    // Without a desktop session there is nothing to open a window on; say so
    // before a folder or the lock is made, and before SDL tries every kind
    // of display and prints its own complaints.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        base::report("no display to open the window on: set DISPLAY (X) or WAYLAND_DISPLAY (Wayland), "
                     "or start the game under xvfb-run");
        return kNoDisplay;
    }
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
    const std::future<void> fontList = platform::readFontListAhead();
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

    // The window's size comes from the settings file in the program folder.
    std::unique_ptr<platform::SdlWindow> window;
    try {
        window = std::make_unique<platform::SdlWindow>(state::WindowSizeSetting(folder + state::kSettingsFileName));
    } catch (const std::exception& e) {
        base::report(std::string("no display can be opened (") + e.what() +
                     "); start it in an X or Wayland session, or under xvfb-run");
        return kNoDisplay;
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
