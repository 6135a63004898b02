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
// FluidSynth's gain where the mixer's MIDI player set it at full music
// volume (1.2 at MIX_MAX_VOLUME, linear below): a piece rendered at this
// gain and played at a volume is as loud as the player made it at that
// volume.
inline constexpr float kFullVolumeGain = 1.2f;

// Plays a Standard MIDI File through FluidSynth with a General MIDI
// soundfont, with the synthesiser's own settings but for the rate and the
// gain, until its player reports the piece done: FluidSynth's player waits
// for the last notes' release and reverb to die away, so the recording ends
// in silence and lasts as long as the piece played through the mixer's MIDI
// player. Nothing, with the reason in error, when the soundfont cannot be
// read or the bytes play nothing.
std::optional<StereoSound> renderMidi(std::string_view midiBytes, const std::filesystem::path& soundFont,
                                      std::string& error);

}  // namespace pelto::sound
