#include "app/Program.h"

#include "core/Exit.h"
#include "core/GameState.h"
#include "core/StartUp.h"
#include "lessons/Reactions.h"
#include "platform/Display.h"
#include "platform/Png.h"
#include "platform/Random.h"
#include "view/FaceDraw.h"
#include "widgets/Tooltip.h"

namespace pelto::app {

Program::Program(platform::Window& window, platform::InputSource& input, platform::Sound* sound,
                 const std::string& programFolder)
    : window_(window), sound_(sound), screen_(window, input) {
    platform::seedRandomFromClock();
    core::BuildPaths(programFolder);
    const std::string& app = core::state().AppPath;
    showTitle(app);

    lessons::BuildExpressionTable();
    pictures_.load(app + "pelto-pic");
    view::loadFacePictures(app + "pelto-bmp");

    screen_.setTooltipRenderer(widgets::renderTooltip);
    main_ = std::make_unique<view::MainWindow>(screen_, pictures_, sound_);
    installed_ = std::make_unique<core::ViewOverride>(*main_);
    core::ReadOrWriteSettings();
    screen_.pump();

    if (sound_) {
        sound_->InitSound(app + "Pelto-Wav", 30);
        sound_->InitMusic(app + "Pelto-Mid");
    }
    core::MainStart();
    window_.setTopMost(false);
    screen_.present();
}

Program::~Program() { exitProgram(); }

// The title picture stays on the window, on top of every other one, while
// the tables and pictures load; the start screen replaces it.
void Program::showTitle(const std::string& programFolder) {
    platform::Surface title = platform::readPng(programFolder + "pelto-pic/Title.png")
                                  .value_or(platform::Surface(platform::Screen::kWidth, platform::Screen::kHeight));
    window_.setTopMost(true);
    window_.present(title);
}

int Program::run() {
    try {
        main_->runStartScreen();
    } catch (const core::ExitRequested&) {
    }
    exitProgram();
    return 0;
}

void Program::exitProgram() {
    if (released_) return;
    released_ = true;
    if (core::state().Settings.FullScreen) platform::RestoreDisplay(window_);
    if (sound_) {
        sound_->ReleaseSound();
        sound_->ReleaseMusic();
    }
}

}  // namespace pelto::app
