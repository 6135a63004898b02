#include "base/Files.h"

#include "base/Report.h"
#include "base/Text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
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

std::optional<std::string> readFileBytes(const fs::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer; anything else is worth a line.
        if (errno != ENOENT && errno != ENOTDIR) logFailure("read", path, errnoText(errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            logFailure("read", path, errnoText(errno));
            close(fd);
            return std::nullopt;
        }
    }
    close(fd);
    return bytes;
}

bool writeFileAtomically(const fs::path& requested, std::string_view bytes) {
    std::error_code ec;
    fs::path path = requested;
    if (fs::is_symlink(path, ec)) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec) path = target;
    }
    if (!path.has_filename()) {
        logFailure("write", requested, "not a file name");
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
        logFailure("write", requested, errnoText(errno));
        return false;
    }
    auto fail = [&](int error) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        logFailure("write", requested, errnoText(error));
        return false;
    };

    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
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
