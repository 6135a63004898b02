#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::sound {

// A stereo recording, samples in -1..1.
struct StereoSound {
    int rate = 44100;
    std::vector<float> left;
    std::vector<float> right;

    double seconds() const { return static_cast<double>(left.size()) / rate; }
};

// The game's mixer runs at 44.1 kHz; its pieces are rendered at that rate,
// so playing them converts nothing.
inline constexpr int kMusicRate = 44100;
// How loud a piece is recorded: its mean power 19 dB below full scale, as
// loud as the pieces were when the game played them through the mixer's
// MIDI player at full music volume (18.7 to 19.2 dB below), so the music
// volume means what it meant; less where the loudest sample would pass 0.9,
// which keeps the mix's headroom. Soundfonts differ by several decibels
// piece by piece (a bell is quiet in one, loud in another): each piece is
// measured and set on its own.
inline constexpr double kPieceLoudnessDb = -19.0;
inline constexpr float kPiecePeakLimit = 0.9f;

// Plays a Standard MIDI File through FluidSynth with a General MIDI
// soundfont, with the synthesiser's own settings but for the rate, until its
// player reports the piece done: FluidSynth's player waits for the last
// notes' release and reverb to die away, so the recording ends in silence
// and lasts as long as the piece played through the mixer's MIDI player.
// The recording is then set to the pieces' loudness. Nothing, with the
// reason in error, when the soundfont cannot be read or the bytes play
// nothing.
std::optional<StereoSound> renderMidi(std::string_view midiBytes, const std::filesystem::path& soundFont,
                                      std::string& error);

}  // namespace pelto::sound
