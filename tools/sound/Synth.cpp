/*
 * Supplies the building blocks for synthesised sounds: noise, a resonant filter and decaying
 * tones. Noise and Resonator carry state between calls, so samples must be made in order, with one
 * resonator for each filtered signal.
 */
#include "Synth.h"

#include <cmath>

namespace pelto::sound {

float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits are divided by 2^23, giving 0 up to just under 2 before the shift down.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Resonator::process(float in, double hz, double bandwidthHz, int rate) {
    // A positive bandwidth keeps r below 1, so the ringing dies away.
    double r = std::exp(-kTwoPi * bandwidthHz / (2.0 * rate));
    double theta = kTwoPi * hz / rate;
    double a1 = 2.0 * r * std::cos(theta);
    double a2 = -r * r;
    // Gain scaled so the response at the centre is 1 whatever the centre and
    // width: a low formant is not louder than a high one.
    double gain = (1.0 - r) * std::sqrt(1.0 - 2.0 * r * std::cos(2.0 * theta) + r * r);
    double y = gain * in + a1 * y1_ + a2 * y2_;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void addRingingTone(Wave& wave, double startSeconds, double hz, double amplitude,
                    double decaySeconds, double attackSeconds) {
    auto start = static_cast<std::size_t>(startSeconds * wave.rate);
    for (std::size_t i = start; i < wave.samples.size(); ++i) {
        double t = static_cast<double>(i - start) / wave.rate;
        double envelope = std::exp(-t / decaySeconds) * std::min(1.0, t / attackSeconds);
        // The envelope also starts at zero, hence the check that the attack is over.
        if (envelope < 1e-5 && t > attackSeconds) break;
        wave.samples[i] += static_cast<float>(amplitude * envelope * std::sin(kTwoPi * hz * t));
    }
}

double keyHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

}  // namespace pelto::sound
