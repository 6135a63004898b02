#pragma once

#include "Wav.h"

#include <cstdint>

namespace pelto::sound {

inline constexpr double kTwoPi = 6.283185307179586;
// Sound effects and voices are made at this rate; the voices' pitch offsets
// (down to -9000) are added to it when they play.
inline constexpr int kEffectRate = 22050;

// A small deterministic noise source: the same seed gives the same sound on
// every machine and every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Uniform in -1..1.
    float next();

private:
    std::uint32_t state_;
};

// A two-pole resonator (band-pass, 1 at its centre) whose centre and width may change from
// sample to sample, as formants and ringing bodies need.
class Resonator {
public:
    float process(float in, double hz, double bandwidthHz, int rate);

private:
    double y1_ = 0;
    double y2_ = 0;
};

// Adds a sine of frequency hz to wave from startSeconds on, shaped by a
// quick attack and an exponential decay (decaySeconds to fall by 1/e).
void addRingingTone(Wave& wave, double startSeconds, double hz, double amplitude,
                    double decaySeconds, double attackSeconds = 0.003);

// Frequency of a MIDI key number (69 = A4 = 440 Hz).
double keyHz(double key);

}  // namespace pelto::sound
