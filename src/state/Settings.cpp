/*
 * Loads the player's settings from the ini file into state() and writes them back, both through
 * the section and key names used here. Reading replaces a number or window size it cannot use with
 * a default, so a damaged value does not stop the start. Saving goes the other way from the same
 * state, which has to be up to date before SaveSettings is called. The window's size can also be
 * read alone, without touching state().
 */
#include "state/Settings.h"

#include "state/GameState.h"
#include "base/FileLimits.h"
#include "base/Ini.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace pelto::state {
namespace {

using platform::WindowSize;

// Shared by reading and writing; a file saved under another section name would read as if its keys
// were missing.
constexpr const char* kSection = "SYSTEM";
constexpr int kSlowestSpeed = 2;

// Searched in both directions, so a size gets its text and its meaning from one row. A size
// without a row here would be saved as "1" and come back as Times1.
constexpr std::array<std::pair<WindowSize, const char*>, 6> kSizeTexts = {{
    {WindowSize::Times1, "1"},
    {WindowSize::Times1_5, "1.5"},
    {WindowSize::Times2, "2"},
    {WindowSize::Times2_5, "2.5"},
    {WindowSize::Times3, "3"},
    {WindowSize::FitScreen, "FIT"},
}};

// A whole number from lowest to highest as the game writes one, or
// fallback.
int numberIn(const std::string& text, int lowest, int highest, int fallback) {
    // Compared as a 64-bit number before the cast, so a huge value falls back instead of wrapping
    // into range. For SPEED, with 0 to 2 allowed, "3" gives the fallback 0.
    const std::optional<std::int64_t> value = base::readExactWholeNumber(text);
    return value && *value >= lowest && *value <= highest ? static_cast<int>(*value) : fallback;
}

}  // namespace

std::string windowSizeText(WindowSize size) {
    for (const auto& [known, text] : kSizeTexts) {
        if (known == size) return text;
    }
    return "1";
}

// Compares texts, not numbers: "fit" finds FitScreen, but "2.0" does not match "2" and gives
// Times1.
WindowSize windowSizeOf(const std::string& text) {
    for (const auto& [size, known] : kSizeTexts) {
        if (base::equalsIgnoreCase(text, known)) return size;
    }
    return WindowSize::Times1;
}

void ReadSettings(const std::function<void()>& toggleDisplay) {
    base::IniFile file(state().SettingsFile, base::kSettingsLimit);
    // A fresh Settings supplies the fallbacks, so the levels' defaults stand in one place, the
    // struct itself.
    const Settings defaults;
    Settings& settings = state().Settings;
    const int top = platform::SoundLevels::kHighest;
    settings.Wait = file.get(kSection, "WAIT");
    settings.Version = file.get(kSection, "VERSION");
    settings.Levels.music = numberIn(file.get(kSection, "VOLUME"), 0, top, defaults.Levels.music);
    settings.Levels.effects = numberIn(file.get(kSection, "EFFECTS"), 0, top, defaults.Levels.effects);
    settings.Levels.voices = numberIn(file.get(kSection, "VOICES"), 0, top, defaults.Levels.voices);
    settings.Size = windowSizeOf(file.get(kSection, "SCALE"));
    state().DisplaySpeed = static_cast<float>(numberIn(file.get(kSection, "SPEED"), 0, kSlowestSpeed, 0));
    settings.FullScreen = base::equalsIgnoreCase(file.get(kSection, "SCREEN"), "YES");
    if (settings.FullScreen) {
        // The toggle switches from windowed, and only a switch that worked
        // makes the screen count as switched.
        settings.FullScreen = false;
        // With no function given the game stays in a window, as FullScreen was cleared just
        // before.
        if (toggleDisplay) toggleDisplay();
    }
}

// The state is reset first because SaveSettings takes its values from there.
void WriteDefaultSettings() {
    state().Settings = Settings{};
    state().DisplaySpeed = 0.0f;
    SaveSettings();
}

bool SaveSettings() {
    const Settings& settings = state().Settings;
    base::IniFile file(state().SettingsFile, base::kSettingsLimit);
    file.set(kSection, "WAIT", settings.Wait);
    file.set(kSection, "VERSION", settings.Version);
    file.set(kSection, "SCREEN", settings.FullScreen ? "YES" : "NO");
    file.set(kSection, "VOLUME", std::to_string(settings.Levels.music));
    file.set(kSection, "EFFECTS", std::to_string(settings.Levels.effects));
    file.set(kSection, "VOICES", std::to_string(settings.Levels.voices));
    // Cast to int because std::to_string of a float gives "1.000000", while ReadSettings looks for
    // a whole number.
    file.set(kSection, "SPEED", std::to_string(static_cast<int>(state().DisplaySpeed)));
    file.set(kSection, "SCALE", windowSizeText(settings.Size));
    return file.save();
}

WindowSize WindowSizeSetting(const std::string& settingsFile) {
    // An empty path is answered before any file is touched.
    if (settingsFile.empty()) return WindowSize::Times1;
    return windowSizeOf(base::ReadIni(settingsFile, base::kSettingsLimit, kSection, "SCALE"));
}

}  // namespace pelto::state
