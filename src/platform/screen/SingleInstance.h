#pragma once

#include <optional>
#include <string>

namespace pelto::platform {

// Keeps a second copy of the game from running: the first copy holds an
// exclusive lock on a file in the program folder for as long as it runs; the
// system drops the lock when the process ends in any way, so a crash never
// leaves the game locked out.
class SingleInstance {
public:
    // The lock, or nothing when another running copy holds it. When the lock
    // file cannot even be created (a read-only folder) nothing can be
    // detected and the game is let run.
    static std::optional<SingleInstance> acquire(const std::string& lockPath);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&& other) noexcept;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

private:
    explicit SingleInstance(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace pelto::platform
