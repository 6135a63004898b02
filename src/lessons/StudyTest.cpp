#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "state/GameState.h"
#include "lessons/Rules.h"

#include "state/GameView.h"
#include "rules/ExamDay.h"
#include "platform/Wait.h"

#include <string>
#include <vector>

namespace pelto::lessons {
namespace {

// Warm-up rules W, before the test starts; they replace the "はい".
void warmUp(Pupil& p) {
    if (pct(50)) { p.M += 1; p.A += 1; }
    if (p.M < 40) { p.say("無理だよ"); }
    if (39 < p.M && p.M < 60) { p.say("本当"); }
    if (59 < p.M && p.M < 80) { p.say("やってやる"); }
    if (79 < p.M && p.M < 100) { p.say("ふっ"); }
    if (p.A > 99) { p.say("よしっ!"); }
}

// Score rules S: the reaction to the score of a test at school k. A score
// below 0 matches no row and the warm-up phrase stays.
void reactToScore(Pupil& p, int score, int k) {
    const int h = base::roundHalfEven(k / 2.0);
    if (score == 0) { p.say("切れた!"); p.A -= R(0, 10); p.M -= R(0, 10); }
    else if (1 <= score && score <= 29) { p.say("駄目だこりゃ"); p.A -= R(0, 8); p.M -= R(0, k); }
    else if (30 <= score && score <= 59) { p.say("あらっ"); p.A -= R(0, 4); p.M -= R(0, 3); }
    else if (60 <= score && score <= 69) { p.say("関係ねぇ"); p.I += R(0, h); p.M += 1; }
    else if (70 <= score && score <= 79) { p.say("残念"); p.I += R(0, h); }
    else if (80 <= score && score <= 89) { p.say("まいっか"); p.I += R(0, k); p.M += R(0, k); }
    else if (90 <= score && score <= 94) { p.say("よしっ!"); p.I += R(0, k); }
    else if (95 <= score && score <= 98) { p.say("いいねぇ"); p.I += R(0, k); p.M += R(0, k); }
    else if (score == 99) { p.say("いいねぇ"); p.I += k; p.A += k; }
    else if (score == 100) { p.say("やったぁ!"); p.A += k + 1; p.I += k + 1; p.M += k + 1; }
}

std::vector<std::string> schoolChoices() { return {state::SchoolNames.begin(), state::SchoolNames.end()}; }

// 個人: one student. A cancelled student choice is simply asked again,
// and a cancelled level goes back to the student choice: once the one-student
// test is chosen there is no way back to the test menu.
int testOneStudent() {
    state::GameView& view = state::view();
    state::state().ActivityMinutes = kTestOneMinutes;
    int s = -1;
    int k = -1;
    while (k < 0) {
        s = view.ChooseStudent("");
        if (!isStudentIndex(s)) continue;
        state::state().Students[s].Msg = "はい";
        view.WriteStudent(s);
        k = view.MakeSubMenu("難易度", schoolChoices());
    }

    state::Student& student = state::state().Students[s];
    Pupil p(student);
    warmUp(p);
    view.WriteStudent(s);
    platform::WaitMilliseconds(500);
    student.TestScore = rules::KoukouTest(k, s);
    p.I += 3;
    reactToScore(p, student.TestScore, k);
    view.WriteStudent(s, "テスト");
    return kTestOneMinutes;
}

// 全員: the whole class at school k.
int testWholeClass(int k) {
    state::GameView& view = state::view();
    state::state().ActivityMinutes = kTestAllMinutes;
    view.WriteMessageScroll("全員に" + state::SchoolNames[k] + "のテスト");
    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        p.say("はい");
        warmUp(p);
        view.WriteStudent(i);
    }
    platform::WaitMilliseconds(1200);
    view.WriteMessageScroll(minutesText(kTestAllMinutes) + "後・・・");
    platform::WaitMilliseconds(1200);
    for (int i = 0; i < state::kStudentCount; ++i) {
        state::Student& student = state::state().Students[i];
        Pupil p(student);
        student.TestScore = rules::KoukouTest(k, i);
        p.I += R(0, k);
        // A careless slip may take the stored score below 0.
        if (pct(25)) student.TestScore -= R(0, 5);
        reactToScore(p, student.TestScore, k);
        view.WriteStudent(i, "テスト");
    }
    return kTestAllMinutes;
}

}  // namespace

int StudyTest() {
    state::GameView& view = state::view();
    const std::string one = std::to_string(kTestOneMinutes), all = std::to_string(kTestAllMinutes);
    view.WriteMessageScroll("テスト(" + one + "分/" + all + "分)");
    for (;;) {
        int kind = view.MakeSubMenu("テスト(" + one + "/" + all + "分)", testMenu());
        if (kind < 0) return 0;
        if (kind == OneStudent) return testOneStudent();
        // A cancelled level goes back to the test menu.
        if (int k = view.MakeSubMenu("難易度", schoolChoices()); k >= 0) return testWholeClass(k);
    }
}

}  // namespace pelto::lessons
