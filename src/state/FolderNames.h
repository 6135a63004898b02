#pragma once

namespace pelto::state {

// The names the game gives its files in the program folder (AppPath): the
// class folder, the folder of the play history, the settings file, the
// suspended game and the one kept aside when it could not be played, and the
// lock that keeps a second copy out. The
// program, its first start in a player's folder and the tools that lay out a
// program folder of their own all name them from here.
inline constexpr const char* kClassFolderName = "Pelto-Dat";
inline constexpr const char* kLogFolderName = "Pelto-Log";
inline constexpr const char* kSettingsFileName = "Pelto.ini";
inline constexpr const char* kSaveFileName = "Pelto-Save.ini";
inline constexpr const char* kBadSaveFileName = "Pelto-Save.bad.ini";
inline constexpr const char* kLockFileName = "Pelto.lock";

// The folders of the game's data, read beside the program in the build tree
// and from the installed data folder otherwise: the pictures, the face
// parts, the sounds and voices, the music.
inline constexpr const char* kPictureFolderName = "pelto-pic";
inline constexpr const char* kFacePartFolderName = "pelto-bmp";
inline constexpr const char* kSoundFolderName = "Pelto-Wav";
inline constexpr const char* kMusicFolderName = "Pelto-Mid";

}  // namespace pelto::state
