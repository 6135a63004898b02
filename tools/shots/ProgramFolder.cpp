/*
 * Builds a throwaway folder in the system's temporary directory from links to and copies of the
 * build's data, and deletes it in the destructor. The sources are checked before anything is
 * created, so a missing one throws without leaving a folder behind.
 */
#include "ProgramFolder.h"

#include "state/FolderNames.h"

#include <cstdlib>
#include <stdexcept>

namespace pelto::shots {

namespace fs = std::filesystem;

namespace {

// Read only by the game: linked, not copied.
constexpr const char* kLinkedFolders[] = {state::kPictureFolderName, state::kFacePartFolderName,
                                          state::kSoundFolderName, state::kMusicFolderName};

}  // namespace

ProgramFolder::ProgramFolder(const fs::path& buildFolder) {
    // A symbolic link with a relative target is resolved from the link's own folder, so the
    // targets must be absolute.
    const fs::path build = fs::absolute(buildFolder);
    for (const char* name : kLinkedFolders) {
        if (!fs::is_directory(build / name)) {
            throw std::runtime_error((build / name).string() + " is missing: build the game's data first");
        }
    }
    if (!fs::is_directory(build / state::kClassFolderName)) {
        throw std::runtime_error((build / state::kClassFolderName).string() +
                                 " is missing: build the target pelto-classes");
    }

    std::string name = (fs::temp_directory_path() / "pelto-run-XXXXXX").string();
    // mkdtemp replaces the X's in place; name is a real path only after it succeeds.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create a program folder in " + name);
    path_ = name;
    for (const char* linked : kLinkedFolders) fs::create_directory_symlink(build / linked, path_ / linked);
    // The editor writes class files: a run gets copies.
    fs::copy(build / state::kClassFolderName, path_ / state::kClassFolderName, fs::copy_options::recursive);
    fs::create_directory(path_ / state::kLogFolderName);
}

ProgramFolder::~ProgramFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);  // symbolic links go, their targets stay
}

}  // namespace pelto::shots
