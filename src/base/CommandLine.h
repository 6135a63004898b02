#pragma once

#include <string_view>

namespace pelto::base {

// Every program of Pelto answers "--help" (or "-h") and "--version" given as
// its only argument: the usage, or its name and the version ("pelto 0.1.0"),
// on standard output. True when it answered; the program then ends with 0
// before it looks at a display, a file or a folder. A wrong command line is
// each program's own to refuse, with kUsageError.
bool answeredHelpOrVersion(int argc, char** argv, std::string_view name, std::string_view usage);

// The exit code of a command line a program does not understand.
inline constexpr int kUsageError = 2;

}  // namespace pelto::base
