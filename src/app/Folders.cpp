#include "app/Folders.h"

#include "base/FileLimits.h"
#include "base/Files.h"
#include "state/FolderNames.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unistd.h>

// Where an installed copy's data lies seen from its binary ("../share/games/
// pelto" from "/usr/games"), so the installed tree may sit under any prefix.
#ifndef PELTO_DATA_FROM_BINARY
#define PELTO_DATA_FROM_BINARY "../share/games/pelto"
#endif

namespace pelto::app {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool holdsData(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(fs::path(folder) / state::kPictureFolderName, ec);
}

// The per-user folder after the XDG base directory rules: a relative
// $XDG_DATA_HOME counts as unset.
std::string perUserFolder(const FolderSources& from) {
    if (!from.xdgDataHome.empty() && fs::path(from.xdgDataHome).is_absolute()) {
        return withSlash((fs::path(from.xdgDataHome) / "pelto").string());
    }
    if (from.home.empty()) {
        throw std::runtime_error("no folder for the player's files: neither XDG_DATA_HOME nor HOME is set");
    }
    return withSlash((fs::path(from.home) / ".local" / "share" / "pelto").string());
}

[[noreturn]] void cannot(const std::string& what, const fs::path& path, const std::error_code& ec) {
    throw std::runtime_error("cannot " + what + " " + path.string() + ": " + ec.message());
}

// One of the player's files, copied through the bounded reader (a FIFO or a
// file over its limit is left where it is, with the line that says why).
void copyPlayersFile(const fs::path& from, const fs::path& to, const base::ReadLimit& limit) {
    std::optional<std::string> bytes = base::readFileBytes(from, limit);
    if (bytes && !base::writeFileAtomically(to, *bytes)) {
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string());
    }
}

// What the player kept in the game's own folder before it became read-only.
// The history's files are copied under the larger of their limits: they are
// only copied here, not read.
void copyPlayersFiles(const fs::path& from, const fs::path& to) {
    copyPlayersFile(from / state::kSettingsFileName, to / state::kSettingsFileName, base::kSettingsLimit);
    copyPlayersFile(from / state::kSaveFileName, to / state::kSaveFileName, base::kSaveLimit);
    const fs::path history = from / state::kLogFolderName;
    for (const std::string& name : base::listFiles(history, "*.ini")) {
        copyPlayersFile(history / name, to / state::kLogFolderName / name, base::kLogDataLimit);
    }
}

}  // namespace

FolderSources sourcesOfThisProgram() {
    const std::string binary = base::AppFolder();
    const std::string installed = (fs::path(binary) / PELTO_DATA_FROM_BINARY).lexically_normal().string();
    return {binary, installed, environment("XDG_DATA_HOME"), environment("HOME"), access(binary.c_str(), W_OK) == 0};
}

Folders chooseFolders(const FolderSources& from) {
    const std::string binary = withSlash(from.binaryFolder);
    if (!holdsData(binary)) return {perUserFolder(from), withSlash(from.installedData), binary, ""};
    if (from.binaryFolderWritable) return {binary, binary, binary, ""};
    return {perUserFolder(from), binary, binary, binary};
}

void prepareProgramFolder(const Folders& folders) {
    if (folders.program == folders.data) return;
    const fs::path program(folders.program);
    std::error_code ec;
    fs::create_directories(program / state::kLogFolderName, ec);
    if (ec) cannot("create the folder", program / state::kLogFolderName, ec);
    if (fs::exists(program / state::kClassFolderName, ec)) return;
    if (!folders.unwritable.empty()) copyPlayersFiles(folders.unwritable, program);

    // Copied into a folder of its own first and renamed when complete, so an
    // interrupted first start copies again instead of leaving half the classes.
    const fs::path shipped = fs::path(folders.data) / state::kClassFolderName;
    // Without the installed data there is nothing to copy yet; a later start
    // with the data in place copies it then.
    if (!fs::is_directory(shipped, ec)) return;
    const fs::path partial = program / (std::string(state::kClassFolderName) + ".new");
    fs::remove_all(partial, ec);
    fs::create_directory(partial, ec);
    if (ec) cannot("create the folder", partial, ec);
    for (const std::string& name : base::listFiles(shipped, "*.ini")) {
        fs::copy_file(shipped / name, partial / name, ec);
        if (ec) cannot("copy the class", shipped / name, ec);
    }
    fs::rename(partial, program / state::kClassFolderName, ec);
    if (ec) cannot("create the folder", program / state::kClassFolderName, ec);
}

std::vector<std::string> unwritableFolderNotice(const Folders& folders) {
    if (folders.unwritable.empty()) return {};
    // The scroller shows six lines of 19 full-width characters: each folder
    // stands on a line of its own, after the words that say what it is.
    return {"ゲームのフォルダに書き込めません：", folders.unwritable, "ゲームと履歴はこちらに残します：", folders.program,
            "元のフォルダで遊ぶには、書き込めるようにしてください。"};
}

}  // namespace pelto::app
