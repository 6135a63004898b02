/*
 * Holds a non-blocking exclusive flock for an object's lifetime: acquire passes the locked
 * descriptor to a SingleInstance, which closes it when destroyed.
 */
#include "platform/screen/SingleInstance.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace pelto::platform {

LockAttempt SingleInstance::acquire(const std::string& lockPath) {
    LockAttempt attempt;
    // O_CLOEXEC keeps the descriptor out of programs the process starts; an inherited copy would
    // keep the lock alive.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        attempt.problem = lockPath + ": cannot be opened to keep a second copy out: " + std::strerror(errno);
        return attempt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            attempt.heldElsewhere = true;
        } else {
            attempt.problem = lockPath + ": cannot be locked: " + std::strerror(error);
        }
        return attempt;
    }
    attempt.lock = SingleInstance(fd);
    return attempt;
}

// -1 means nothing is owned, so the moved-from object does not close the descriptor and drop the
// lock.
SingleInstance::SingleInstance(SingleInstance&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace pelto::platform
