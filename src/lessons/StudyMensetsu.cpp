#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "state/GameState.h"
#include "lessons/Rules.h"

#include "state/GameView.h"
#include "platform/Wait.h"

#include <string>
#include <vector>

namespace pelto::lessons {
namespace {

// A rebuke angers a student whose attitude and motivation are both low: two
// separate draws of R(0, 20), both taken.
bool takesOffence(Pupil& p) {
    int attitudeLimit = 50 + R(0, 20);
    int motivationLimit = 50 + R(0, 20);
    return p.A < attitudeLimit && p.M < motivationLimit;
}

// x − 1 / x, the quotient taken to four decimals: a value above 100 creeps
// back toward it.
base::Fixed easedDown(base::Fixed x) { return x - base::Fixed{1} / x; }

// The interview rules. Praise pleases when it names the student's stronger
// side (grades = I, attitude = A) and sounds sarcastic otherwise; a rebuke is
// taken well when it names the weaker side.
void interview(Pupil& p, Talk talk) {
    switch (talk) {
    case PraiseGrades:
        if (p.I < p.A) { p.say("嫌味か?"); p.A -= R(1, 3); }
        if (p.I > p.A) { p.say("ありがとうございました"); p.A += R(1, 4); p.M += R(1, 5); }
        if (pct(20)) { p.say("目覚めた!"); p.A += R(1, 4); p.M += R(1, 5); }
        break;
    case PraiseAttitude:
        if (p.A < p.I) { p.say("嫌味か?"); p.A -= R(0, 3); }
        if (p.I < p.A) { p.say("ありがとうございました"); p.A += 3; p.M += 3; }
        if (pct(10)) { p.say("目覚めた!"); p.A += R(4, 9); p.M += R(4, 9); }
        break;
    case ScoldGrades:
        if (takesOffence(p)) { p.say("むかつく"); p.A -= R(0, 3); return; }
        if (p.A < p.I) { p.say("嫌味か?"); p.A -= R(0, 3); }
        if (pct(20)) { p.say("目覚めた!"); p.A += R(2, 3); p.M += R(2, 9); }
        if (p.I < p.A) { p.say("ありがとうございました"); p.I += 1; p.A += 3; p.M += 3; }
        break;
    case ScoldAttitude:
        if (takesOffence(p)) { p.say("むかつく"); p.A -= R(0, 3); return; }
        if (p.I < p.A) { p.say("嫌味か?"); p.A -= R(0, 3); }
        if (p.A < p.I) { p.say("ありがとうございました"); p.A += 3; p.M += 3; }
        if (pct(10)) { p.say("目覚めた!"); p.A += R(4, 9); p.M += R(4, 9); }
        break;
    case Listen:
        p.say("ありがとうございました");
        if (pct(20)) { p.say("目覚めた!"); p.A += R(0, 3); p.A += R(0, 5); }
        p.I += 1; p.A += 1; p.M += 1;
        if (p.M > 100) { p.M = easedDown(p.M); }
        if (p.A > 100) { p.A = easedDown(p.A); }
        break;
    }
}

}  // namespace

int StudyMensetsu() {
    state::GameView& view = state::view();
    view.WriteMessageScroll("面接(" + minutesText(kMensetsuMinutes) + ")");
    int s = view.ChooseStudent("誰と面接しますか?");
    if (!isStudentIndex(s)) return 0;

    state::Student& student = state::state().Students[s];
    student.Msg = "はい";
    view.WriteStudent(s);
    int talk = view.MakeSubMenu(student.Name + "と面接", menuOf(kTalkMenu));
    if (talk < 0) return 0;  // the student keeps "はい"
    view.WriteMessageScroll("");
    platform::WaitMilliseconds(500);

    Pupil p(student);
    interview(p, static_cast<Talk>(talk));
    view.WriteStudent(s);
    return kMensetsuMinutes;
}

}  // namespace pelto::lessons
