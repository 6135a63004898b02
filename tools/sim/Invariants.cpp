/*
 * Holds the live game state to its rules at the moments the view reports, and turns each breach
 * into a line of text. The minutes and the size of a change are judged one activity at a time:
 * commandAwaited closes the last activity and takes a snapshot, the drawing calls compare with it,
 * and endActivity makes a final comparison and clears it. Without a snapshot only the fixed bounds
 * are checked. newGame drops a snapshot left by an earlier game.
 */
#include "Invariants.h"

#include "state/GameReach.h"
#include "state/GameState.h"

namespace pelto::sim {
namespace {

constexpr std::size_t kProblemsKept = 20;

std::array<base::Fixed, 3> valuesOf(const state::Student& s) { return {s.IQ, s.Attitude, s.Motivation}; }

// The text must be exactly one digit, so an empty string or "01" fails. This works only while
// kSchoolCount is at most 10.
bool isSchoolIndex(const std::string& text) {
    return text.size() == 1 && text[0] >= '0' && text[0] < '0' + state::kSchoolCount;
}

}  // namespace

void InvariantChecker::newGame(int game) {
    game_ = game;
    activityStart_.reset();
    lastDrawn_.reset();
    valuesAtStart_.reset();
}

void InvariantChecker::studentDrawn(int index) {
    if (index < 0 || index >= state::kStudentCount) {
        report("student " + std::to_string(index) + " drawn, no such desk");
        return;
    }
    const state::Student& s = state::state().Students[static_cast<std::size_t>(index)];
    const std::string who = "student " + std::to_string(index) + " drawn with ";
    if (s.IQ < 0) report(who + "知能 " + s.IQ.toString());
    if (s.Attitude < 0 || s.Attitude > 200 || (s.Attitude > 0 && s.Attitude < 1)) {
        report(who + "態度 " + s.Attitude.toString());
    }
    if (s.Motivation < 0 || s.Motivation > 150) report(who + "意欲 " + s.Motivation.toString());
    if (!valuesAtStart_) return;
    static constexpr const char* kNames[] = {"知能", "態度", "意欲"};
    const std::array<base::Fixed, 3> now = valuesOf(s);
    for (std::size_t v = 0; v < now.size(); ++v) {
        const base::Fixed before = (*valuesAtStart_)[static_cast<std::size_t>(index)][v];
        // The distance without its sign, so a fall is held to the same limit as a rise. It is
        // measured from the start of the activity, so several small steps add up.
        const base::Fixed moved = now[v] > before ? now[v] - before : before - now[v];
        if (moved > state::kMostChangeInAStep) {
            report(who + kNames[v] + " moved by " + moved.toString() + " in one activity");
        }
    }
}

void InvariantChecker::scoreDrawn() {
    const state::ClassState& c = state::state().Class;
    if (c.Score < 0) report("score drawn negative: " + c.Score.toString());
    if (!activityStart_) return;
    // From a start of 100, drawings of 100, 80 and 80 pass. Drawings of 100, 80 and 70 are
    // reported, because 80 is neither the start nor the new value.
    if (c.MinutesLeft > *activityStart_) {
        report("MinutesLeft rose during an activity: " + std::to_string(*activityStart_) + " to " +
               std::to_string(c.MinutesLeft));
    } else if (lastDrawn_ && *lastDrawn_ != *activityStart_ && c.MinutesLeft != *lastDrawn_) {
        report("MinutesLeft changed twice in one activity: " + std::to_string(*activityStart_) + ", " +
               std::to_string(*lastDrawn_) + ", " + std::to_string(c.MinutesLeft));
    }
    lastDrawn_ = c.MinutesLeft;
}

// A second call in a row finds no snapshot and does nothing, so activitiesEnded may be followed by
// finalShown.
void InvariantChecker::endActivity() {
    if (activityStart_ && lastDrawn_ && state::state().Class.MinutesLeft != *lastDrawn_) {
        report("MinutesLeft changed without being drawn: " + std::to_string(*lastDrawn_) + " to " +
               std::to_string(state::state().Class.MinutesLeft));
    }
    activityStart_.reset();
    lastDrawn_.reset();
    valuesAtStart_.reset();
}

void InvariantChecker::commandAwaited() {
    // Must come before the new snapshot: it compares with the old lastDrawn_ and then clears all
    // three fields.
    endActivity();
    activityStart_ = state::state().Class.MinutesLeft;
    // Counts the start as drawn, so endActivity also catches a change in an activity that drew no
    // score at all.
    lastDrawn_ = activityStart_;
    valuesAtStart_.emplace();
    for (std::size_t i = 0; i < state::kStudentCount; ++i) (*valuesAtStart_)[i] = valuesOf(state::state().Students[i]);
}

void InvariantChecker::activitiesEnded() { endActivity(); }

void InvariantChecker::finalShown() {
    endActivity();
    const auto& students = state::state().Students;
    for (std::size_t i = 0; i < students.size(); ++i) {
        if (!isSchoolIndex(students[i].Koukou)) {
            report("student " + std::to_string(i) + " sat the exam for school \"" + students[i].Koukou + "\"");
        }
    }
}

void InvariantChecker::report(const std::string& problem) {
    // Counts on past kProblemsKept, so the total can be larger than the list of texts.
    ++problemCount_;
    if (problems_.size() < kProblemsKept) problems_.push_back("game " + std::to_string(game_) + ": " + problem);
}

}  // namespace pelto::sim
