#include "base/CommandLine.h"

#include <iostream>

namespace pelto::base {

bool answeredHelpOrVersion(int argc, char** argv, std::string_view name, std::string_view usage) {
    if (argc != 2) return false;
    std::string_view arg = argv[1];
    if (arg == "--help" || arg == "-h") {
        std::cout << usage;
    } else if (arg == "--version") {
        // The version is the newest entry of the package's changelog.
        std::cout << name << " " << PELTO_VERSION << "\n";
    } else {
        return false;
    }
    return true;
}

}  // namespace pelto::base
