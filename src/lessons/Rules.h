#pragma once

#include "base/Fixed.h"
#include "state/Student.h"
#include "lessons/Reactions.h"
#include "platform/Random.h"

#include <string>
#include <string_view>

namespace pelto::lessons {

// The rule notation of the activities, so that a rule reads like its row in
// the rule tables:
//
//     if (pct(20) && p.I < 60) { p.say("やってやる"); p.I += 2 + R(0, 4); p.A += 1; }
//
// A rule's random test always stands first in its guard, so it is drawn
// whether or not the value conditions hold and a seeded game consumes the
// generator the same way whatever the students' values are. The draws of a
// rule's changes are taken only when the rule fires, left to right, each in
// a statement of its own: "A + R(0, 3) + R(0, 5)" is two additions to A,
// since a compiler may evaluate the operands of one sum in either order and
// a seeded game would then replay differently from one build to another.

// P %: one draw of Chance.
inline bool pct(double percent) { return platform::Chance(percent); }
// R(a, b): a whole number from a to b, both included.
inline int R(int low, int high) { return platform::RandomRange(low, high); }
// 1 in n.
inline bool oneIn(int n) { return platform::OneIn(n); }

// The student a rule list works on: I, A and M are its intelligence,
// attitude and motivation, changed in place; say() sets the balloon phrase
// (a later rule's phrase replaces an earlier one).
struct Pupil {
    explicit Pupil(state::Student& s) : I(s.IQ), A(s.Attitude), M(s.Motivation), msg(s.Msg) {}

    void say(std::string_view phrase) { msg = phrase; }

    base::Fixed& I;
    base::Fixed& A;
    base::Fixed& M;
    std::string& msg;
};

// A student chosen with the mouse; the view hands back -1 on a cancel, and
// any other index outside 0..5 counts as a cancel too.
inline bool isStudentIndex(int i) { return i >= 0 && i < state::kStudentCount; }

// LearningGain as the fixed-point amount added to IQ: the four decimals the
// single-precision value shows (1.97 adds 1.9700).
inline base::Fixed gain(base::Fixed v, int mode) {
    return base::Fixed::fromFloat(LearningGain(v, mode));
}

}  // namespace pelto::lessons
