#pragma once

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace pelto::testing {

// A FIFO that cannot hang a test: should the code under test wait on it
// (opening a FIFO for reading waits for a writer), the guard opens it for
// writing after a few seconds and closes it again, so the wait ends with an
// empty read and the test fails on what it checks instead of never ending.
class GuardedFifo {
public:
    explicit GuardedFifo(std::filesystem::path path) : path_(std::move(path)) {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        guard_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            while (!cv_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; })) {
                int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) close(fd);
            }
        });
    }
    ~GuardedFifo() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_one();
        guard_.join();
    }
    GuardedFifo(const GuardedFifo&) = delete;
    GuardedFifo& operator=(const GuardedFifo&) = delete;

    bool made() const { return made_; }

private:
    std::filesystem::path path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread guard_;
};

// The ways a player's file can be hostile that every reader of such a file
// must refuse, each made at `path`: a FIFO (guarded, see GuardedFifo) and a
// regular file larger than `limitBytes`, made sparse so it costs no disk.
// Calls `check` once for each, the hostile file in place, and then checks
// that the file is still what it was (nothing wrote over it or moved it
// aside); the file is removed afterwards.
inline void forEachHostileFile(const std::filesystem::path& path, std::size_t limitBytes,
                               const std::function<void(const char* what)>& check) {
    namespace fs = std::filesystem;
    {
        GuardedFifo fifo(path);
        ASSERT_TRUE(fifo.made()) << path;
        SCOPED_TRACE("a FIFO");
        check("a FIFO");
        EXPECT_TRUE(fs::is_fifo(path)) << path << " is no longer the FIFO it was";
        fs::remove(path);
    }
    {
        SCOPED_TRACE("a file over the limit");
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << path;
        const auto size = static_cast<std::uintmax_t>(limitBytes) + 1;
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0) << path;
        close(fd);
        check("a file over the limit");
        std::error_code ec;
        EXPECT_EQ(fs::file_size(path, ec), size) << path << " is no longer the file it was";
        fs::remove(path);
    }
}

}  // namespace pelto::testing
