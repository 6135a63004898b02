#include "state/Settings.h"

#include "state/GameState.h"
#include "base/FileLimits.h"
#include "base/Ini.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace pelto::state {
namespace {

constexpr const char* kSection = "SYSTEM";

}  // namespace

void ReadSettings(const std::function<void()>& toggleDisplay) {
    base::IniFile file(state().SettingsFile, base::kSettingsLimit);
    struct Settings& settings = state().Settings;
    settings.Wait = file.get(kSection, "WAIT");
    settings.Version = file.get(kSection, "VERSION");
    settings.Volume = file.get(kSection, "VOLUME");
    settings.FullScreen = base::equalsIgnoreCase(file.get(kSection, "SCREEN"), "YES");
    if (settings.FullScreen) {
        // The toggle switches from windowed, and only a switch that worked
        // makes the screen count as switched.
        settings.FullScreen = false;
        if (toggleDisplay) toggleDisplay();
    }
}

void WriteDefaultSettings() {
    base::IniFile file(state().SettingsFile, base::kSettingsLimit);
    file.set(kSection, "WAIT", "1");
    file.set(kSection, "VERSION", "1");
    file.set(kSection, "VOLUME", "5");
    file.save();
}

bool SaveSettings() {
    const struct Settings& settings = state().Settings;
    base::IniFile file(state().SettingsFile, base::kSettingsLimit);
    file.set(kSection, "WAIT", settings.Wait);
    file.set(kSection, "VERSION", settings.Version);
    file.set(kSection, "SCREEN", settings.FullScreen ? "YES" : "NO");
    file.set(kSection, "VOLUME", settings.Volume);
    return file.save();
}

int WindowScale(const std::string& settingsFile) {
    if (settingsFile.empty()) return 1;
    int scale = base::readWholeNumber(base::ReadIni(settingsFile, base::kSettingsLimit, kSection, "SCALE"));
    return scale >= 1 && scale <= 3 ? scale : 1;
}

}  // namespace pelto::state
