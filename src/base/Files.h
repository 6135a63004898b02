#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::base {

// The game names its files ignoring letter case, the way its data was made.
// Every lookup here goes through resolveFileName, so a file a player copied
// in as "SE-UNMEI.WAV" is found, read and rewritten under its own name.

// The path itself when it exists; otherwise the entry of its folder whose
// name equals the last part ignoring letter case (the first in byte order
// when several do); otherwise the path unchanged.
std::filesystem::path resolveFileName(const std::filesystem::path& path);

// True when the path names an existing file or folder (see resolveFileName).
bool FileExists(const std::filesystem::path& path);

// The program's folder, from /proc/self/exe, with exactly one trailing "/".
// Falls back to the working folder when the program cannot be found.
std::string AppFolder();

// Names of the regular files in `folder` matching `pattern` ("*.ini"; letter
// case ignored), hidden files (".name") left out, in ascending order of the
// names with letter case ignored (ties by exact bytes). A missing folder
// gives an empty list.
std::vector<std::string> listFiles(const std::filesystem::path& folder, std::string_view pattern);

// The whole file, or nothing when it is missing or cannot be read; a file that
// exists but cannot be read is reported on standard error.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Replaces the file's content so that a crash at any moment leaves either the
// old or the new content: the bytes go to a temporary file in the same folder,
// are flushed to disk and then renamed over the file (a link is followed and
// its target replaced; the file keeps its permissions). On failure the
// temporary file is removed, the old file is left as it was, one line naming
// the file and the reason goes to standard error, and the result is false.
// A successful save also removes what earlier saves of the same file left
// behind when their program was killed in the middle.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pelto::base
