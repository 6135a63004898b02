#pragma once

#include <cstddef>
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
// True when it names a regular file, or a link to one: what may be opened
// without a bounded read (a FIFO would block the opening for ever).
bool RegularFileExists(const std::filesystem::path& path);

// The program's folder, from /proc/self/exe, with exactly one trailing "/".
// Falls back to the working folder when the program cannot be found.
std::string AppFolder();

// Names of the regular files in `folder` matching `pattern` ("*.ini"; letter
// case ignored), hidden files (".name") left out, in ascending order of the
// names with letter case ignored (ties by exact bytes). A missing folder
// gives an empty list.
std::vector<std::string> listFiles(const std::filesystem::path& folder, std::string_view pattern);

// The most of one kind of file the program reads, and what such a file is
// called in the line that refuses a larger one (FileLimits.h has the kinds).
struct ReadLimit {
    std::size_t bytes;
    std::string_view what;  // "a save", as in "more than the 512 KB a save can be"
};

// Why a file that exists was left unread.
enum class Unread { NotRegularFile, TooLarge, Failed };

struct FileRead {
    std::optional<std::string> bytes;  // nothing when missing or left unread
    std::optional<Unread> unread;      // set when the file exists but was left unread
};

// The whole file. A player can put anything in the game's folders, so only a
// regular file is read (a link counts as what it points to): a FIFO, a device,
// a socket or a folder is left unread without waiting on it, and so is a file
// over the limit, however its size is told. A missing file is an ordinary
// answer; every other file left unread gets one line on standard error that
// names it and says why.
FileRead readFile(const std::filesystem::path& path, const ReadLimit& limit);

// Only the bytes of readFile.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, const ReadLimit& limit);

// Replaces the file's content so that a crash at any moment leaves either the
// old or the new content: the bytes go to a temporary file in the same folder,
// are flushed to disk and then renamed over the file. A link in its place is
// replaced by a regular file, and what it pointed to stays as it was: the
// game's files are its own, wherever a player links them to. A regular file
// keeps its permissions. On failure the
// temporary file is removed, the old file is left as it was, one line naming
// the file and the reason goes to standard error, and the result is false.
// A successful save also removes what earlier saves of the same file left
// behind when their program was killed in the middle.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace pelto::base
