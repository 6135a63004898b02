#include "view/FaceFrames.h"

#include "lessons/Reactions.h"
#include "state/GameState.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <stdexcept>
#include <string_view>

namespace pelto::view {

namespace {

// The smile's mouth is the open smile; half the time it closes to the small
// mouth when posed.
constexpr std::string_view kSmile = "笑顔";

// The lip cycle while speaking: open, closed, small.
int lipRow(std::size_t i) {
    switch (i % 3) {
    case 1: return 2;
    case 2: return 0;
    default: return 1;
    }
}

}  // namespace

FaceFrameList& FaceFrames(int student) {
    static std::array<FaceFrameList, state::kStudentCount> frames;
    if (student < 0 || student >= state::kStudentCount) throw std::out_of_range("FaceFrames: no such student");
    return frames[static_cast<std::size_t>(student)];
}

state::FaceParts PosedFace(state::FaceParts face, const std::string& expression) {
    if (const lessons::Expression* pose = lessons::ExpressionNamed(expression)) {
        face.MePose = pose->MePose;
        face.MayuPose = pose->MayuPose;
        face.KuchiPose = pose->KuchiPose;
        // From a generator of its own, as the idle animation's: what the
        // window shows must not move the game's sequence, so one seed plays
        // the same game in the window as in the simulator, which has no view.
        if (pose->Name == kSmile) {
            platform::SideDraws aside;
            if (platform::Chance(50)) face.KuchiPose = 1;
        }
    }
    return face;
}

int BuildExpression(int student, const std::string& expression, const std::string& spokenText) {
    FaceFrameList& frames = FaceFrames(student);
    const state::FaceParts posed = PosedFace(state::state().Students[static_cast<std::size_t>(student)].Face, expression);
    std::size_t n = base::characterCount(spokenText);
    frames.assign(n + 1, posed);
    for (std::size_t i = 1; i <= n; ++i) {
        frames[i] = frames[i - 1];
        frames[i].KuchiPose = i == n ? posed.KuchiPose : lipRow(i);
        frames[i].FrameTime = kLipFrameSeconds;
    }
    return static_cast<int>(n);
}

}  // namespace pelto::view
