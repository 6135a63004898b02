#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::platform {
namespace {

std::vector<std::string> allLines(ChildProcess& child) {
    std::vector<std::string> said;
    while (!child.finished()) {
        for (std::string& line : child.lines(true)) said.push_back(std::move(line));
    }
    for (std::string& line : child.lines()) said.push_back(std::move(line));
    return said;
}

// Both outputs come back on one pipe, a last line without its line end
// included; the exit status and the variables given reach the caller and
// the program.
TEST(ChildProcess, BringsBackBothOutputsTheExitStatusAndTakesVariables) {
    ChildProcess child;
    ASSERT_TRUE(child.start("/bin/sh", {"-c", "echo one; echo two >&2; printf \"$PELTO_WORD\"; exit 3"},
                            {"PELTO_WORD=three"}));
    EXPECT_EQ(allLines(child), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(child.exitCode(), 3);
}

// A program that would run on is stopped at once; one that does not exist
// cannot be started.
TEST(ChildProcess, StopsAProgramAndRefusesAMissingOne) {
    ChildProcess child;
    ASSERT_TRUE(child.start("/bin/sh", {"-c", "echo started; exec sleep 30"}));
    EXPECT_EQ(child.lines(true), std::vector<std::string>{"started"});
    EXPECT_FALSE(child.finished());
    child.stop();
    EXPECT_FALSE(child.running());
    EXPECT_FALSE(child.start("/no/such/program", {}));
    EXPECT_FALSE(child.running());
}

}  // namespace
}  // namespace pelto::platform
