#include "state/GameState.h"

#include "state/StatusWords.h"

#include <algorithm>

namespace pelto::state {
namespace {

GameState theState;

}  // namespace

GameState& state() { return theState; }

void resetState() { theState = GameState{}; }

base::Fixed ClassTotal(const GameState& game) {
    base::Fixed total;
    for (const Student& s : game.Students) total += s.Attitude + s.IQ + s.Motivation;
    return total;
}

base::Fixed GetTotal() { return ClassTotal(theState); }

void ClampStudent(int index) {
    Student& s = theState.Students.at(static_cast<std::size_t>(index));
    // The order matters: an attitude of 0.5 is first dropped to 0 (below 1).
    if (s.Attitude < 1) s.Attitude = 0;
    if (s.Motivation > 150) s.Motivation = 150;
    if (s.Attitude > 200) s.Attitude = 200;
    if (s.Motivation < 0) s.Motivation = 0;
    if (s.IQ < 0) s.IQ = 0;
    if (s.Attitude < 0) s.Attitude = 0;
}

void KeepShown(int index, const std::optional<SpokenPhrase>& spoken) {
    Student& s = theState.Students.at(static_cast<std::size_t>(index));
    s.AttitudeWord = attitudeWord(s.Attitude.roundToInt());
    if (!spoken) return;
    s.MsgShown = spoken->phrase;
    s.Face = spoken->face;
}

void KeepIdlePose(int index, const FaceParts& face) {
    FaceParts& kept = theState.Students.at(static_cast<std::size_t>(index)).Face;
    kept = face;
    // Each posed part has four rows; a pose past them (the sleepy mouth) is
    // drawn, and kept, as the last row.
    for (int* pose : {&kept.MayuPose, &kept.MePose, &kept.KuchiPose}) *pose = std::clamp(*pose, 0, 3);
}

void clearStudents() {
    for (Student& s : theState.Students) s = Student{};
}

}  // namespace pelto::state
