/*
 * Turns a Wave into the bytes of a WAV file and back, and measures and finishes waves. Both
 * directions use little-endian numbers, through putLe and getLe, and the same factor of 32767
 * between float and 16-bit samples. finish() takes from measure() the peak it scales by.
 */
#include "Wav.h"

#include "OutputFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

namespace pelto::sound {

namespace {

// Low byte first: 22050 (0x5622) in 4 bytes is 22 56 00 00. Bits above the asked bytes are
// dropped.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The caller makes sure the bytes are there. The cast to unsigned char keeps a byte of 0x80 or
// more from spreading its sign over the higher bits.
std::uint32_t getLe(std::string_view in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::string wavBytes(const Wave& wave) {
    auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples; 100 samples give 236.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, static_cast<std::uint32_t>(wave.rate), 4);
    putLe(out, static_cast<std::uint32_t>(wave.rate) * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    for (float s : wave.samples) {
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
    return out;
}

bool writeWav(const std::filesystem::path& path, const Wave& wave) {
    return tools::writeIfChanged(path, wavBytes(wave));
}

std::optional<Wave> parseWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    int channels = 0;
    int bits = 0;
    Wave wave;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::size_t size = getLe(bytes, at + 4, 4);
        std::size_t body = at + 8;
        // Checked before the body is read, so a chunk cut short refuses the whole file.
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || getLe(bytes, body, 2) != 1) return std::nullopt;
            channels = static_cast<int>(getLe(bytes, body + 2, 2));
            wave.rate = static_cast<int>(getLe(bytes, body + 4, 4));
            bits = static_cast<int>(getLe(bytes, body + 14, 2));
        } else if (id == "data") {
            // A data chunk ahead of fmt is refused too, as bits is still 0 then.
            if (bits != 16 || channels < 1 || channels > 2 || wave.rate <= 0) return std::nullopt;
            std::size_t frame = 2 * static_cast<std::size_t>(channels);
            // Steps by whole frames, 4 bytes in stereo, of which the first 2 are read; an
            // incomplete last frame is left out.
            for (std::size_t i = 0; i + frame <= size; i += frame) {
                auto v = static_cast<std::int16_t>(getLe(bytes, body + i, 2));
                wave.samples.push_back(static_cast<float>(v) / 32767.0f);
            }
            return wave;
        }
        // Chunks start on even offsets: a body of 5 bytes is followed by one byte of padding.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

Levels measure(const Wave& wave) {
    Levels levels;
    if (wave.samples.empty()) return levels;
    double sum = 0;
    double squares = 0;
    for (float s : wave.samples) {
        levels.peak = std::max(levels.peak, std::fabs(s));
        sum += s;
        squares += static_cast<double>(s) * s;
    }
    auto n = static_cast<double>(wave.samples.size());
    levels.dcOffset = static_cast<float>(sum / n);
    levels.rms = static_cast<float>(std::sqrt(squares / n));
    levels.firstSample = wave.samples.front();
    levels.lastSample = wave.samples.back();
    return levels;
}

// The order matters: taking the mean away after the fades would lift the silent ends off zero, and
// both steps change the peak, so scaling comes last.
void finish(Wave& wave, float peak, double fadeInSeconds, double fadeOutSeconds) {
    if (wave.samples.empty()) return;
    double mean = 0;
    for (float s : wave.samples) mean += s;
    mean /= static_cast<double>(wave.samples.size());
    for (float& s : wave.samples) s -= static_cast<float>(mean);
    auto fadeLength = [&](double seconds) {
        // At most half the wave, so the fades do not overlap. The 1 added lets even a fade of 0
        // seconds silence the end sample; 0.01 seconds at 22050 gives 221 samples.
        return std::min(wave.samples.size() / 2, static_cast<std::size_t>(seconds * wave.rate) + 1);
    };
    std::size_t fadeIn = fadeLength(fadeInSeconds);
    std::size_t fadeOut = fadeLength(fadeOutSeconds);
    for (std::size_t i = 0; i < fadeIn; ++i) {
        wave.samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        wave.samples[wave.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    float highest = measure(wave).peak;
    // A silent wave stays as it is, which avoids dividing by zero.
    if (highest > 0) {
        for (float& s : wave.samples) s *= peak / highest;
    }
}

}  // namespace pelto::sound
