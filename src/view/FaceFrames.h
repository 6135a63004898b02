#pragma once

#include "state/FaceParts.h"

#include <array>
#include <string>
#include <vector>

namespace pelto::view {

// The face a student shows while speaking, one entry per frame: frame 0 is
// the expression, frames 1..n move the lips, frame n ends on the expression's
// mouth again and becomes the student's face once the speech has played.
using FaceFrameList = std::vector<state::FaceParts>;

FaceFrameList& FaceFrames(int student);

// Poses the student's face for `expression` and adds one lip frame per
// character of `spokenText`. Returns n, the last frame number (the number of
// characters; 0 for silence). An unknown expression word keeps the poses the
// face already has.
int BuildExpression(int student, const std::string& expression, const std::string& spokenText);

// The eye, brow and mouth rows of an expression word; false for a word that
// poses nothing.
struct ExpressionPose {
    int MePose = 0;
    int MayuPose = 0;
    int KuchiPose = 0;
};
bool poseForExpression(const std::string& expression, ExpressionPose& pose);

// Seconds each lip frame stays.
inline constexpr float kLipFrameSeconds = 0.03f;

}  // namespace pelto::view
