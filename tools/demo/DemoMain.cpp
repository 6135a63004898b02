// pelto-demo: opens the real window with the platform demo screen, for a
// person to look at. Escape, the close button or "終　　了" end it.

#include "DemoScreen.h"

#include "base/CommandLine.h"
#include "state/Exit.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "platform/screen/Display.h"
#include "base/Files.h"
#include "platform/screen/sdl/SdlWindow.h"
#include "platform/screen/sdl/TtfFonts.h"
#include "widgets/Tooltip.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (pelto::base::answeredHelpOrVersion(argc, argv, "pelto-demo", "usage: pelto-demo (a window of styled text samples and buttons; Escape ends it)\n")) {
        return 0;
    }
    using namespace pelto;
    try {
        // The game's settings file beside the program gives the window scale.
        const std::string settingsFile = base::AppFolder() + state::kSettingsFileName;
        platform::useTtfFonts();
        platform::SdlWindow window(state::WindowSizeSetting(settingsFile));
        platform::Screen screen(window, window);
        screen.setTooltipRenderer(widgets::renderTooltip);
        demo::DemoScreen demo(screen);
        demo.onToggleDisplay = [&window, &settingsFile] {
            bool& fullScreen = state::state().Settings.FullScreen;
            fullScreen = platform::ToggleDisplay(window, fullScreen, state::WindowSizeSetting(settingsFile));
        };
        try {
            while (!demo.quitRequested()) screen.pumpWait();
        } catch (const state::ExitRequested&) {
        }
        if (state::state().Settings.FullScreen) platform::RestoreDisplay(window);
    } catch (const std::exception& e) {
        std::cerr << "pelto-demo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
