#include "view/FaceFrames.h"

#include "state/GameState.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <stdexcept>

namespace pelto::view {

namespace {

struct PoseRow {
    const char* word;
    ExpressionPose pose;
};

// Eyes, brows, mouth. The smiles' mouth is the open smile; half of them close
// it to the small mouth when posed.
constexpr PoseRow kPoses[] = {
    {"普通", {0, 0, 1}},
    {"眠い", {2, 2, 0}},
    {"笑顔", {0, 3, 2}},
    {"笑う", {0, 3, 2}},
    {"ちょっと笑う", {0, 3, 2}},
    {"少し笑顔", {0, 3, 2}},
    {"怒る", {1, 1, 3}},
    {"悲しい", {0, 2, 1}},
    {"困る", {0, 2, 0}},
    {"頑張る", {0, 1, 2}},
    {"嫌味", {1, 3, 3}},
    {"目覚めた", {3, 3, 2}},
};

bool isSmile(const std::string& word) {
    return word == "笑顔" || word == "笑う" || word == "ちょっと笑う" || word == "少し笑顔";
}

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

bool poseForExpression(const std::string& expression, ExpressionPose& pose) {
    for (const PoseRow& row : kPoses) {
        if (expression == row.word) {
            pose = row.pose;
            return true;
        }
    }
    return false;
}

int BuildExpression(int student, const std::string& expression, const std::string& spokenText) {
    FaceFrameList& frames = FaceFrames(student);
    state::FaceParts posed = state::state().Students[static_cast<std::size_t>(student)].Face;
    ExpressionPose pose;
    if (poseForExpression(expression, pose)) {
        posed.MePose = pose.MePose;
        posed.MayuPose = pose.MayuPose;
        posed.KuchiPose = pose.KuchiPose;
        // The game's generator, in the window only: the simulator has no
        // view and never takes this draw, so one seed plays another game
        // there once a student smiles.
        if (isSmile(expression) && platform::Chance(50)) posed.KuchiPose = 1;
    }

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
