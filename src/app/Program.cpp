/*
 * Brings the game up behind a title picture, runs the start screen and takes everything down
 * again. The constructor depends on its order: paths, title, pictures, main window, settings,
 * sound, start screen, then one frame that replaces the title. From then until the exit, the
 * platform's hooks call back into this object. Both run() and the destructor end in exitProgram(),
 * which detaches those hooks.
 */
#include "app/Program.h"

#include "app/MissingData.h"
#include "state/Exit.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/GameView.h"
#include "days/StartUp.h"
#include "lessons/Reactions.h"
#include "platform/screen/Display.h"
#include "platform/pixels/Png.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "view/FaceDraw.h"
#include "widgets/Tooltip.h"

namespace pelto::app {

Program::Program(platform::Window& window, platform::InputSource& input, platform::Sound* sound,
                 const std::string& programFolder)
    : Program(window, input, sound, Folders{programFolder, programFolder, programFolder, ""}) {}

Program::Program(platform::Window& window, platform::InputSource& input, platform::Sound* sound,
                 const Folders& folders)
    : window_(window), sound_(sound), screen_(window, input) {
    platform::seedRandomFromClock();
    days::BuildPaths(folders.program);
    std::string data = folders.data;
    if (!data.ends_with('/')) data += '/';
    showTitle(data);

    lessons::BuildExpressionTable();
    pictures_.load(data + state::kPictureFolderName);
    pictures_.faces().load(data + state::kFacePartFolderName);

    screen_.setTooltipRenderer(widgets::renderTooltip);
    // These hooks keep `this` and a reference to `input`, so `input` must outlive them and
    // exitProgram() has to clear them before the members are destroyed.
    platform::setHurryQuery([&input] { return input.hurryHeld(); });
    platform::setQuitQuery([this] { return screen_.quitWaiting(); });
    platform::setWaitListener([this](std::int64_t untilTick) { screen_.showBefore(untilTick); });
    main_ = std::make_unique<view::MainWindow>(screen_, pictures_, sound_);
    tools_ = folders.tools;
    // An empty folder stays empty: with a slash added, classEditor() would build "/pelto-sim", a
    // path in the root folder, instead of plain "pelto-sim".
    if (!tools_.empty() && !tools_.ends_with('/')) tools_ += '/';
    // The two queries test editor_ first, so asking about the editor does not create it; the
    // opening callback does, through classEditor().
    main_->attachEditor([this](const std::string& classFile) { return classEditor().open(classFile); },
                        [this] { return editor_ && editor_->visible(); },
                        [this] { return editor_ && editor_->escapePressed(); });
    installed_ = std::make_unique<state::ViewOverride>(*main_);
    // Must come before the sound block, which takes its levels from these settings.
    days::ReadOrWriteSettings();
    screen_.pump();

    if (sound_) {
        sound_->InitSound(data + state::kSoundFolderName, 30);
        sound_->SetLevels(state::state().Settings.Levels);
        sound_->InitMusic(data + state::kMusicFolderName);
    }
    days::MainStart();
    for (const std::string& line : unwritableFolderNotice(folders)) state::view().WriteMessageLines(line);
    for (const std::string& line : missingDataNotice(folders)) state::view().WriteMessageLines(line);
    // Undoes the two holds showTitle() placed on the window and the screen.
    window_.setTopMost(false);
    screen_.holdFrames(false);
    screen_.present();
}

Program::~Program() { exitProgram(); }

// Made when first opened: its panels' pictures (megabytes) are not held
// by a player who never edits a class.
editor::ClassEditor& Program::classEditor() {
    if (editor_) return *editor_;
    editor_ = std::make_unique<editor::ClassEditor>(main_->context());
    editor_->setSimulator(tools_ + "pelto-sim");
    // The editor lies over every part of the classroom.
    screen_.root().addChild(*editor_);
    editor_->Closed = [this] { main_->editorClosed(); };
    return *editor_;
}

// The title picture stays on the window, on top of every other one, while
// the tables and pictures load and the start screen is built; the finished
// start screen replaces it in one present.
void Program::showTitle(const std::string& dataFolder) {
    // When the title cannot be read, a plain surface of the screen's size takes its place and the
    // start goes on.
    platform::Surface title = platform::readPng(dataFolder + state::kPictureFolderName + "/Title.png")
                                  .value_or(platform::Surface(platform::Screen::kWidth, platform::Screen::kHeight));
    window_.setTopMost(true);
    window_.present(title);
    screen_.holdFrames(true);
}

int Program::run() {
    // ExitRequested counts as a normal end with code 0. Other exceptions pass to the caller, and
    // the destructor then does the exit.
    try {
        days::OfferSuspendedGame();
        main_->runStartScreen();
    } catch (const state::ExitRequested&) {
    }
    exitProgram();
    return 0;
}

void Program::exitProgram() {
    // After run() the destructor comes here again; the flag turns that second call into a no-op.
    if (released_) return;
    released_ = true;
    platform::setHurryQuery({});
    platform::setQuitQuery({});
    platform::setWaitListener({});
    if (state::state().Settings.FullScreen) platform::RestoreDisplay(window_);
    if (sound_) {
        sound_->ReleaseSound();
        sound_->ReleaseMusic();
    }
}

}  // namespace pelto::app
