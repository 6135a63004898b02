#include "rules/FaceStepping.h"

#include "state/ClassFile.h"
#include "state/FaceKeys.h"
#include "state/RandomFaces.h"
#include "platform/screen/Input.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <array>
#include <cstdlib>

namespace pelto::editor {
namespace {

using platform::equalsIgnoreCase;
using platform::OneIn;
using platform::RandomRange;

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

std::optional<Range> rangeOf(std::string_view key) {
    for (const Range& r : kAbilityRanges) {
        if (equalsIgnoreCase(key, r.key)) return r;
    }
    if (const core::FaceKey* face = core::faceKey(key)) return Range{face->key, face->min, face->max};
    return std::nullopt;
}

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
core::FaceParts resemblingFace(const core::FaceParts& like) {
    core::FaceParts face = like;
    for (int core::FaceParts::*part : {&core::FaceParts::Rinkaku, &core::FaceParts::Kami, &core::FaceParts::Mayu,
                                       &core::FaceParts::Hana, &core::FaceParts::Kuchi, &core::FaceParts::Me}) {
        if (OneIn(4)) face.*part = RandomRange(0, 63);
    }
    if (RandomRange(0, 190) == 2) face.Megane = RandomRange(0, 30);
    if (RandomRange(0, 199) == 2) face.Etc = RandomRange(0, 30);
    for (int core::FaceParts::*offset : {&core::FaceParts::HanaY, &core::FaceParts::KuchiY, &core::FaceParts::MeY,
                                         &core::FaceParts::MayuY}) {
        if (OneIn(3)) face.*offset = RandomRange(0, 6) - 3;
    }
    if (OneIn(3)) face.MeX = RandomRange(0, 3);
    if (OneIn(3)) face.MayuX = RandomRange(0, 3);
    return face;
}

}  // namespace

int stepWrap(int value, int step, int min, int max) { return stepWithin(value, step, min, max); }

core::Fixed stepWrap(core::Fixed value, int step, core::Fixed min, core::Fixed max) {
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
            return std::string(movable) + (across ? "X" : "Y");
        }
    }
    if (equalsIgnoreCase(part, "眼鏡") && upDown) return "眼鏡Y";
    return std::string(part);
}

std::optional<SteppedRow> FacesChange(core::Student& student, std::string_view part, int KeyCode, bool Flg) {
    const int step = arrowStep(KeyCode);
    student.Face.MayuPose = 0;
    student.Face.MePose = 0;
    student.Face.KuchiPose = 0;
    const std::string name = Flg ? offsetName(part, KeyCode) : std::string(part);
    const std::optional<Range> range = rangeOf(name);
    // No step changes nothing: a stray key must not overwrite a typed value.
    if (step == 0 || !range) return std::nullopt;
    if (core::Fixed* ability = abilityValue(student, name)) {
        *ability = stepWrap(*ability, step, core::Fixed(range->min), core::Fixed(range->max));
        return SteppedRow{std::string(range->key), ability->toString()};
    }
    int* value = faceValue(student.Face, name);
    if (value == nullptr) return std::nullopt;
    *value = stepWrap(*value, step, range->min, range->max);
    return SteppedRow{std::string(range->key), std::to_string(*value)};
}

std::vector<core::FaceParts> pickerCandidates(const core::FaceParts& face, std::string_view part) {
    std::vector<core::FaceParts> candidates;
    core::FaceParts neutral = face;
    neutral.MayuPose = 0;
    neutral.MePose = 0;
    neutral.KuchiPose = 0;
    // Only the part types: an offset name is no picker category.
    const core::FaceKey* key = core::faceKey(part);
    if (key == nullptr || key->max != 63) return candidates;
    int* type = &(neutral.*key->field);
    for (int k = 0; k < kPickerFaceCount; ++k) {
        *type = k;
        candidates.push_back(neutral);
    }
    return candidates;
}

std::vector<core::FaceParts> MakeRandomFaces(double seed, const core::FaceParts* like) {
    platform::seedRandom(seed);
    std::vector<core::FaceParts> faces;
    faces.reserve(kRandomFaceCount);
    for (int k = 0; k < kRandomFaceCount; ++k) faces.push_back(like ? resemblingFace(*like) : core::randomFace(190));
    return faces;
}

int nextSeed(int seed) { return seed + 1 > kHighestSeed ? 1 : seed + 1; }

int previousSeed(int seed) { return seed - 1 < 0 ? kHighestSeed : seed - 1; }

}  // namespace pelto::editor
