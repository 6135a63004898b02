#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "state/GameState.h"
#include "state/Pacing.h"
#include "lessons/Rules.h"

#include "state/GameView.h"
#include "platform/Wait.h"

#include <string>
#include <vector>

namespace pelto::lessons {
namespace {

struct Handout {
    Subject subject;
    int n;  // sheets, 1..3
    Density density;
};

// Within a subject each rule asks for a different pair of n and density, so at most one can hit
// for a student. Some handouts match none, such as two sheets of Ouyou or Iroiro. The random draw
// stands first in each test and is made even if the rest fails, so moving it would alter the
// sequence of draws.
void subjectRules(Pupil& p, const Handout& h) {
    const int n = h.n;
    const Density d = h.density;
    switch (h.subject) {
    case Kiso:
        if (R(0, 4) == 1 && n == 1 && d == Futsuu && p.I < 60) { p.say("やってやる"); p.I += 1; p.A += 1; }
        if (R(0, 4) != 1 && n == 1 && d == Bisshiri && p.M > 70 && p.I < 120) {
            p.say("やってやる"); p.I += 2; p.A += 1;
        }
        if (R(0, 4) != 1 && n == 1 && d == Yuttari && p.M < 40 && p.I < 40) {
            p.say("やってやる"); p.I += 2; p.M += 1;
        }
        if (R(0, 3) != 1 && n == 2 && d == Yuttari && p.I < 40) { p.say("やってやる"); p.I += 3 + R(0, 3); }
        if (R(0, 3) == 1 && n == 3 && d == Bisshiri) { p.say("意味ない"); p.A -= 3; p.I -= 1; p.M -= 2; }
        break;
    case Ouyou:
        if (R(0, 2) == 1 && n == 3 && d == Bisshiri && 79 < p.I && p.I < 130) { p.say("楽勝だ"); p.I += 3; }
        if (R(0, 2) == 1 && n == 1 && d == Yuttari && p.M > 30 && 40 < p.I && p.I < 100) {
            p.say("よしっ!"); p.I += 3;
        }
        if (R(0, 3) != 2 && n == 1 && d == Bisshiri && p.M > 90 && p.I > 90) {
            p.say("やってやる"); p.I += R(0, 3); p.A += 2; p.M += 2;
        }
        break;
    case Iroiro:
        if (R(0, 3) != 2 && n == 3 && d == Bisshiri && p.M > 80 && p.I < 110) {
            p.say("やってやる"); p.I += 3 + R(0, 3); p.A += 1; p.M += 1;
        }
        if (R(0, 3) != 2 && n == 1 && d == Bisshiri && p.M > 80 && p.I < 110) {
            p.say("やってやる"); p.I += 2; p.A += 1; p.M += 1;
        }
        break;
    }
}

// How many of the three choices suit the student, 0..3: an able student
// likes applied work, a keen one many dense sheets, an idle one a single
// loose sheet.
int fit(const Pupil& p, const Handout& h) {
    int f = 0;
    // Each of the three sums adds 0 or 1. Kiso, one sheet, Futsuu for I = 45 and M = 25 gives 1 +
    // 1 + 0 = 2. An M from 30 to 40 suits no sheet count.
    f += (h.subject == Kiso && p.I < 50) || (h.subject == Ouyou && p.I > 49) ||
         (h.subject == Iroiro && p.I > 40);
    f += (h.n == 1 && p.M < 30) || (h.n == 2 && p.M > 40) || (h.n == 3 && p.M > 80);
    f += (h.density == Bisshiri && p.M > 80) || (h.density == Futsuu && p.M > 50) ||
         (h.density == Yuttari && p.M < 51);
    return f;
}

void fitRules(Pupil& p, const Handout& h) {
    const int n = h.n;
    const int f = fit(p, h);
    if (R(0, 2) == 1 && f == 0) { p.say("むかつく"); p.M -= n; p.A -= n; }
    if (R(0, 3) != 1 && f == 1) { p.say("やってやる"); p.M += 2; p.A += 2; p.I += n; }
    if (R(0, 3) != 1 && f == 2) { p.say("ふっ"); p.I += n; p.A += 2; p.M += 2; }
    if (R(0, 3) != 1 && f == 3) { p.say("楽勝だ"); p.I += n; p.A += 3; p.M += 3; }
}

void handOut(Pupil& p, const Handout& h) {
    p.say("");
    subjectRules(p, h);
    // The gain rule: its phrase is said whenever the draw holds, even when
    // the gain itself comes out 0, and it replaces a subject rule's phrase.
    if (pct(50)) { p.say("ふむふむ"); p.I += h.n * gain(p.I, h.subject); }
    if (p.msg.empty()) fitRules(p, h);
}

}  // namespace

int StudyPrint() {
    state::GameView& view = state::view();
    state::state().ActivityMinutes = kSheetMinutes;
    const std::string span = "(" + std::to_string(kSheetMinutes) + "～" + minutesText(kMostSheetMinutes) + ")";
    view.WriteMessageScroll("プリント" + span + ">");

    // Any cancel ends the handout; it never goes back to an earlier menu.
    const std::vector<std::string> subjects = menuOf(kSubjectMenu);
    int subject = view.MakeSubMenu("プリント" + span + "？", subjects);
    if (subject < 0) return 0;
    int sheets = view.MakeSubMenu(subjects[subject] + "を何枚？[" + minutesText(kSheetMinutes) + "]", sheetMenu());
    if (sheets < 0) return 0;
    const int n = sheets + 1;
    state::state().ActivityMinutes = kSheetMinutes * n;
    const std::vector<std::string> densities = menuOf(kDensityMenu);
    int density = view.MakeSubMenu("中身の濃さは？", densities);
    if (density < 0) return 0;

    const std::string sheetWord(kSheetWords[static_cast<std::size_t>(sheets)]);
    view.WriteMessageScroll("プリント>" + subjects[subject] + "> " + sheetWord + " > " + densities[density]);

    const Handout h{static_cast<Subject>(subject), n, static_cast<Density>(density)};
    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        handOut(p, h);
        state::StandardPause();
        view.WriteStudent(i);
    }
    return kSheetMinutes * n;
}

}  // namespace pelto::lessons
