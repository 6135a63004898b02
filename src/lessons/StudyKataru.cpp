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

// Both ends of R are included, so R(0, 4) == 1 holds for one of five values and R(0, 2) == 1 for
// one of three.
void talkFuture(Pupil& p, Tone tone) {
    switch (tone) {
    case Omoshiroku:
        p.A += 1; p.M += 1;
        if (R(0, 4) == 1 && p.M < 50) { p.say("なるほど"); p.A += 1; }
        if (R(0, 4) == 1 && p.M < 50) { p.say("いいねぇ"); p.A += 1; }
        if (R(0, 2) == 1 && p.M > 49) { p.say("ふむふむ"); p.A += R(0, 2); p.M += 2 + R(0, 5); }
        if (R(0, 4) == 1 && p.I < 30) { p.say("関係ねぇ"); p.A -= R(0, 3); }
        if (R(0, 2) == 1 && p.I > 49) { p.say("そうか"); p.A += R(0, 3); p.M += R(0, 3) + 1; }
        break;
    case Majimeni:
        if (R(0, 2) == 1 && p.M < 40) { p.say("いいねぇ"); p.A -= R(0, 3); p.M -= R(0, 2); }
        if (R(0, 4) == 1 && p.M > 39) { p.say("ふむふむ"); p.A += R(0, 3); p.M += 3; }
        if (R(0, 3) == 1 && p.I > 50) { p.say("本当"); p.A += R(0, 2); p.M += R(0, 4); }
        if (R(0, 4) == 1 && p.I < 51) { p.say("いいねぇ"); p.A -= 3; p.M -= R(0, 4); }
        break;
    case Yasashiku:
        if (R(0, 3) == 1 && p.M < 10) { p.say("かったりぃ"); p.A -= R(0, 3); p.M -= R(0, 3); }
        // With != the test holds for four of the five values, so motivation below 40 usually rises
        // here, by 5 to 10.
        if (R(0, 4) != 1 && p.M < 40) { p.say("やってやる"); p.A += R(0, 2); p.M += R(0, 5) + 5; }
        if (R(0, 2) == 1 && p.M > 9) { p.say("そうか"); p.A += R(0, 2); p.M += R(0, 5) + 2; }
        if (R(0, 2) == 1 && 29 < p.I && p.I < 90) { p.say("やってやる"); p.A += R(0, 2); p.M += R(0, 5); }
        break;
    }
}

void talkHighSchool(Pupil& p, Tone tone) {
    // Given for every tone and before any guard: a motivation of 29 is already 30 when the p.M <
    // 30 rules test it.
    p.A += 1; p.M += 1;
    switch (tone) {
    case Omoshiroku:
        if (R(0, 2) == 1 && p.M < 30) { p.say("ふっ"); p.I += R(0, 5); }
        // Separate from the rule above, so a student low in both motivation and attitude can gain
        // intelligence twice, up to 10 points in all.
        if (R(0, 2) == 1 && p.A < 30) { p.say("ふっ"); p.I += R(0, 5); }
        if (R(0, 2) == 1 && p.I > 70) { p.say("意味ない"); p.A -= 3; }
        if (R(0, 4) == 1 && p.M > 80) { p.say("ふざけんな"); p.A -= 2; }
        break;
    case Majimeni:
        if (R(0, 20) == 1) { p.say("そうか"); p.I += R(0, 3); p.A += R(0, 3); p.M += R(0, 3); }
        if (R(0, 4) == 1 && p.I > 70 && p.M > 70) {
            p.say("そうか"); p.I += R(0, 4); p.A += R(0, 4); p.M += R(0, 4);
        }
        if (R(0, 5) == 1 && p.I < 15) { p.say("厭味か"); p.A -= 2; p.M -= 1; }
        if (R(0, 3) == 1 && p.I < 50) { p.say("楽勝だ"); p.I += 2; p.A += 2; p.M += 2; }
        if (R(0, 3) == 1 && p.M < 50) { p.say("意味ない"); p.I -= 1; p.A -= 2; p.M -= 2; }
        if (R(0, 2) == 1 && p.M > 80) { p.say("やってやる"); p.I += R(0, 4); p.A += 1; p.M += R(0, 3); }
        if (R(0, 3) == 1 && p.A < 50) { p.say("いいねぇ"); p.I -= 2; p.A -= 2; p.M -= 2; }
        if (R(0, 3) == 1 && p.A < 50) { p.say(""); }  // silence, erasing any earlier phrase
        break;
    case Yasashiku:
        if (R(0, 2) == 1 && p.M < 30) { p.say("かったりぃ"); p.A -= R(0, 3); }
        if (R(0, 4) != 1 && p.M > 40 && p.I < 90) { p.say("そうか"); p.I += R(0, 3); p.M += 2; p.A += 1; }
        if (R(0, 5) == 1 && p.I < 40) { p.say("わかんねぇ"); p.I -= R(0, 3); p.A -= 2; p.M -= 3; }
        // This guard has no random test: it fires for every student who reaches it with these
        // values, and its phrase replaces whatever was said before.
        if (p.I < 49 && p.A > 10) { p.say("いいねぇ"); p.A += R(0, 3); p.M += R(0, 3); p.I += R(0, 7); }
        if (R(0, 35) == 1) { p.say("目覚めた"); p.I += R(0, 10); p.A += R(0, 10); p.M += R(0, 10); }
        // Drawn apart from the rule above, so both can fire for one student; this phrase then
        // stays and the changes add up.
        if (R(0, 35) == 1) { p.say("やってやる"); p.I += R(0, 10); p.A += R(0, 10); p.M += R(0, 20); }
        break;
    }
}

void chat(Pupil& p) {
    p.A += 1; p.M += 1;
    if (R(0, 2) == 1) { p.I += R(0, 2); }
    if (R(0, 2) == 1 && p.A < 30) { p.say("ふっ"); p.A += R(0, 3); p.I += 2; }
    if (R(0, 2) == 1 && p.M < 25) { p.say("そうか"); p.M += R(0, 4); p.I += R(0, 4); }
    if (R(0, 3) == 1) { p.say("ふむふむ"); p.A += 2; p.M += 2; }
    if (R(0, 4) == 1 && p.I > 90) { p.say("意味ない"); p.A -= 1; }
    if (R(0, 2) == 1) { p.say("そうか"); p.A += 1; p.M += 1; }
    if (R(0, 2) == 1 && p.M < 39) { p.say("いいねぇ"); p.A -= R(0, 2); p.M -= R(0, 2); }
    // Tests the attitude as the rules above left it: a start of 28 is 29 after the opening point,
    // and the 2 points of "ふむふむ" make 31, which fails here unless the rule just above lowers it
    // again.
    if (R(0, 2) == 1 && p.A < 30) { p.say("そうか"); p.A += 1; p.M += 1; p.I += 2; }
    if (R(0, 3) == 1) { p.say("そうか"); p.A += 1; p.M += 1; p.I += 2; }
}

void jokes(Pupil& p) {
    p.A += 1; p.M += 1;
    if (oneIn(30) && p.M > 14) { p.say("ははは"); p.A += R(0, 6); p.M += R(0, 5); }
    if (oneIn(30) && p.M < 15) { p.say("ふざけんな"); p.A -= 1; p.M -= R(0, 2); }
    if (oneIn(70) && p.I > 70) { p.say("意味ない"); p.A -= R(0, 3); }
    if (oneIn(20) && p.I > 80) { p.say("ふっ"); p.A += R(0, 6); }
    if (oneIn(60) && p.M < 30) { p.say("いいねぇ"); p.A += 1; p.M += 1; }
    // From here on the odds come from R, not oneIn: R(0, 8) == 1 is one value in nine, while
    // oneIn(30) is one in thirty.
    if (R(0, 8) == 1) { p.say("ふっ"); p.A += 5; p.M += 7; }
    if (R(0, 20) == 1) { p.say("目覚めた"); p.A += 10; p.M += R(0, 5) + 10; }
    if (R(0, 40) == 1) { p.say("切れた!"); p.A -= 6; p.M -= R(0, 8); }
}

void talkTo(Pupil& p, Topic topic, Tone tone) {
    switch (topic) {
    case Shourai: talkFuture(p, tone); break;
    case Koukou: talkHighSchool(p, tone); break;
    case Zatsudan: chat(p); break;
    case Joudan: jokes(p); break;
    }
}

}  // namespace

int StudyKataru() {
    state::GameView& view = state::view();
    state::state().ActivityMinutes = kKataruMinutes;
    view.WriteMessageScroll("語る(" + minutesText(kKataruMinutes) + ")");

    // Only the two serious topics ask for a tone; cancelling the tone goes
    // back to the topics.
    int topic = -1;
    int tone = -1;
    while (tone < 0) {
        topic = view.MakeSubMenu("語る", menuOf(kTopicMenu));
        if (topic < 0) return 0;
        tone = topic == Shourai || topic == Koukou ? view.MakeSubMenu("語る", menuOf(kToneMenu)) : 0;
    }

    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        talkTo(p, static_cast<Topic>(topic), static_cast<Tone>(tone));
        view.WriteStudent(i);
        state::StandardPause();
    }
    return kKataruMinutes;
}

}  // namespace pelto::lessons
