#pragma once

#include <string>
#include <string_view>

namespace pelto::platform {

// How loud each kind of sound plays, from 0 (silent) to 10: the player's
// settings, these values on the first start.
struct SoundLevels {
    int music = 5;
    int effects = 7;
    int voices = 7;

    static constexpr int kHighest = 10;
    bool operator==(const SoundLevels&) const = default;
};

// The game's sound effects, voices and music. All calls come from the game's
// one thread; sounds play on their own and nobody waits for them. Without an
// audio device every call is harmless and the game runs silent.
class Sound {
public:
    virtual ~Sound() = default;

    // Opens the device with slots 0..highestSlot; bare file names are looked
    // up in folder. False when there is no device: PlayWave then always
    // returns false.
    virtual bool InitSound(const std::string& folder, int highestSlot) = 0;
    // The slots below kFirstVoiceSlot play effects (the bell, the switch,
    // the menus' ticks), the rest voices (the principal's, the students').
    static constexpr int kFirstVoiceSlot = 4;
    // Takes effect at once, on what plays now too.
    virtual void SetLevels(const SoundLevels& levels) = 0;
    // Starts file on a slot, cutting off what the slot played; the same file
    // again restarts it. pitch is added to the recording's sample rate (a
    // student's voice offset, -9000..0). False, and the slot's sound goes on,
    // when the file is missing or unreadable; false for a slot outside the
    // table.
    virtual bool PlayWave(int slot, const std::string& file, int pitch) = 0;
    virtual void ReleaseSound() = 0;

    virtual void InitMusic(const std::string& folder) = 0;
    // Stops the current piece and plays file (a piece named as musicFilePath
    // reads it), 1 + repeats times. A missing or unreadable file changes
    // nothing.
    virtual void PlayMusic(const std::string& file, int repeats) = 0;
    virtual void StopMusic() = 0;
    // Whether a piece still plays: false once it stopped or played to its end.
    virtual bool MusicPlaying() const = 0;
    virtual void ReleaseMusic() = 0;
};

// The file a sound call names: extension (".wav", ".mid") appended unless
// the name already ends in it (letter case ignored); a name without a folder
// ("\" or "/") is taken from folder.
std::string soundFilePath(std::string_view folder, std::string_view file,
                          std::string_view extension);

// The recording a piece plays from. The game and its saves name a piece by
// the MIDI file it was written as ("Mid-Bgm.mid", or without ".mid"); the
// build renders each to audio under the same name with ".ogg" for ".mid".
std::string musicFilePath(std::string_view folder, std::string_view piece);

// What a student says of a phrase as shown (after its attitude variant): the
// phrase without ";", "。", "、", "!" and "？". His lips move to it.
std::string studentSpokenText(std::string_view shownText);
// What the principal says of his line: the line without "!" and "?".
std::string kochoSpokenText(std::string_view line);
// The file a spoken text's recording is kept in: the text with each character
// a file system may refuse in a name (FAT's, exFAT's and NTFS's, and the
// shell's wildcards) written as its full-width twin, plus ".wav".
std::string voiceFileOf(std::string_view spokenText);
// The recordings a phrase and a line are played from.
std::string studentVoiceFile(std::string_view shownText);
std::string kochoVoiceFile(std::string_view line);

}  // namespace pelto::platform
