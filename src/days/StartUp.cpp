#include "days/StartUp.h"

#include "state/ClassList.h"
#include "days/DayCycle.h"
#include "state/Exit.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "state/SuspendFile.h"
#include "state/GameView.h"
#include "base/Files.h"

namespace pelto::days {
namespace {

// Reads the selected class: into the game state for starting it, or only
// to see that it can be read for the editor, which reads its own copy. A
// class that cannot be played is refused with the reason on the scroller,
// and the start screen stays as it is; with no class in the list at all the
// principal asks for one.
bool readSelectedClass(std::string& path, bool forTheGame) {
    const state::ClassListEntry* entry = state::SelectedClass();
    if (!entry) {
        state::view().WriteMessageScroll("塾長「クラスを選んでくれんかね」");
        return false;
    }
    path = (state::classFolder() / entry->file).string();
    if (!base::FileExists(path)) return false;
    state::ClassLoadResult read = forTheGame ? state::GetClassData(path, "") : state::ReadClassFile(path, "").result;
    if (!read.ok) {
        state::view().WriteMessageScroll(read.message());
        return false;
    }
    return true;
}

}  // namespace

void BuildPaths(const std::string& programFolder) {
    state::GameState& g = state::state();
    g.AppPath = programFolder;
    if (!g.AppPath.ends_with('/')) g.AppPath += '/';
    g.SettingsFile = g.AppPath + state::kSettingsFileName;
    g.LogPath = g.AppPath + state::kLogFolderName + "/";
}

void ReadOrWriteSettings() {
    if (base::FileExists(state::state().SettingsFile)) {
        state::ReadSettings([] { state::state().Settings.FullScreen = state::view().ToggleDisplay(); });
    } else {
        state::WriteDefaultSettings();
    }
}

void MainStart() {
    state::GameState& g = state::state();
    g.Class.KochoMood = 50;
    state::clearStudents();
    for (int i = 0; i < state::kStudentCount; ++i) state::view().WriteStudent(i, "");
    g.KochoPresent = true;
    state::view().WriteScore();

    state::LoadClass();
    state::view().WriteKochoMessage("君は、どのクラスを教えたいかね?", true);
    state::view().ShowStartScreen();
}

void MainMenu(int index) {
    std::string path;
    switch (index) {
    case kStartGame:
        if (!readSelectedClass(path, true)) return;
        state::state().ClassFile = state::SelectedClass()->file;
        state::state().ClassDigest = state::classFileDigest(path);
        state::view().HideClassList();
        Main00StartUp();
        return;
    case kEditClass:
        if (!state::SelectedClassEditable() || !readSelectedClass(path, false)) return;
        state::view().OpenEditor(path);
        return;
    case kShowHistory:
        state::view().ShowHistory();
        return;
    case kToggleScreen:
        state::state().Settings.FullScreen = state::view().ToggleDisplay();
        state::SaveSettings();
        return;
    case kSettings:
        state::view().ShowSettings();
        return;
    case kGuide:
        state::view().ShowGuide();
        return;
    case kQuit:
        ExitProgram();
    default:
        return;
    }
}

void EndAndRestart() {
    state::view().ShowActivityBar(false);
    MainStart();
}

void ExitProgram() { throw state::ExitRequested(); }

}  // namespace pelto::days
