#include "platform/Random.h"

#include "base/Fixed.h"
#include "platform/Clock.h"

#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <sstream>

namespace pelto::platform {
namespace {

// Plain globals rather than function statics: every rule of the game draws
// from here, and the simulator plays thousands of games a second.
std::mt19937 engine(0);
// The idle animation's generator (SideDraws); its sequence is only looks.
std::mt19937 sideEngine(0);
int sideDepth = 0;
ScriptedDraws* script = nullptr;

// 1 / q for a chance of p %, q = 100 / p taken to four decimals.
double chanceLimit(double percent) {
    base::Fixed q = base::Fixed{100} / base::Fixed::fromDouble(percent);
    return 1.0 / q.toDouble();
}

// The rules use whole percentages almost always; their limits are reckoned
// once.
const std::array<double, 100> kWholePercentLimits = [] {
    std::array<double, 100> limits{};
    for (int p = 1; p < 100; ++p) limits[static_cast<std::size_t>(p)] = chanceLimit(p);
    return limits;
}();

}  // namespace

void seedRandom(double seed) {
    // Fold all 64 bits of the value so that fractional seeds (seconds since
    // midnight / 3) give different sequences too.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(seed == 0.0 ? 0.0 : seed);
    engine.seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

float nextRandom() {
    if (script && script->next_ < script->draws_.size()) {
        return script->draws_[script->next_++];
    }
    // 24 random bits make every float of [0, 1) in steps of 2^-24 equally
    // likely; unlike std::uniform_real_distribution this is the same on
    // every standard library.
    return static_cast<float>((sideDepth > 0 ? sideEngine : engine)() >> 8) * 0x1.0p-24f;
}

void seedRandomFromClock() { seedRandom(clock().localTime().secondsSinceMidnight / 3.0); }

std::string randomState() {
    std::ostringstream text;
    text << engine;
    return text.str();
}

// The stream reader of the engine takes words of any size and any
// position; only what randomState can have written gets that far.
bool isRandomState(std::string_view text) {
    constexpr std::size_t kWords = std::mt19937::state_size;
    std::istringstream in{std::string(text)};
    std::size_t count = 0;
    std::string token;
    while (in >> token) {
        if (token.size() > 10 || token.find_first_not_of("0123456789") != std::string::npos) return false;
        std::uint64_t value = std::stoull(token);
        if (value > (count < kWords ? 0xFFFFFFFFull : kWords)) return false;
        ++count;
    }
    return count == kWords + 1;
}

bool setRandomState(std::string_view text) {
    if (!isRandomState(text)) return false;
    std::istringstream words{std::string(text)};
    std::mt19937 restored;
    words >> restored;
    if (words.fail()) return false;
    engine = restored;
    return true;
}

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
    bool whole = percent == std::trunc(percent);
    return r < (whole ? kWholePercentLimits[static_cast<std::size_t>(percent)] : chanceLimit(percent));
}

SideDraws::SideDraws() { ++sideDepth; }

SideDraws::~SideDraws() { --sideDepth; }

ScriptedDraws::ScriptedDraws(std::vector<float> draws) : draws_(std::move(draws)), outer_(script) {
    script = this;
}

ScriptedDraws::~ScriptedDraws() { script = outer_; }

}  // namespace pelto::platform
