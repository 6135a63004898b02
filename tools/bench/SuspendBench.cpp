#include "AgainstBaseline.h"

#include "state/ClassFile.h"
#include "state/FolderNames.h"
#include "state/GameState.h"
#include "state/Settings.h"
#include "state/SuspendFile.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace pelto;

namespace {

// One save of the game in progress at a save point (a shipped class on its
// third day, with two days of records for the charts), against one save of
// the settings file, both written the same atomic way (temporary file,
// fsync, rename) into the same folder. The reported time is the game's
// save; "x_settings_save" is how many settings saves it is worth, measured
// alongside in the same run, and "bytes" the size of the file.
void BM_Suspend_SaveVsSettingsSave(benchmark::State& state) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "pelto-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    pelto::state::resetState();
    pelto::state::GameState& game = pelto::state::state();
    if (!pelto::state::GetClassData(PELTO_APP_DIR "/Pelto-Dat/03-utouto.ini", "").ok) std::abort();
    game.Class.Days = 5;
    game.Class.DaysLeft = 3;
    game.Class.MinutesLeft = 85;
    for (int day = 1; day <= 2; ++day) {
        pelto::state::DayRecord record{day, 150 * day, {}};
        for (std::size_t i = 0; i < record.Students.size(); ++i) {
            const pelto::state::Student& s = game.Students[i];
            record.Students[i] = {s.IQ, s.Attitude, s.Motivation, true, 0, base::Fixed(0)};
        }
        game.Records.Days.push_back(record);
    }
    game.SettingsFile = folder + "/Pelto.ini";
    const fs::path saveFile = fs::path(folder) / pelto::state::kSaveFileName;
    pelto::state::ScreenLook look;

    pelto::bench::timeAgainstBaseline(
        state, {"x_settings_save", "baseline: one save of Pelto.ini"},
        [&] {
            if (!pelto::state::writeSuspendedGame(saveFile, pelto::state::SavePoint::NextActivity, game,
                                                 pelto::platform::randomState(), look)) {
                std::abort();
            }
        },
        [] {
            if (!pelto::state::SaveSettings()) std::abort();
        });
    state.counters["bytes"] = static_cast<double>(fs::file_size(saveFile));
    std::error_code error;
    fs::remove_all(folder, error);
    pelto::state::resetState();
}
BENCHMARK(BM_Suspend_SaveVsSettingsSave)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
