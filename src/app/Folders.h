#pragma once

#include <string>
#include <vector>

namespace pelto::app {

// Where the game keeps its files. Run from the build tree (or any folder it
// may write to that holds its data) everything lies beside the program. An
// installed copy cannot write beside itself: the player's own files go to a
// per-user program folder while the pictures, sounds and music are read
// from the installed data folder.
struct Folders {
    // AppPath: settings, classes, play history, the lock file. Ends with "/".
    std::string program;
    // Pictures, face parts, sounds, music and the shipped classes. Ends with "/".
    std::string data;
    // The program's own folder, where its helper pelto-sim lies (the class
    // editor's estimate runs it): beside the program in the build tree and
    // installed alike. Ends with "/".
    std::string tools;
    // The program's own folder when it holds the data but cannot be written
    // (a read-only medium, a folder of another user): the player's files are
    // then kept in the per-user program folder, and the start screen says
    // so. "" otherwise. Ends with "/".
    std::string unwritable;
};

// What the choice depends on, gathered in one place so a test can set it.
struct FolderSources {
    std::string binaryFolder;   // the program's own folder
    std::string installedData;  // the data folder an installed copy reads
    std::string xdgDataHome;    // $XDG_DATA_HOME, "" when unset
    std::string home;           // $HOME, "" when unset
    bool binaryFolderWritable = true;
};

// The sources of this running program: its folder, the data folder of an
// installed copy (found from the binary's place in the installed tree), and
// the environment.
FolderSources sourcesOfThisProgram();

// The layout: everything in the binary's folder when that folder holds the
// pictures ("pelto-pic") and may be written; otherwise the per-user folder
// "$XDG_DATA_HOME/pelto" (by default "~/.local/share/pelto") with the data
// read beside the binary when it is there (the binary's folder is then
// `unwritable`), else from the installed folder. Throws std::runtime_error
// when no per-user folder can be named.
Folders chooseFolders(const FolderSources& from);

// Gets a per-user program folder ready: the folder and its play-history
// folder created, and on the first start a copy of the shipped classes (so
// the editable ones can be edited; later starts never overwrite them). When
// the game's own folder is unwritable, the first start also copies what the
// player kept there: the settings, the suspended game and the play history,
// so the game left off is offered and the recorded games show. Nothing
// happens when program and data are one folder. Throws std::runtime_error
// naming the folder and the reason when it cannot.
void prepareProgramFolder(const Folders& folders);

// What the start screen's scroller says of an unwritable game folder, a
// text each: which folder, where the games are kept instead, and what to do
// to play in it. None when the game keeps its files in its own folder.
std::vector<std::string> unwritableFolderNotice(const Folders& folders);

}  // namespace pelto::app
