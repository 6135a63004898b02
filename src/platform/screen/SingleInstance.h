#pragma once

#include <optional>
#include <string>

namespace pelto::platform {

struct LockAttempt;

// Keeps a second copy of the game from running: the first copy holds an
// exclusive lock on a file in the program folder for as long as it runs; the
// system drops the lock when the process ends in any way, so a crash never
// leaves the game locked out.
class SingleInstance {
public:
    // Takes the lock. When the lock file cannot be opened or locked (a
    // read-only folder, a directory of that name), two copies could write
    // the same files: that is a refusal too, never a game let run unguarded.
    static LockAttempt acquire(const std::string& lockPath);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&& other) noexcept;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

private:
    explicit SingleInstance(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// What taking the lock gave: the lock, or why there is none.
struct LockAttempt {
    std::optional<SingleInstance> lock;
    bool heldElsewhere = false;  // another running copy holds it
    std::string problem;         // the lock file cannot be made or locked: why, naming it
};

}  // namespace pelto::platform
