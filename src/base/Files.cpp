#include "base/Files.h"

#include "base/Report.h"
#include "base/Text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace pelto::base {
namespace {

namespace fs = std::filesystem;

void logFailure(std::string_view what, const fs::path& path, std::string_view reason) {
    report("cannot " + std::string(what) + " " + path.string() + ": " + std::string(reason));
}

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// "a FIFO", for the line that refuses a file that is no regular file.
std::string fileKindText(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    return "of another kind";
}

// A size as people read it, rounded up so that a file over a limit never
// shows as the limit itself: "700 bytes", "513 KB", "52 MB".
std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kKb = 1024;
    constexpr std::uintmax_t kMb = kKb * kKb;
    if (bytes < kKb) return std::to_string(bytes) + " bytes";
    if (bytes < kMb) return std::to_string((bytes + kKb - 1) / kKb) + " KB";
    return std::to_string((bytes + kMb - 1) / kMb) + " MB";
}

// Calls `visit` for each entry of the folder; an unreadable folder has none.
template <typename Visit>
void forEachEntry(const fs::path& folder, Visit visit) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) visit(*it);
}

// Keeps the folder's record of a rename on disk too; a failure here cannot
// undo the rename and is not worth reporting.
void syncFolder(const fs::path& folder) {
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The hidden name a save of `path` writes to first: ".NAME.tmpPID-SERIAL".
std::string temporaryPrefix(const fs::path& path) {
    return std::string(".").append(path.filename().string()).append(".tmp");
}

// Removes the temporary files that saves of `path` left behind when their
// program was killed mid-write (a crash, a power cut). Only those whose
// program is gone: a running one may still be writing.
void removeLeftoverTemporaries(const fs::path& path) {
    const std::string prefix = temporaryPrefix(path);
    std::vector<fs::path> leftovers;
    forEachEntry(path.parent_path(), [&](const fs::directory_entry& entry) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) return;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (error != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-') return;
        if (kill(pid, 0) == 0 || errno != ESRCH) return;
        leftovers.push_back(entry.path());
    });
    std::error_code ignored;
    for (const fs::path& leftover : leftovers) fs::remove(leftover, ignored);
}

}  // namespace

fs::path resolveFileName(const fs::path& path) {
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec) || !path.has_filename()) return path;
    std::string wanted = foldCase(path.filename().string());
    std::optional<std::string> found;
    forEachEntry(path.parent_path(), [&](const fs::directory_entry& entry) {
        std::string name = entry.path().filename().string();
        if (foldCase(name) == wanted && (!found || name < *found)) found = std::move(name);
    });
    return found ? path.parent_path() / *found : path;
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(resolveFileName(path), ec);
}

bool RegularFileExists(const fs::path& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(resolveFileName(path), ec);
}

std::string AppFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::string folder = ec ? fs::current_path(ec).string() : exe.parent_path().string();
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::vector<std::string> listFiles(const fs::path& folder, std::string_view pattern) {
    std::vector<std::pair<std::string, std::string>> files;  // folded name, name
    forEachEntry(folder, [&](const fs::directory_entry& entry) {
        std::string name = entry.path().filename().string();
        std::error_code ec;
        if (name.starts_with('.') || !entry.is_regular_file(ec) || !matchesPattern(name, pattern)) return;
        files.emplace_back(foldCase(name), std::move(name));
    });
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    names.reserve(files.size());
    for (auto& file : files) names.push_back(std::move(file.second));
    return names;
}

FileRead readFile(const fs::path& path, const ReadLimit& limit) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting
    // for a writer that never comes.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        logFailure("read", path, errnoText(errno));
        return {std::nullopt, Unread::Failed};
    }
    auto leaveUnread = [&](Unread why, const std::string& reason) {
        close(fd);
        report(path.string() + ": " + reason + "; left unread");
        return FileRead{std::nullopt, why};
    };
    struct stat info {};
    if (fstat(fd, &info) != 0) return leaveUnread(Unread::Failed, errnoText(errno));
    if (!S_ISREG(info.st_mode)) {
        return leaveUnread(Unread::NotRegularFile, "not a regular file (" + fileKindText(info.st_mode) + ")");
    }
    const std::string tooLarge = "more than the " + sizeText(limit.bytes) + " " + std::string(limit.what) + " can be";
    if (static_cast<std::uintmax_t>(info.st_size) > limit.bytes) {
        return leaveUnread(Unread::TooLarge, sizeText(static_cast<std::uintmax_t>(info.st_size)) + ", " + tooLarge);
    }
    // The size told is only a hint: a file like those in /proc tells 0 and
    // gives more, so reading itself stops one byte past the limit.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        std::size_t wanted = std::min(sizeof buffer, limit.bytes + 1 - bytes.size());
        ssize_t count = read(fd, buffer, wanted);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
            if (bytes.size() > limit.bytes) return leaveUnread(Unread::TooLarge, tooLarge);
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            return leaveUnread(Unread::Failed, errnoText(errno));
        }
    }
    close(fd);
    return {std::move(bytes), std::nullopt};
}

std::optional<std::string> readFileBytes(const fs::path& path, const ReadLimit& limit) {
    return readFile(path, limit).bytes;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename()) {
        logFailure("write", path, "not a file name");
        return false;
    }

    // The temporary name starts with a dot and does not end in the file's own
    // extension, so no file list ever shows it.
    static std::atomic<unsigned> serial{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        std::string serialText = std::to_string(getpid()) + "-" + std::to_string(++serial);
        temp = path.parent_path() / (temporaryPrefix(path) + serialText);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        logFailure("write", path, errnoText(errno));
        return false;
    }
    auto fail = [&](int error) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        logFailure("write", path, errnoText(error));
        return false;
    };

    // The rename below replaces a link itself, never what it points to, so
    // only a regular file's permissions are the old file's to keep.
    struct stat old {};
    if (lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && fchmod(fd, old.st_mode & 07777) != 0) {
        return fail(errno);
    }
    for (std::size_t written = 0; written < bytes.size();) {
        ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR) return fail(errno);
        if (count > 0) written += static_cast<std::size_t>(count);
    }
    if (fsync(fd) != 0) return fail(errno);
    int closed = close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    syncFolder(path.parent_path());
    removeLeftoverTemporaries(path);
    return true;
}

}  // namespace pelto::base
