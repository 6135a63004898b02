#pragma once

#include "state/FolderNames.h"

#include <filesystem>
#include <string>

namespace pelto::shots {

// A program folder of its own for one run of the game: the build's
// generated pictures, face parts, sounds and music linked in, a copy of the
// shipped classes, an empty play history and no settings file, so a run
// never touches the player's files and always starts like a first start.
// Removed with everything in it when the object goes.
class ProgramFolder {
public:
    // buildFolder holds the generated data (pelto-pic, pelto-bmp,
    // Pelto-Wav, Pelto-Mid, Pelto-Dat). Throws std::runtime_error naming what
    // is missing.
    explicit ProgramFolder(const std::filesystem::path& buildFolder);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the program takes it, ending with "/".
    std::string programFolder() const { return path_.string() + "/"; }
    std::filesystem::path logList() const { return path_ / state::kLogFolderName / "LogList.ini"; }

private:
    std::filesystem::path path_;
};

}  // namespace pelto::shots
