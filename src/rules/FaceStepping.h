#pragma once

#include "state/Student.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::rules {

// The value a step brings `value` to in min..max: |step| moves by one, each
// wrapping round at the ends (63 + 1 gives 0 for a part type). A step of 0
// leaves the value as it is, even outside the range.
int stepWrap(int value, int step, int min, int max);
base::Fixed stepWrap(base::Fixed value, int step, base::Fixed min, base::Fixed max);

// The arrow keys' step: Left and Up -1, Right and Down +1, others 0.
int arrowStep(int keyCode);

// The value an arrow key works on when it moves a part instead of changing
// its type: "髪" with Up/Down is "髪Y", "目" with Left/Right "目X". A name
// with no such offset ("髪X", which no face has) is returned as it is made
// and changes nothing.
std::string offsetName(std::string_view part, int keyCode);

// The grid row an arrow-key edit rewrote.
struct SteppedRow {
    std::string key;
    std::string value;
};

// An arrow key on the value `part` of a student: the expression rows go back
// to neutral, then the value (the part's offset when Flg) steps with
// wrap-around in its range: 0..80 for 知能, 0..70 for 態度 and 意欲, 0..63
// for part types, -8..8 for offsets, 0..8 for the eye and brow spacing. The
// row to rewrite, or nothing when no value changed (a key that is no arrow,
// or a name with no range: 名前, 音声, 癖, "髪X").
std::optional<SteppedRow> FacesChange(state::Student& student, std::string_view part, int KeyCode,
                                      bool Flg);

// The picker's 64 candidates: the face with neutral expression rows and the
// type of `part` set to 0..63. Empty for a name that is no part.
inline constexpr int kPickerFaceCount = 64;
std::vector<state::FaceParts> pickerCandidates(const state::FaceParts& face, std::string_view part);

// The random-face panel's 66 faces for a seed: the generator restarts from
// the seed, so a seed always gives the same faces. With `like`, each face
// starts as a copy of it and changes a few parts.
inline constexpr int kRandomFaceCount = 66;
std::vector<state::FaceParts> MakeRandomFaces(double seed, const state::FaceParts* like);

// The seed box's "次へ" and "前へ": seeds run 0..65535, "次へ" past the end
// goes to 1, "前へ" below 0 to 65535.
inline constexpr int kHighestSeed = 65535;
int nextSeed(int seed);
int previousSeed(int seed);

}  // namespace pelto::rules
