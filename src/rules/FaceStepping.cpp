/*
 * Turns arrow keys into edits of a student's abilities and face, and builds the face lists offered
 * for choosing. An edit runs from key code to step, from part name to the value's range, then
 * through one wrap-around loop shared by whole and Fixed numbers; the caller gets back the row to
 * redraw. The picker list varies one part in order, while the random list depends on its seed and
 * on the order of the draws, so adding or moving a draw changes the faces an existing seed gives.
 */
#include "rules/FaceStepping.h"

#include "state/ClassFile.h"
#include "state/FaceKeys.h"
#include "state/RandomFaces.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <array>
#include <cstdlib>

namespace pelto::rules {
namespace {

using base::equalsIgnoreCase;
using platform::OneIn;
using platform::RandomRange;

// Both ends belong to the range.
struct Range {
    std::string_view key;
    int min;
    int max;
};

// The abilities the arrow keys step, with their range; the face values
// bring theirs along (state/FaceKeys.h).
constexpr std::array<Range, 3> kAbilityRanges = {{
    {"知能", 0, 80},
    {"態度", 0, 70},
    {"意欲", 0, 70},
}};

// Letter case is ignored, and the key handed back is the table's spelling, not the caller's;
// FacesChange names the rewritten row by it.
std::optional<Range> rangeOf(std::string_view key) {
    for (const Range& r : kAbilityRanges) {
        if (equalsIgnoreCase(key, r.key)) return r;
    }
    if (const state::FaceKey* face = state::faceKey(key)) return Range{face->key, face->min, face->max};
    return std::nullopt;
}

// The ends are checked after every single move, so going past one lands exactly on the other: with
// 0..80, 79.5 and a step of 1 gives 80.5, hence 0. A value already above max goes to min even on a
// downward step, unless that move brings it back into range.
template <typename T>
T stepWithin(T value, int step, T min, T max) {
    const int unit = step < 0 ? -1 : 1;
    for (int i = 0; i < std::abs(step); ++i) {
        value = value + unit;
        if (value > max) value = min;
        if (value < min) value = max;
    }
    return value;
}

// A face like `like` with about a quarter of its parts drawn anew and its
// offsets nudged now and then.
state::FaceParts resemblingFace(const state::FaceParts& like) {
    state::FaceParts face = like;
    for (int state::FaceParts::*part : {&state::FaceParts::Rinkaku, &state::FaceParts::Kami, &state::FaceParts::Mayu,
                                       &state::FaceParts::Hana, &state::FaceParts::Kuchi, &state::FaceParts::Me}) {
        if (OneIn(4)) face.*part = RandomRange(0, 63);
    }
    // One hit in a range this wide makes new glasses far rarer than a new part type; the same
    // holds for Etc below.
    if (RandomRange(0, 190) == 2) face.Megane = RandomRange(0, 30);
    if (RandomRange(0, 199) == 2) face.Etc = RandomRange(0, 30);
    for (int state::FaceParts::*offset : {&state::FaceParts::HanaY, &state::FaceParts::KuchiY, &state::FaceParts::MeY,
                                         &state::FaceParts::MayuY}) {
        // The draw replaces the old offset instead of adding to it; taking off 3 centres it on
        // zero.
        if (OneIn(3)) face.*offset = RandomRange(0, 6) - 3;
    }
    if (OneIn(3)) face.MeX = RandomRange(0, 3);
    if (OneIn(3)) face.MayuX = RandomRange(0, 3);
    return face;
}

}  // namespace

int stepWrap(int value, int step, int min, int max) { return stepWithin(value, step, min, max); }

base::Fixed stepWrap(base::Fixed value, int step, base::Fixed min, base::Fixed max) {
    return stepWithin(value, step, min, max);
}

int arrowStep(int keyCode) {
    switch (keyCode) {
        case platform::Key::Left:
        case platform::Key::Up:
            return -1;
        case platform::Key::Right:
        case platform::Key::Down:
            return 1;
        default:
            return 0;
    }
}

std::string offsetName(std::string_view part, int keyCode) {
    bool across = keyCode == platform::Key::Left || keyCode == platform::Key::Right;
    bool upDown = keyCode == platform::Key::Up || keyCode == platform::Key::Down;
    for (std::string_view movable : {"髪", "眉", "鼻", "口", "目", "ETC"}) {
        if (equalsIgnoreCase(part, movable) && (across || upDown)) {
            // The table's spelling is used, so "etc" with Left gives "ETCX".
            return std::string(movable) + (across ? "X" : "Y");
        }
    }
    if (equalsIgnoreCase(part, "眼鏡") && upDown) return "眼鏡Y";
    return std::string(part);
}

std::optional<SteppedRow> FacesChange(state::Student& student, std::string_view part, int KeyCode, bool Flg) {
    const int step = arrowStep(KeyCode);
    // The poses are reset before any check, so the student can change even when nothing is
    // returned.
    student.Face.MayuPose = 0;
    student.Face.MePose = 0;
    student.Face.KuchiPose = 0;
    const std::string name = Flg ? offsetName(part, KeyCode) : std::string(part);
    const std::optional<Range> range = rangeOf(name);
    // No step changes nothing: a stray key must not overwrite a typed value.
    if (step == 0 || !range) return std::nullopt;
    if (base::Fixed* ability = abilityValue(student, name)) {
        *ability = stepWrap(*ability, step, base::Fixed(range->min), base::Fixed(range->max));
        return SteppedRow{std::string(range->key), ability->toString()};
    }
    int* value = faceValue(student.Face, name);
    if (value == nullptr) return std::nullopt;
    *value = stepWrap(*value, step, range->min, range->max);
    return SteppedRow{std::string(range->key), std::to_string(*value)};
}

std::vector<state::FaceParts> pickerCandidates(const state::FaceParts& face, std::string_view part) {
    std::vector<state::FaceParts> candidates;
    state::FaceParts neutral = face;
    neutral.MayuPose = 0;
    neutral.MePose = 0;
    neutral.KuchiPose = 0;
    // Only the part types: an offset name is no picker category.
    const state::FaceKey* key = state::faceKey(part);
    // The upper bound tells part types from offsets, whose ranges end lower.
    if (key == nullptr || key->max != 63) return candidates;
    // Points into `neutral`, so each pass changes the face that is then copied; a candidate's
    // index is its type.
    int* type = &(neutral.*key->field);
    for (int k = 0; k < kPickerFaceCount; ++k) {
        *type = k;
        candidates.push_back(neutral);
    }
    return candidates;
}

std::vector<state::FaceParts> MakeRandomFaces(double seed, const state::FaceParts* like) {
    // Must come before the first draw, or the faces would depend on earlier draws.
    platform::seedRandom(seed);
    std::vector<state::FaceParts> faces;
    faces.reserve(kRandomFaceCount);
    for (int k = 0; k < kRandomFaceCount; ++k) faces.push_back(like ? resemblingFace(*like) : state::randomFace(190));
    return faces;
}

// Not the exact reverse of previousSeed at the ends: 65535 goes on to 1, but 1 goes back to 0.
int nextSeed(int seed) { return seed + 1 > kHighestSeed ? 1 : seed + 1; }

int previousSeed(int seed) { return seed - 1 < 0 ? kHighestSeed : seed - 1; }

}  // namespace pelto::rules
