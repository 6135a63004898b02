#include "days/StartUp.h"

#include "state/ClassList.h"
#include "days/DayCycle.h"
#include "state/Exit.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "state/SuspendFile.h"
#include "state/GameView.h"
#include "base/Files.h"

namespace pelto::core {
namespace {

// Reads the selected class into the game state for starting or editing it.
// A class that cannot be played is refused with the reason on the scroller,
// and the start screen stays as it is; with no class in the list at all the
// principal asks for one.
bool loadSelectedClass(std::string& path) {
    const ClassListEntry* entry = SelectedClass();
    if (!entry) {
        view().WriteMessageScroll("塾長「クラスを選んでくれんかね」");
        return false;
    }
    path = (core::classFolder() / entry->file).string();
    if (!platform::FileExists(path)) return false;
    core::ClassLoadResult read = core::GetClassData(path, "");
    if (!read.ok) {
        view().WriteMessageScroll(read.message());
        return false;
    }
    return true;
}

}  // namespace

void BuildPaths(const std::string& programFolder) {
    GameState& g = state();
    g.AppPath = programFolder;
    if (!g.AppPath.ends_with('/')) g.AppPath += '/';
    g.SettingsFile = g.AppPath + "Pelto.ini";
    g.LogPath = g.AppPath + "Pelto-Log/";
}

void ReadOrWriteSettings() {
    if (platform::FileExists(state().SettingsFile)) {
        ReadSettings([] { state().Settings.FullScreen = view().ToggleDisplay(); });
    } else {
        WriteDefaultSettings();
    }
}

void MainStart() {
    GameState& g = state();
    g.Class.KochoMood = 50;
    clearStudents();
    for (int i = 0; i < kStudentCount; ++i) view().WriteStudent(i, "");
    g.KochoPresent = true;
    view().WriteScore();

    // Reading the list loads every class in turn, the principal's mood
    // included, so the mood is set again afterwards.
    std::vector<std::string> rows;
    for (const ClassListEntry& entry : LoadClass()) rows.push_back(entry.row);
    g.Class.KochoMood = 50;
    view().WriteKochoMessage("君は、どのクラスを教えたいかね?", true);
    view().ShowStartScreen(rows);
}

void MainMenu(int index) {
    std::string path;
    switch (index) {
    case kStartGame:
        if (!loadSelectedClass(path)) return;
        state().ClassFile = SelectedClass()->file;
        state().ClassDigest = classFileDigest(path);
        view().HideClassList();
        Main00StartUp();
        return;
    case kEditClass:
        if (!SelectedClassEditable() || !loadSelectedClass(path)) return;
        view().OpenEditor(path);
        return;
    case kShowHistory:
        view().ShowHistory();
        return;
    case kToggleScreen:
        state().Settings.FullScreen = view().ToggleDisplay();
        SaveSettings();
        return;
    case kQuit:
        ExitProgram();
    default:
        return;
    }
}

void EndAndRestart() {
    view().ShowActivityBar(false);
    MainStart();
}

void ExitProgram() { throw ExitRequested(); }

}  // namespace pelto::core
