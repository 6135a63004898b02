#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::sound {

// A mono recording, samples in -1..1.
struct Wave {
    int rate = 22050;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// 16-bit PCM WAV bytes; samples beyond -1..1 are clamped.
std::string wavBytes(const Wave& wave);
// Writes the WAV file unless it holds these bytes already; false (with a
// line on standard error) when it cannot.
bool writeWav(const std::filesystem::path& path, const Wave& wave);
// Reads 16-bit PCM WAV bytes (the first channel of a stereo file); nothing
// when the bytes are not such a file.
std::optional<Wave> parseWav(std::string_view bytes);

// What the checks of a finished sound look at.
struct Levels {
    float peak = 0;       // largest |sample|
    float dcOffset = 0;   // mean sample
    float firstSample = 0;
    float lastSample = 0;
    float rms = 0;
};
Levels measure(const Wave& wave);

// Removes the wave's mean, fades it in and out (linearly, so it starts and
// ends at silence without a click) and scales it so its peak is `peak`.
void finish(Wave& wave, float peak, double fadeInSeconds, double fadeOutSeconds);

}  // namespace pelto::sound
