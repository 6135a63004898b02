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

// The face posed for `expression` with the eye, brow and mouth rows of the
// expression table (lessons::ExpressionTable); a word that names no
// expression keeps the poses the face has. A smile opens the mouth on half
// of its draws.
state::FaceParts PosedFace(state::FaceParts face, const std::string& expression);

// Poses the student's face for `expression` (PosedFace) and adds one lip
// frame per character of `spokenText`. Returns n, the last frame number (the
// number of characters; 0 for silence). A word that names no expression
// keeps the poses the face already has.
int BuildExpression(int student, const std::string& expression, const std::string& spokenText);

using state::kLipFrameSeconds;

}  // namespace pelto::view
