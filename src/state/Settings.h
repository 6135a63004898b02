#pragma once

#include <functional>
#include <string>

namespace pelto::state {

// The settings as the game keeps them while it runs.
struct Settings {
    std::string Wait;
    std::string Version;
    std::string Volume;
    bool FullScreen = false;
};

// The settings file state().SettingsFile ("Pelto.ini" beside the program),
// section "SYSTEM". Only "SCREEN" matters to the game; "WAIT", "VERSION" and
// "VOLUME" are kept and written back.

// Fills state().Settings from the file (at start, when it exists). When
// "SCREEN" is "YES" (any letter case), FullScreen is set false and
// `toggleDisplay` is called: it switches the screen and sets FullScreen true
// when the switch worked.
void ReadSettings(const std::function<void()>& toggleDisplay);

// Creates the file with "WAIT" = "1", "VERSION" = "1", "VOLUME" = "5" (at
// start, when it is missing). The settings in memory stay empty for this run,
// so a later SaveSettings writes the three texts empty.
void WriteDefaultSettings();

// Writes "WAIT", "VERSION", "SCREEN" ("YES" or "NO") and "VOLUME" from
// state().Settings, after every display toggle. False when the file cannot be
// written; the game goes on with the values in memory.
bool SaveSettings();

// How many times 800x600 the window is on the desktop: "SCALE" (1, 2 or 3)
// of the same section of the settings file given; 1 when missing or
// anything else, or with no file. The game only reads it (a player sets it
// by hand).
int WindowScale(const std::string& settingsFile);

}  // namespace pelto::state
