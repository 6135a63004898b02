// Arbitrary bytes as Pelto-Save.ini: the reader either refuses the file with
// a reason or gives a game whose every kept value lies within its bounds;
// it never crashes, and a game it gives can be put in place.
#include "FuzzFile.h"
#include "state/SuspendFile.h"
#include "platform/Random.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzScratchFile("Pelto-Save.ini");
    writeScratch(path, data, size);
    std::string problem;
    pelto::state::GameState program;
    std::optional<pelto::state::SuspendedGame> saved = pelto::state::readSuspendedGame(
        path, std::filesystem::path(path).parent_path(), program, problem);
    if (saved ? !problem.empty() : problem.empty()) std::abort();
    if (saved && !pelto::platform::setRandomState(saved->randomState)) std::abort();
    return 0;
}
