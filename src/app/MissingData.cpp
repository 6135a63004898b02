#include "app/MissingData.h"

#include "state/FolderNames.h"

#include <filesystem>

namespace pelto::app {

namespace fs = std::filesystem;

namespace {

bool holds(const std::string& folder, const char* name) {
    std::error_code ec;
    return fs::is_directory(fs::path(folder) / name, ec);
}

// Every folder the data was looked for in, each ending with "/".
std::vector<std::string> searchedFolders(const Folders& folders) {
    if (folders.tools.empty() || folders.tools == folders.data) return {folders.data};
    return {folders.tools, folders.data};
}

struct PlayedWithout {
    const char* folder;
    const char* says;
};

// The folders the game plays on without, and what the scroller says of each.
constexpr PlayedWithout kSilentWithout[] = {
    {state::kSoundFolderName, "効果音と声のフォルダがありません："},
    {state::kMusicFolderName, "音楽のフォルダがありません："},
};

}  // namespace

std::vector<std::string> missingPicturesNotice(const Folders& folders) {
    std::string missing;
    for (const char* name : {state::kPictureFolderName, state::kFacePartFolderName}) {
        if (holds(folders.data, name)) continue;
        if (!missing.empty()) missing += "、";
        missing += name;
    }
    if (missing.empty()) return {};
    std::vector<std::string> lines = {"ゲームの絵がありません（" + missing + "）", "探したフォルダ："};
    for (const std::string& folder : searchedFolders(folders)) lines.push_back(folder);
    lines.push_back("ペルトを入れ直してください。");
    return lines;
}

std::vector<std::string> missingDataNotice(const Folders& folders) {
    std::vector<std::string> lines;
    for (const PlayedWithout& data : kSilentWithout) {
        if (holds(folders.data, data.folder)) continue;
        lines.push_back(data.says);
        lines.push_back(folders.data + data.folder);
    }
    if (!lines.empty()) lines.push_back("音なしで遊べます。");
    if (!holds(folders.program, state::kClassFolderName)) {
        // A player's own folder takes the shipped classes from the data
        // folder at its first start.
        lines.push_back("クラスのフォルダがありません：");
        lines.push_back(folders.program + state::kClassFolderName);
        if (folders.data != folders.program) lines.push_back(folders.data + state::kClassFolderName);
    }
    return lines;
}

}  // namespace pelto::app
