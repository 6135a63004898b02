#pragma once

#include "state/GameState.h"
#include "state/ScreenLook.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pelto::state {

// The file of a suspended game, "Pelto-Save.ini" beside "Pelto.ini": the
// game's place at its last save point, so that it goes on after the window
// was closed, the program killed or the power cut. An INI text like the
// game's other files: the format version and the save point ("SAVE"), the
// kept fields of the state (SavedFields.h), the random generator's whole
// state ("RANDOM") and the screen's look ("SCREEN").

// Where a game is saved: when it waits for the next activity ("何をしようか"),
// and at the start of every morning (the exam day's too).
enum class SavePoint { Morning, NextActivity };

inline constexpr int kSuspendVersion = 1;

struct SuspendedGame {
    SavePoint point = SavePoint::Morning;
    GameState game;  // the saved game over the program's own values
    std::string randomState;
    ScreenLook look;
};

// Writes the file atomically: a save that fails leaves the previous one
// whole, says why on one line of standard error and gives false.
bool writeSuspendedGame(const std::filesystem::path& file, SavePoint point, const GameState& game,
                        const std::string& randomState, const ScreenLook& look);

// Reads a suspended game and checks that it can be played on: the version
// known, every key there, every value readable and within its bounds, the
// generator's state whole, and its class file (looked for in classFolder)
// still the one the game started with. The members of `program` that a
// save does not keep (folders, settings) are taken from it. Nothing on
// failure, with the reason in one line for the player.
std::optional<SuspendedGame> readSuspendedGame(const std::filesystem::path& file,
                                               const std::filesystem::path& classFolder, const GameState& program,
                                               std::string& problem);

// The digest of a class file's bytes, or "" when it cannot be read.
std::string classFileDigest(const std::filesystem::path& classFile);

}  // namespace pelto::state
