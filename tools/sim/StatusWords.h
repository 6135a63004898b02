#pragma once

#include <string>

namespace pelto::sim {

// How a student panel tells a value without its number: the status word and
// the colour it is written in. The classroom draws the same words and
// gradients; here they are the plain readings a player takes from the panel
// and from the principal's colour legend, without any pixels.

// The word the panel shows for a value rounded to a whole number ("" from
// 1000 on, where the panel writes nothing).
std::string attitudeWord(int value);
std::string iqWord(int value);

// The colour a player reads off a status gradient: the named colour of the
// legend nearest to the blend. The gradient runs dark red, red, magenta,
// green, cyan, yellow, white; for attitude it turns dark red again above
// 170 (too much attitude is a warning). A name is written in the colour of
// the student's motivation, with the intelligence gradient.
enum class StatusColour { DarkRed, Red, Magenta, Green, Cyan, Yellow, White };
StatusColour statusColour(int value, bool iqGradient);

// The whole values a reading can stand for: lowest and highest value whose
// word (or, with an empty word, colour alone) and colour match. An empty
// range (low > high) when no value gives the reading.
struct ValueRange {
    int low = 0;
    int high = -1;
    bool empty() const { return low > high; }
};
ValueRange valuesReadAs(const std::string& word, StatusColour colour, bool iqGradient);

}  // namespace pelto::sim
