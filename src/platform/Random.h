#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::platform {

// The one process-wide random generator. Every chance in the game is drawn
// from it, in the order the rules list them, so a game replays exactly from
// its seed. It yields single-precision numbers in [0, 1).
//
// Reseeding with the same seed restarts the same sequence: the class editor
// lets the player type a seed to get the same random class again.
void seedRandom(double seed);
float nextRandom();

// Seeds from the time of day, the way the game seeds itself at start-up and
// when a random class is drawn: the seconds since midnight divided by 3.
void seedRandomFromClock();

// The generator's whole state as text (its 624 words and its position in
// them), so that a suspended game goes on with exactly the draws it would
// have had. setRandomState takes only a text randomState wrote; anything
// else is refused (false) and the generator stays as it was.
std::string randomState();
bool isRandomState(std::string_view text);
bool setRandomState(std::string_view text);

// A whole number drawn uniformly from low..high, both included.
int RandomRange(int low, int high);
// One element drawn uniformly; the empty text for an empty list.
std::string RandomPick(const std::vector<std::string>& list);
// True with probability 1/n; false when n is 0, always true below 1.
bool OneIn(double n);
// True with probability percent/100, through q = 100 / percent taken to four
// decimals (30 gives 1/3.3333). 100 and above is always true.
bool Chance(double percent);

// While one lives, draws come from a generator of their own instead of the
// game's: the classroom's idle animation runs on a timer, as often as the
// player takes time, and must not move the game's sequence (a game then
// plays the same however fast it is played). A test's scripted draws still
// come first.
class SideDraws {
public:
    SideDraws();
    ~SideDraws();
    SideDraws(const SideDraws&) = delete;
    SideDraws& operator=(const SideDraws&) = delete;
};

// Hands out the draws of a scripted sequence instead of the generator, so a
// test can force each chance of a rule. Draws past the end of the script come
// from the generator again. Scripts nest as a stack; the destructor restores.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<float> draws);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    // How many scripted draws have been taken so far.
    std::size_t used() const { return next_; }
    std::size_t remaining() const { return draws_.size() - next_; }

private:
    friend float nextRandom();
    std::vector<float> draws_;
    std::size_t next_ = 0;
    ScriptedDraws* outer_;
};

}  // namespace pelto::platform
