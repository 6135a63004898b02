#include "Effects.h"

#include "Synth.h"

#include <cmath>

namespace pelto::sound {

namespace {

Wave silence(double seconds) {
    Wave wave;
    wave.rate = kEffectRate;
    wave.samples.assign(static_cast<std::size_t>(seconds * kEffectRate), 0.0f);
    return wave;
}

// A struck bell: a few inharmonic partials, the high ones dying first.
void addBell(Wave& wave, double at, double key, double amplitude) {
    struct Partial {
        double ratio, level, decay;
    };
    const Partial partials[] = {
        {0.5, 0.35, 1.2},   // hum
        {1.0, 1.00, 1.0},   // strike note
        {1.19, 0.25, 0.8},  // minor third colour
        {2.0, 0.45, 0.6},
        {2.76, 0.25, 0.35},
        {5.40, 0.10, 0.15},
    };
    for (const Partial& p : partials) {
        addRingingTone(wave, at, keyHz(key) * p.ratio, amplitude * p.level, p.decay, 0.002);
    }
}

// Morning chime: four notes rising and falling, the last left to ring.
Wave kane() {
    Wave wave = silence(4.6);
    const double keys[] = {76, 72, 74, 79};  // E5 C5 D5 G5
    for (int i = 0; i < 4; ++i) addBell(wave, 0.02 + 0.55 * i, keys[i], 1.0);
    return wave;
}

// A switch: a tiny noise burst and the plastic body's short ring.
Wave click() {
    Wave wave = silence(0.06);
    Noise noise(11);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        double t = static_cast<double>(i) / wave.rate;
        wave.samples[i] += static_cast<float>(noise.next() * std::exp(-t / 0.002));
    }
    addRingingTone(wave, 0.0, 2200, 0.6, 0.008, 0.0005);
    addRingingTone(wave, 0.0, 900, 0.4, 0.012, 0.0005);
    return wave;
}

// One typewriter key: a sharp metallic tick, short enough to restart on
// every character of a fast message.
Wave tick() {
    Wave wave = silence(0.035);
    Noise noise(23);
    Resonator body;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        double t = static_cast<double>(i) / wave.rate;
        float hit = static_cast<float>(noise.next() * std::exp(-t / 0.0015));
        wave.samples[i] += body.process(hit, 3400, 400, wave.rate) * 4.0f + hit * 0.3f;
    }
    addRingingTone(wave, 0.0, 5200, 0.2, 0.004, 0.0003);
    return wave;
}

// "Pi-po": a high note then a fourth below, soft square-ish tones.
Wave pipo() {
    Wave wave = silence(0.30);
    const double notes[][2] = {{0.0, 88}, {0.12, 83}};  // E6, B5
    for (const auto& note : notes) {
        double hz = keyHz(note[1]);
        for (int harmonic = 1; harmonic <= 7; harmonic += 2) {
            auto start = static_cast<std::size_t>(note[0] * wave.rate);
            auto length = static_cast<std::size_t>(0.14 * wave.rate);
            for (std::size_t i = 0; i < length && start + i < wave.samples.size(); ++i) {
                double t = static_cast<double>(i) / wave.rate;
                double envelope = std::min(1.0, t / 0.004) * std::exp(-t / 0.07);
                wave.samples[start + i] += static_cast<float>(
                    envelope / harmonic * std::sin(kTwoPi * hz * harmonic * t));
            }
        }
    }
    return wave;
}

// Fate: a low minor chord of brassy tones swelling over a timpani hit.
Wave unmei() {
    Wave wave = silence(2.8);
    const double keys[] = {36, 43, 48, 51, 55};  // C2 G2 C3 Eb3 G3
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        double t = static_cast<double>(i) / wave.rate;
        double swell = std::min(1.0, t / 0.08) * std::exp(-t / 1.4);
        double sum = 0;
        for (double key : keys) {
            double hz = keyHz(key) * (1.0 + 0.002 * std::sin(kTwoPi * 5.0 * t));
            for (int h = 1; h <= 8; ++h) sum += std::sin(kTwoPi * hz * h * t) / (h * 1.3);
        }
        wave.samples[i] = static_cast<float>(sum * swell);
    }
    Noise noise(37);
    Resonator drum;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        double t = static_cast<double>(i) / wave.rate;
        float hit = static_cast<float>(noise.next() * std::exp(-t / 0.03));
        wave.samples[i] += drum.process(hit, 65, 20, wave.rate) * 160.0f * std::exp(-t / 0.6);
    }
    return wave;
}

}  // namespace

std::vector<NamedWave> makeEffects() {
    // Peaks chosen by ear of the numbers: long, full sounds lower, so that a
    // chord and a click sit at a similar loudness.
    std::vector<NamedWave> effects = {
        {"SE-Kane.wav", kane()},   {"SE-SWITCH.wav", click()}, {"SE-LUPIN.wav", tick()},
        {"SE-Pipo.wav", pipo()},   {"Se-Unmei.wav", unmei()},
    };
    struct Finish {
        float peak;
        double fadeIn, fadeOut;
    };
    const Finish finishes[] = {
        {0.60f, 0.002, 0.60},  // bell: the last note rings out
        {0.70f, 0.0005, 0.01},
        {0.55f, 0.0005, 0.008},
        {0.45f, 0.003, 0.03},
        {0.70f, 0.005, 0.50},  // doom chord
    };
    for (std::size_t i = 0; i < effects.size(); ++i) {
        finish(effects[i].wave, finishes[i].peak, finishes[i].fadeIn, finishes[i].fadeOut);
    }
    return effects;
}

}  // namespace pelto::sound
