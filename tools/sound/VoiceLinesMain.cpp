// pelto-voice-lines RECORDINGS [CLASS_FILE...]
// Writes the list of the game's voice recordings (every line a student or
// the principal can say, read from the game's own tables, with the names of
// the classes the principal greets) to RECORDINGS, for pelto-make-sounds. The
// file is rewritten only when the list changes, so a change of the rules
// that changes no line makes no voice again.
#include "base/CommandLine.h"
#include "base/FileLimits.h"
#include "OutputFiles.h"
#include "VoiceLines.h"

#include "base/Ini.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace pelto;
    constexpr std::string_view kUsage = "usage: pelto-voice-lines RECORDINGS [CLASS_FILE...]\n";
    if (base::answeredHelpOrVersion(argc, argv, "pelto-voice-lines", kUsage)) return 0;
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    std::vector<std::string> classNames;
    for (int i = 2; i < argc; ++i) classNames.push_back(base::IniFile(argv[i], base::kClassFileLimit).get("DATA", "クラス"));
    return tools::writeIfChanged(argv[1], sound::recordingsText(sound::recordings(classNames))) ? 0 : 1;
}
