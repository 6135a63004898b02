#pragma once

#include <string>

namespace pelto::days {

// The program's folders: AppPath (the program folder, always ending with
// "/"), SettingsFile (AppPath + "Pelto.ini") and LogPath (AppPath +
// "Pelto-Log/", the play history). The class folder is AppPath + "Pelto-Dat"
// (state::classFolder).
void BuildPaths(const std::string& programFolder);

// The settings at program start, once the game view is up: read when the
// file exists (switching the screen when it asks for 800x600), else the
// defaults written.
void ReadOrWriteSettings();

// The start screen: the principal asks which class to teach, the class list
// is read from the class folder and shown with the start menu. It does not
// wait; the start menu's buttons and the class list's context menu call
// MainMenu.
void MainStart();

// The start menu's commands, in the menu's order.
enum StartCommand : int {
    kStartGame = 0,      // "開　　始"
    kEditClass = 1,      // "編　　集"
    kShowHistory = 2,    // "履　　歴"
    kToggleScreen = 3,   // "画　　面"
    kQuit = 4,           // "終　　了"
    kSettings = 5,       // "設　　定"
    kGuide = 6,          // "遊 び 方"
};

// Runs one start-menu command on the class selected in the class list
// (SelectClassRow). Starting a game runs the whole game before returning.
void MainMenu(int index);

// Back to the start screen after a game that ended or was given up.
void EndAndRestart();

// The one way out of the program. It throws ExitRequested (state/Exit.h)
// from wherever the player asked to quit; the program's top level catches
// it, restores the display mode, releases sound and music and ends.
[[noreturn]] void ExitProgram();

}  // namespace pelto::days
