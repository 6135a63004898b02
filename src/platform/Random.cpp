#include "platform/Random.h"

#include "core/Fixed.h"
#include "platform/Clock.h"

#include <bit>
#include <cmath>
#include <random>

namespace pelto::platform {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine(0);
    return engine;
}

ScriptedDraws*& activeScript() {
    static ScriptedDraws* script = nullptr;
    return script;
}

}  // namespace

void seedRandom(double seed) {
    // Fold all 64 bits of the value so that fractional seeds (seconds since
    // midnight / 3) give different sequences too.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(seed == 0.0 ? 0.0 : seed);
    generator().seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

float nextRandom() {
    if (ScriptedDraws* script = activeScript(); script && script->next_ < script->draws_.size()) {
        return script->draws_[script->next_++];
    }
    // 24 random bits make every float of [0, 1) in steps of 2^-24 equally
    // likely; unlike std::uniform_real_distribution this is the same on
    // every standard library.
    return static_cast<float>(generator()() >> 8) * 0x1.0p-24f;
}

void seedRandomFromClock() { seedRandom(clock().localTime().secondsSinceMidnight / 3.0); }

int RandomRange(int low, int high) {
    double value = std::floor((static_cast<double>(high) - low + 1) * nextRandom() + low);
    if (!std::isfinite(value) || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

std::string RandomPick(const std::vector<std::string>& list) {
    std::size_t index = static_cast<std::size_t>(nextRandom() * static_cast<double>(list.size()));
    return index < list.size() ? list[index] : std::string{};
}

bool OneIn(double n) {
    if (n == 0) return false;
    float r = nextRandom();
    return std::floor(r * (100.0 * n)) < 100.0;
}

bool Chance(double percent) {
    float r = nextRandom();
    if (percent >= 100) return true;
    if (percent <= 0) return false;
    core::Fixed q = core::Fixed{100} / core::Fixed::fromDouble(percent);
    return r < 1.0 / q.toDouble();
}

ScriptedDraws::ScriptedDraws(std::vector<float> draws)
    : draws_(std::move(draws)), outer_(activeScript()) {
    activeScript() = this;
}

ScriptedDraws::~ScriptedDraws() { activeScript() = outer_; }

}  // namespace pelto::platform
