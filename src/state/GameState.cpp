#include "state/GameState.h"

namespace pelto::state {
namespace {

GameState theState;

}  // namespace

GameState& state() { return theState; }

void resetState() { theState = GameState{}; }

base::Fixed GetTotal() {
    base::Fixed total;
    for (const Student& s : theState.Students) total += s.Attitude + s.IQ + s.Motivation;
    return total;
}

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

void clearStudents() {
    for (Student& s : theState.Students) s = Student{};
}

}  // namespace pelto::state
