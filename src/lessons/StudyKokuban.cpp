#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "state/GameState.h"
#include "state/Pacing.h"
#include "lessons/Rules.h"

#include "state/GameView.h"
#include "platform/Wait.h"

#include <array>
#include <string>
#include <vector>

namespace pelto::lessons {
namespace {

using base::Fixed;

// 50 % → no phrase; I + times × LearningGain(I, mode). The first rule of
// every level, and the first row of "要点のみ写させる".
void learnHalfTheTime(Pupil& p, int mode, int times = 1) {
    if (pct(50)) p.I += times * gain(p.I, mode);
}

// Rows 3 to 5 of "全部写させる", alike at every level: copying the whole
// board wears out the unwilling and keeps the keen busy.
void copyingTires(Pupil& p) {
    // The rows add up, as M below 20 is also below 50. With M = 21 the first row leaves 19, so the
    // second can hit in the same pass.
    if (pct(60) && p.M < 50) { p.say("かったりぃ"); p.A -= 2; p.M -= 2; }
    if (pct(60) && p.M < 20) { p.say("かったりぃ"); p.A -= 3; p.I -= 2; p.M -= 3; }
    if (pct(65) && p.M > 70) { p.say("やってやる"); p.I += R(1, 2); }
}

// Copying the whole board ("全部写させる") of an "応用" or "色々" lesson: too
// hard to copy blindly for a weak student who does not care.
void copyingTooHard(Pupil& p) {
    if (pct(90) && p.I < 50 && p.M < 60) { p.say("ふざけんな"); p.A -= R(0, 3); p.M -= R(0, 2); }
}

void kisoNoCopy(Pupil& p) {
    // The first rule is exactly one of three cases, by S = M + A taken once.
    Fixed S = p.M + p.A;
    if (S < 40) { p.say("ふむふむ"); p.A += 1; p.I += 2 * gain(p.I, 0); }
    else if (S <= 120) { p.say("そうか"); p.A += 1; p.I += 2 * gain(p.I, 0); }
    else { p.say("つまらない"); p.M -= R(0, 2); p.A -= R(0, 2); }
    p.M += R(0, 1);
    if (pct(20) && p.I < 60) { p.say("やってやる"); p.I += 2 + R(0, 4); p.A += 1; }
}

void kisoKeyPoints(Pupil& p) {
    learnHalfTheTime(p, 0);
    if (pct(70) && p.I < 60) { p.say("やってやる"); p.I += R(2, 4); p.A += 1; }
    if (pct(70) && p.I > 90 && p.A < 70) { p.say("意味ない"); p.M -= 2; p.A -= R(0, 2); }
    if (pct(80) && p.I < 45) { p.say("やってやる"); p.M += 1; p.I += R(1, 4); }
    if (pct(60) && p.I < 60 && p.M > 70 && p.A > 50) {
        p.say("やってやる"); p.A += 2; p.I += R(1, 3); p.M += 2;
    }
}

void kisoEverything(Pupil& p) {
    if (pct(70) && p.M > 60 && p.I < 60) { p.say("やってやる"); p.I += R(3, 4); }
    if (pct(70) && p.M > 90 && p.I > 80) { p.say("やってやる"); p.I += R(1, 3); }
    copyingTires(p);
}

void ouyouNoCopy(Pupil& p) {
    if (pct(45) && p.I < 50) { p.say("わかんねぇ"); p.A -= R(0, 2); p.M -= R(0, 2); }
    if (pct(80) && p.I > 49 && p.M > 60) {
        p.say("楽勝だ"); p.I += R(1, 3); p.A += R(1, 2); p.M += R(1, 4);
    }
    if (pct(50) && 40 < p.I && p.I < 75) { p.say("むずかしい"); p.I += R(1, 3); }
    if (pct(60) && p.I > 70 && p.M < 80) { p.say("そうか"); p.I += R(0, 2); p.M += 4; }
    if (pct(20) && p.I > 70) { p.say("そうか"); p.I += R(0, 2) + 2; p.A += R(0, 3); }
}

void ouyouKeyPoints(Pupil& p) {
    learnHalfTheTime(p, 1);
    if (pct(70) && p.I > 65) { p.say("やってやる"); p.I += R(1, 5); p.A += 1; }
    if (pct(70) && p.I < 50 && p.A < 70) { p.say("意味ない"); p.M -= 2; p.A -= R(0, 2); }
    if (pct(80) && p.I < 45) { p.say("むかつく"); p.M -= 1; p.A -= 1; }
    if (pct(60) && p.I > 40 && p.M > 70 && p.A > 50) {
        p.say("やってやる"); p.A += 2; p.I += R(1, 3); p.M += 2;
    }
}

void ouyouEverything(Pupil& p) {
    if (pct(70) && p.M > 80 && p.I > 60) { p.say("やってやる"); p.I += R(4, 8); }
    // Reachable through the rule above: with M = 95 and I = 77, a gain of 4 makes I 81 and this
    // rule can add more.
    if (pct(70) && p.M > 90 && p.I > 80) { p.say("やってやる"); p.I += R(4, 6); }
    copyingTires(p);
    // Runs after copyingTires, which may take 2 from I: a student with I = 51 and M = 10 can drop
    // to 49 and so come under the I < 50 limit here.
    copyingTooHard(p);
}

void iroiroNoCopy(Pupil& p) {
    if (pct(35) && p.I > 35 && p.M > 60) {
        p.say("楽勝だ"); p.I += R(1, 2); p.A += R(0, 2); p.M += R(0, 4);
    }
    if (pct(45) && p.I < 20) { p.say("わかんねぇ"); p.A -= R(0, 2); p.M -= R(0, 2); }
    if (pct(50) && p.I > 55) { p.say("なるほど"); p.I += R(1, 2); p.M += 4; }
    if (pct(90) && p.I > 70) { p.say("そうか"); p.I += 2; p.A += R(1, 3); }
    if (pct(50)) { p.say("そうか"); p.I += R(1, 2); }
}

void iroiroKeyPoints(Pupil& p) {
    learnHalfTheTime(p, 2, 2);
    if (pct(65) && p.I > 45) { p.say("やってやる"); p.I += R(1, 5); p.A += 1; }
    if (pct(70) && p.I < 30 && p.A < 70) { p.say("意味ない"); p.M -= 2; p.A -= R(0, 2); }
    if (pct(80) && p.I < 30) { p.say("むかつく"); p.M -= 1; p.A -= 1; }
    if (pct(60) && p.I > 35 && p.M > 65 && p.A > 50) {
        p.say("やってやる"); p.A += 1; p.I += R(1, 2); p.M += 1;
    }
}

void iroiroEverything(Pupil& p) {
    if (pct(70) && p.M > 80 && p.I > 50) { p.say("やってやる"); p.I += R(1, 5); }
    if (pct(70) && p.M > 90 && p.I > 65) { p.say("やってやる"); p.I += R(1, 5); }
    copyingTires(p);
    copyingTooHard(p);
}

using RuleList = void (*)(Pupil&);

// By level (基礎, 応用, 色々), then by how much is copied.
constexpr std::array<std::array<RuleList, 3>, 3> kRuleLists = {{
    {kisoNoCopy, kisoKeyPoints, kisoEverything},
    {ouyouNoCopy, ouyouKeyPoints, ouyouEverything},
    {iroiroNoCopy, iroiroKeyPoints, iroiroEverything},
}};

}  // namespace

int StudyKokuban() {
    state::GameView& view = state::view();
    state::state().ActivityMinutes = kKokubanMinutes;
    view.WriteMessageScrollKoma("黒板・授業(" + minutesText(kKokubanMinutes) + ")");

    const std::vector<std::string> levels = menuOf(kSubjectMenu);
    const std::vector<std::string> copying = menuOf(kCopyMenu);
    int level = -1;
    int copy = -1;
    while (copy < 0) {
        level = view.MakeSubMenu("黒板・授業", levels);
        if (level < 0) return 0;
        copy = view.MakeSubMenu("黒板の文字を生徒に", copying);
    }
    view.WriteMessageScrollKoma(">" + levels[level] + ">" + copying[copy]);

    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        learnHalfTheTime(p, level);
        kRuleLists[level][copy](p);
        view.WriteStudent(i);
        state::StandardPause();
    }
    return kKokubanMinutes;
}

}  // namespace pelto::lessons
