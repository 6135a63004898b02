/*
 * Offers a choice of break lengths and applies the chosen one to the whole class. StudyRestTime
 * turns the menu choice into a factor n, runs takeABreak for each student and returns the minutes
 * used, or 0 when the menu is cancelled. The same n scales both the time spent and most of the
 * random amounts.
 */
#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "state/GameState.h"
#include "lessons/Rules.h"

#include "state/GameView.h"

#include <string>

namespace pelto::lessons {
namespace {

// A break of 5n minutes. Rules 6 to 14 have no random test: every break
// cools down whoever runs too high and rewards the attentive, the longer the
// break the more.
void takeABreak(Pupil& p, int n) {
    if (pct(20) && p.A < 30 && p.I < 30) { p.say("目覚めた"); p.A += R(0, 5 * n); p.M += R(0, 5 * n); }
    if (pct(10) && p.A < 20 && p.I < 20) { p.say("かったりぃ"); p.A -= R(0, 5); p.M -= R(0, 5); }
    if (pct(45) && p.A > 80 && p.M > 80 && p.I > 80) { p.say("やったぁ!"); p.A += R(0, n); p.M += R(0, n); }
    if (pct(45) && p.M < 40) { p.say("やったぁ!"); p.A += R(0, n); p.M += R(0, n); }
    if (pct(20) && p.A < 60) { p.say("やったぁ!"); p.A += R(0, n); p.M += R(0, n); }
    // The cooling steps run in sequence on the already lowered value, so a high A can pass this
    // test and then the ones at 150 and 200, with ranges up to n, 2n and 4n.
    if (p.A > 100) { p.say("いいねぇ"); p.A -= R(0, n); }
    if (p.M > 100) { p.say("いいねぇ"); p.M -= R(0, n); }
    if (p.A > 150) { p.say("いいねぇ"); p.A -= R(0, 2 * n); }
    if (p.M > 150) { p.say("いいねぇ"); p.M -= R(0, 2 * n); }
    if (p.A > 200) { p.say("いいねぇ"); p.A -= R(0, 4 * n); }
    if (p.M > 200) { p.say("いいねぇ"); p.M -= R(0, 4 * n); }
    if (p.A > 100) { p.say("いいねぇ"); p.I += R(0, n); }
    if (p.A > 120) { p.say("いいねぇ"); p.I += R(0, n); }
    if (p.A > 160) { p.say("いいねぇ"); p.I += R(0, n); }
    if (pct(40)) { p.say("いいねぇ"); p.A += R(0, 2); p.M += R(0, 2); p.I += R(0, 2); }
}

}  // namespace

int StudyRestTime() {
    state::GameView& view = state::view();
    view.WriteMessageScroll("休憩(" + minutesText(kBreakStepMinutes) + "～" + minutesText(kMostBreakMinutes) + ")");
    int choice = view.MakeSubMenu("休憩", breakMenu());
    // Leaves before any student is touched, so a cancelled break costs no time.
    if (choice < 0) return 0;
    // Menu entries count from 0: choice 2 gives n = 3, a break of three steps.
    const int n = choice + 1;
    view.WriteMessageScroll(minutesText(kBreakStepMinutes * n) + "間の休憩");
    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        takeABreak(p, n);
        view.WriteStudent(i);
    }
    return kBreakStepMinutes * n;
}

}  // namespace pelto::lessons
