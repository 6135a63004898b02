#pragma once

#include <string>
#include <vector>

namespace pelto::platform {

// A program run beside the game, whose standard output and standard error
// come back on one pipe, line by line, without ever blocking: the caller
// asks for the lines that have arrived whenever it likes (the class editor
// asks when its output descriptor can be read). Ending the object stops
// the program.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` with `arguments` and this program's environment,
    // with `variables` ("NAME=value") added or replaced; false (nothing
    // running) when it cannot be started. A running program is stopped
    // first.
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& variables = {});
    // The whole lines that arrived since the last call, without their line
    // ends. With `wait`, blocks until at least one line arrives or the
    // program has closed its output (for tools and tests that have nothing
    // else to do).
    std::vector<std::string> lines(bool wait = false);
    // True once the program has closed its output and ended; then
    // exitCode() is its exit status (-1 when killed by a signal).
    bool finished();
    int exitCode() const { return exitCode_; }
    bool running() const { return pid_ > 0; }
    // The descriptor its output arrives on, -1 once that is closed: a
    // caller may wait on it for the next lines.
    int outputDescriptor() const { return pipe_; }
    // Stops the program at once and forgets it.
    void stop();

private:
    void readAvailable(bool wait);
    void reap(bool wait);

    int pid_ = -1;
    int pipe_ = -1;
    std::string pending_;
    std::vector<std::string> ready_;
    int exitCode_ = -1;
    bool ended_ = false;
};

}  // namespace pelto::platform
