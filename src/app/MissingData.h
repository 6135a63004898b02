#pragma once

#include "app/Folders.h"

#include <string>
#include <vector>

namespace pelto::app {

// The game cannot be shown without its pictures and face parts. When either
// folder is missing from the data folder: the lines of the notice shown
// instead of the game's window, which folders are missing, every folder
// they were looked for in (the program's own, then the installed data
// folder chosen for want of pictures beside the program) and what to do.
// None when both are there.
std::vector<std::string> missingPicturesNotice(const Folders& folders);

// What the start screen's scroller says of the data the game plays on
// without, a text each: the sounds and voices and the music (it is then
// silent), and the class folder (the class list is then empty), each with
// the folder it was looked for as. None when all are there.
std::vector<std::string> missingDataNotice(const Folders& folders);

}  // namespace pelto::app
