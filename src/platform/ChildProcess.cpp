/*
 * Runs a program with its output on a non-blocking pipe and cuts what arrives into lines.
 * readAvailable gathers bytes in pending_ and moves whole lines to ready_, which lines() hands
 * out. The end of the output closes the pipe, and finished() takes that as its cue to collect the
 * exit status. stop() kills, reaps and resets, and both start() and the destructor go through it.
 */
#include "platform/ChildProcess.h"

#include <cerrno>
#include <string_view>
#include <utility>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pelto::platform {

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& variables) {
    stop();
    int ends[2];
    // Close-on-exec keeps the pipe's own descriptors out of the new program; the copies dup2 makes
    // lack the flag and survive as its output and error.
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& v : variables) envp.push_back(const_cast<char*>(v.c_str()));
    for (char** e = environ; *e; ++e) {
        std::string_view inherited(*e);
        bool replaced = false;
        for (const std::string& v : variables) {
            std::size_t name = v.find('=');
            // The comparison includes the '=', so a variable "PATH=x" replaces PATH but not
            // PATHEXT.
            if (inherited.substr(0, name + 1) == std::string_view(v).substr(0, name + 1)) replaced = true;
        }
        if (!replaced) envp.push_back(*e);
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    // The program is taken as a path, without a search through PATH. The result is an error
    // number, 0 on success.
    int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // The parent's write end had to be closed first: while it stayed open, read would never report
    // the end of the output.
    if (failed != 0) {
        ::close(ends[0]);
        return false;
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    pid_ = pid;
    pipe_ = ends[0];
    pending_.clear();
    ready_.clear();
    exitCode_ = -1;
    ended_ = false;
    return true;
}

void ChildProcess::readAvailable(bool wait) {
    while (pipe_ >= 0) {
        // Blocks only while no whole line is ready; after that the loop just drains what has
        // already arrived.
        if (wait && ready_.empty()) {
            pollfd p{pipe_, POLLIN, 0};
            ::poll(&p, 1, -1);
        }
        char buffer[4096];
        ssize_t got = ::read(pipe_, buffer, sizeof buffer);
        if (got > 0) {
            pending_.append(buffer, static_cast<std::size_t>(got));
            // "ab\ncd" makes "ab" ready and leaves "cd" pending until its line end or the end of
            // the output comes.
            for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                ready_.push_back(pending_.substr(0, end));
                pending_.erase(0, end + 1);
            }
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) {
            if (wait && ready_.empty()) continue;
            return;
        }
        // The output is closed: a last line without its line end counts too.
        if (!pending_.empty()) ready_.push_back(std::move(pending_));
        // A moved-from string has no guaranteed content, so it is emptied explicitly.
        pending_.clear();
        ::close(pipe_);
        pipe_ = -1;
    }
}

std::vector<std::string> ChildProcess::lines(bool wait) {
    readAvailable(wait);
    return std::exchange(ready_, {});
}

void ChildProcess::reap(bool wait) {
    // A process can be reaped only once, so ended_ bars a second wait.
    if (pid_ <= 0 || ended_) return;
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(pid_, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, 0 means that the program still runs.
    if (done != pid_) return;
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildProcess::finished() {
    readAvailable(false);
    // Once the output is closed the program is ending: wait for it.
    if (pipe_ < 0) reap(true);
    return ended_;
}

void ChildProcess::stop() {
    // Once reaped, the pid may belong to another process and must not be signalled.
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        reap(true);
    }
    if (pipe_ >= 0) ::close(pipe_);
    pipe_ = -1;
    pid_ = -1;
    pending_.clear();
    ready_.clear();
}

}  // namespace pelto::platform
