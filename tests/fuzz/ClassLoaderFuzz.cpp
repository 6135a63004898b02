// Arbitrary bytes as a class file, read the way the class list and the
// start of a game read it, under no prefix and a history prefix.
#include "FuzzFile.h"
#include "state/GameState.h"
#include "state/ClassFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzzScratchFile("class.ini");
    writeScratch(path, data, size);
    pelto::state::resetState();
    pelto::state::ClassLoadResult result = pelto::state::GetClassData(path, "");
    (void)result.message();
    // Every value must be usable: the face parts index pictures, the days
    // size the calendar.
    for (int i = 0; i < 6; ++i) {
        for (const char* key : {"名前", "知能", "髪", "目", "音声"}) {
            (void)pelto::state::studentValueText(pelto::state::GetStudentData(pelto::state::state().Students[std::size_t(i)], key));
        }
    }
    (void)pelto::state::GetClassData(path, "2024/01/01 00:00:00");
    return 0;
}
