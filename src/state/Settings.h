#pragma once

#include "platform/Sound.h"
#include "platform/WindowSize.h"

#include <functional>
#include <string>

namespace pelto::state {

// The settings as the game keeps them while it runs; the defaults are those
// of the first start.
struct Settings {
    std::string Wait = "1";     // kept and written back
    std::string Version = "1";  // kept and written back
    platform::SoundLevels Levels;
    platform::WindowSize Size = platform::WindowSize::Times1;
    bool FullScreen = false;
};

// The settings file state().SettingsFile ("Pelto.ini" beside the program),
// section "SYSTEM":
//   SCREEN   "YES" (any letter case): full screen; anything else: a window
//   VOLUME   the music's level, 0..10
//   EFFECTS  the sound effects' level, 0..10
//   VOICES   the voices' level, 0..10
//   SPEED    the display speed, 0 高速, 1 中速, 2 低速 (state().DisplaySpeed)
//   SCALE    the window's size: 1, 1.5, 2, 2.5, 3 or FIT (the desktop's)
//   WAIT, VERSION  kept and written back
// A value missing or out of its range reads as the first start's.

// Fills state().Settings and state().DisplaySpeed from the file (at start,
// when it exists). When "SCREEN" is "YES", FullScreen is set false and
// `toggleDisplay` is called: it switches the screen and sets FullScreen true
// when the switch worked.
void ReadSettings(const std::function<void()>& toggleDisplay);

// Creates the file with every key at its first start's value, which the
// settings in memory take too (at start, when the file is missing).
void WriteDefaultSettings();

// Writes every key from state().Settings and state().DisplaySpeed, after
// each change the player makes. False when the file cannot be written; the
// game goes on with the values in memory.
bool SaveSettings();

// The window's size ("SCALE") in the settings file given, for the window
// made before the game state knows its folders; Times1 with no file.
platform::WindowSize WindowSizeSetting(const std::string& settingsFile);

// "SCALE"'s text for a size, and the size a text names (Times1 for any
// other text).
std::string windowSizeText(platform::WindowSize size);
platform::WindowSize windowSizeOf(const std::string& text);

}  // namespace pelto::state
