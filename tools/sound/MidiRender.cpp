#include "MidiRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pelto::sound {

namespace {

constexpr int kRenderFrames = 1024;

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
};

void renderBlock(fluid_synth_t* synth, StereoSound& sound) {
    const std::size_t at = sound.left.size();
    sound.left.resize(at + kRenderFrames);
    sound.right.resize(at + kRenderFrames);
    fluid_synth_write_float(synth, kRenderFrames, sound.left.data() + at, 0, 1, sound.right.data() + at, 0, 1);
}

// Scales the recording to kPieceLoudnessDb of mean power, or less, to
// kPiecePeakLimit at its loudest sample.
void setLoudness(StereoSound& sound) {
    double power = 0;
    float peak = 0;
    for (const auto* channel : {&sound.left, &sound.right}) {
        for (float s : *channel) {
            power += double{s} * s;
            peak = std::max(peak, std::abs(s));
        }
    }
    power /= static_cast<double>(sound.left.size() + sound.right.size());
    const double toLoudness = std::pow(10.0, kPieceLoudnessDb / 20) / std::sqrt(power);
    const auto scale = static_cast<float>(std::min(toLoudness, double{kPiecePeakLimit} / peak));
    for (auto* channel : {&sound.left, &sound.right}) {
        for (float& s : *channel) s *= scale;
    }
}

}  // namespace

std::optional<StereoSound> renderMidi(std::string_view midiBytes, const std::filesystem::path& soundFont,
                                      std::string& error) {
    // The caller says what failed; FluidSynth's own lines would only fill
    // the build's log.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    if (!settings) {
        error = "FluidSynth cannot start";
        return std::nullopt;
    }
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kMusicRate);
    // The player follows the samples rendered, not the clock: rendering runs
    // many times faster than the piece plays.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot read the soundfont " + soundFont.string();
        return std::nullopt;
    }
    std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), midiBytes.data(), midiBytes.size()) != FLUID_OK ||
        fluid_player_play(player.get()) != FLUID_OK) {
        error = "not a MIDI file FluidSynth plays";
        return std::nullopt;
    }
    StereoSound sound;
    sound.rate = kMusicRate;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) renderBlock(synth.get(), sound);
    // Bytes that are no MIDI file still give a block of the effects' noise,
    // far below anything a note makes.
    constexpr float kSilence = 1e-4f;  // -80 dBFS
    const bool sounded =
        std::any_of(sound.left.begin(), sound.left.end(), [](float s) { return std::abs(s) > kSilence; });
    if (!sounded) {
        error = "not a MIDI file FluidSynth plays";
        return std::nullopt;
    }
    setLoudness(sound);
    return sound;
}

}  // namespace pelto::sound
