#pragma once

#include "app/Folders.h"
#include "days/Suspend.h"
#include "state/GameView.h"
#include "editor/ClassEditor.h"
#include "platform/screen/Input.h"
#include "platform/screen/Screen.h"
#include "platform/Sound.h"
#include "platform/screen/Window.h"
#include "view/MainWindow.h"
#include "view/PictureStore.h"

#include <memory>
#include <string>

namespace pelto::app {

// The game from its title to its orderly exit, on any window: the real one
// of the program, the headless one of the tests and tools.
class Program {
public:
    // The start: the title shown while the pictures load, the main window
    // built, the settings read (or written the first time), sound and music
    // started, the start screen up. sound may be nullptr (silent). The
    // player's files live in folders.program, the pictures, sounds and music
    // are read from folders.data.
    Program(platform::Window& window, platform::InputSource& input, platform::Sound* sound,
            const Folders& folders);
    // Everything in one program folder, as in the build tree.
    Program(platform::Window& window, platform::InputSource& input, platform::Sound* sound,
            const std::string& programFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // First the offer of a suspended game, if there is one; then the start
    // screen's loop until the player quits (Escape, the window's
    // close button, "終　　了"), then the orderly exit: the display mode
    // restored, sound and music released. Returns the exit code.
    int run();
    // The orderly exit alone.
    void exitProgram();

    platform::Screen& screen() { return screen_; }
    view::MainWindow& mainWindow() { return *main_; }
    // The class editor, made on first use.
    editor::ClassEditor& classEditor();
    const view::PictureStore& pictures() const { return pictures_; }

private:
    void showTitle(const std::string& dataFolder);

    platform::Window& window_;
    platform::Sound* sound_;
    platform::Screen screen_;
    view::PictureStore pictures_;
    std::unique_ptr<view::MainWindow> main_;
    std::unique_ptr<editor::ClassEditor> editor_;
    std::string tools_;  // the folder of pelto-sim, ending in '/' unless empty
    std::unique_ptr<state::ViewOverride> installed_;
    // Every game is kept in Pelto-Save.ini as it goes.
    days::FileKeeper keeper_;
    days::KeeperOverride keeping_{keeper_};
    bool released_ = false;
};

}  // namespace pelto::app
