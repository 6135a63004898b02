#pragma once

#include <iostream>
#include <string_view>

namespace pelto::tools {

// Every tool answers "--help" (or "-h") as its only argument by printing its
// usage to standard output; the tool then ends with 0. A wrong command line
// prints the same usage to standard error instead.
inline bool printedHelp(int argc, char** argv, std::string_view usage) {
    if (argc != 2) return false;
    std::string_view arg = argv[1];
    if (arg != "--help" && arg != "-h") return false;
    std::cout << usage;
    return true;
}

}  // namespace pelto::tools
