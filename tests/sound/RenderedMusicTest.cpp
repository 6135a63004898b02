/*
 * Renders the first of the built-in pieces with a real soundfont and checks its length, loudness,
 * peak and ending, then checks the Ogg Vorbis encoder by decoding what it wrote. A piece goes from
 * makePieces through midiBytes to renderMidi, and parseMidi on the same bytes gives the length to
 * measure against. The encoder is fed two synthetic sine tones instead, so its test needs no
 * soundfont, and decode hands back the samples for a comparison one by one.
 */
#include "Midi.h"
#include "MidiRender.h"
#include "OggVorbis.h"
#include "Pieces.h"

#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace pelto::sound {
namespace {

float peakOf(const StereoSound& sound) {
    float peak = 0;
    for (const auto* channel : {&sound.left, &sound.right}) {
        for (float sample : *channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Mean power in decibels below full scale.
double loudnessOf(const StereoSound& sound) {
    // Squares are summed over both channels and divided by the count of all samples, so a constant
    // 0.5 gives 10 * log10(0.25), about -6 dB.
    double power = 0;
    for (const auto* channel : {&sound.left, &sound.right}) {
        for (float sample : *channel) power += double{sample} * sample;
    }
    return 10 * std::log10(power / static_cast<double>(sound.left.size() + sound.right.size()));
}

// The day-end piece through the synthesiser: its notes and then their
// release to silence, at the pieces' loudness with its peaks below the
// limit.
TEST(RenderedPieces, LastThePieceAndItsReleaseAtThePlayersLevel) {
    const NamedPiece piece = makePieces()[0];
    const std::string midi = midiBytes(piece.piece);
    std::string error;
    std::optional<StereoSound> sound = renderMidi(midi, PELTO_SOUNDFONT, error);
    ASSERT_TRUE(sound) << error;
    EXPECT_EQ(sound->rate, kMusicRate);
    ASSERT_EQ(sound->left.size(), sound->right.size());
    const double notesSeconds = parseMidi(midi)->seconds;
    EXPECT_GT(sound->seconds(), notesSeconds + 1);
    EXPECT_LT(sound->seconds(), notesSeconds + 10);
    EXPECT_NEAR(loudnessOf(*sound), kPieceLoudnessDb, 0.05);
    EXPECT_LE(peakOf(*sound), kPiecePeakLimit);
    StereoSound end;
    // A tenth of a second of frames, counted back from the end. The peak over them must stay under
    // 1e-4, which is -80 dB.
    const auto last = static_cast<std::ptrdiff_t>(kMusicRate / 10);
    end.left.assign(sound->left.end() - last, sound->left.end());
    end.right.assign(sound->right.end() - last, sound->right.end());
    EXPECT_LT(peakOf(end), 1e-4f) << "the last notes have died away";
    // Both loudspeakers play, not the same samples (the parts are panned).
    EXPECT_NE(sound->left, sound->right);
}

TEST(RenderedPieces, ANoSoundfontOrNoMidiFileRendersNothing) {
    const std::string midi = midiBytes(makePieces()[0].piece);
    std::string error;
    EXPECT_FALSE(renderMidi(midi, "/no/such/font.sf2", error));
    EXPECT_NE(error.find("/no/such/font.sf2"), std::string::npos);
    // A file of another kind must be refused by its contents, and a MIDI file cut in half must not
    // be played as far as it goes.
    EXPECT_FALSE(renderMidi("RIFF0000WAVE", PELTO_SOUNDFONT, error));
    EXPECT_FALSE(renderMidi(midi.substr(0, midi.size() / 2), PELTO_SOUNDFONT, error));
}

// Decoded by libvorbisfile, as the game's mixer decodes it.
StereoSound decode(const std::string& bytes) {
    StereoSound out;
    FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    OggVorbis_File vorbis;
    if (file == nullptr || ov_open(file, &vorbis, nullptr, 0) != 0) return out;
    const vorbis_info* info = ov_info(&vorbis, -1);
    // A rate of 0 stands for anything but stereo, so the caller's rate check fails.
    out.rate = info->channels == 2 ? static_cast<int>(info->rate) : 0;
    float** pcm = nullptr;
    int section = 0;
    long frames = 0;
    // A call yields at most 4096 frames for each channel, 0 at the end and a negative number on an
    // error. Both of these end the loop, so a damaged stream shows as too few samples in the
    // caller.
    while ((frames = ov_read_float(&vorbis, &pcm, 4096, &section)) > 0) {
        out.left.insert(out.left.end(), pcm[0], pcm[0] + frames);
        out.right.insert(out.right.end(), pcm[1], pcm[1] + frames);
    }
    ov_clear(&vorbis);  // closes the file
    return out;
}

TEST(OggVorbis, DecodesToTheRecordingItWasMadeFromAndIsTheSameEachTime) {
    StereoSound tone;
    for (int i = 0; i < kMusicRate; ++i) {
        const double t = static_cast<double>(i) / kMusicRate;
        // The channels differ in pitch and level, so swapping or mixing them would show in the
        // error summed below.
        tone.left.push_back(0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * t)));
        tone.right.push_back(0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 660 * t)));
    }
    std::optional<std::string> bytes = oggVorbisBytes(tone, 0.3f);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(oggVorbisBytes(tone, 0.3f), bytes);
    EXPECT_LT(bytes->size(), tone.left.size());  // under a quarter of its 16-bit samples

    const StereoSound decoded = decode(*bytes);
    EXPECT_EQ(decoded.rate, kMusicRate);
    ASSERT_EQ(decoded.left.size(), tone.left.size());
    ASSERT_EQ(decoded.right.size(), tone.right.size());
    double error = 0;
    for (std::size_t i = 0; i < tone.left.size(); ++i) {
        error += std::pow(decoded.left[i] - tone.left[i], 2) + std::pow(decoded.right[i] - tone.right[i], 2);
    }
    EXPECT_LT(std::sqrt(error / (2.0 * tone.left.size())), 0.005);  // below -46 dBFS

    // With one channel a sample shorter than the other there is no whole last frame, and the
    // encoder must refuse.
    tone.right.pop_back();
    EXPECT_FALSE(oggVorbisBytes(tone, 0.3f));
}

}  // namespace
}  // namespace pelto::sound
