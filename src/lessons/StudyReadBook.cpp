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

// The teacher reads the book to the class: each book's rules.
void teacherReads(Pupil& p, Book book) {
    switch (book) {
    case Kandou:
        if (pct(75)) { p.say("いいねぇ"); p.A += R(1, 3); p.M += R(1, 2); p.I += R(0, 1); }
        if (pct(60)) { p.say("感動だ"); p.A += R(2, 3); p.M += R(2, 3); p.I += R(1, 2); }
        if (pct(5)) { p.say("目覚めた"); p.A += R(3, 12); p.M += R(3, 5); p.I += R(1, 3); }
        if (pct(5) && p.A < 40) { p.say("うるせぇ"); p.A -= R(1, 2); p.M -= R(1, 2); }
        break;
    case Omoshiroi:
        if (pct(40)) {
            p.say("ふっ"); p.A += 2; p.M += R(0, 5);
            if (pct(10)) p.I -= 1;
        }
        if (pct(20) && p.I > 80) { p.say("意味ない"); p.A -= 2; p.M -= R(0, 3); }
        if (pct(60) && p.A < 40) { p.say("ふっ"); p.A += 4; p.M += R(0, 3); }
        if (pct(60) && p.M < 40) { p.say("ははは"); p.M += 4 + R(0, 6); }
        if (pct(5)) { p.say("目覚めた"); p.A += R(3, 12); p.M += R(3, 5); p.I += R(1, 3); }
        if (pct(60) && p.A > 110) { p.A -= R(0, 12); }
        break;
    case Majime:
        if (pct(60) && p.I > 60) { p.say("そうか"); p.I += R(1, 3); }
        if (pct(25) && p.M > 60) { p.say("そうか"); p.I += R(1, 3); }
        if (pct(65) && p.I < 40) { p.say("わかんねぇ"); p.A -= R(0, 3); p.M -= R(0, 3); }
        if (R(0, 2) == 1 && p.M < 40) { p.say("かったりぃ"); p.A -= R(0, 3); p.M -= R(0, 3); }
        if (R(0, 2) == 1 && p.A < 40) { p.say("うるせぇ"); p.A -= R(0, 3); p.M -= R(0, 3); }
        if (pct(7)) { p.say("目覚めた"); p.A += R(3, 12); p.M += R(3, 5); p.I += R(2, 6); }
        break;
    }
    // The closing rule, for every book.
    if (pct(5)) { p.I += 1; p.A += R(1, 2); p.M += 1; }
}

// A listener while another student reads aloud; rI and rA are the reader's
// intelligence and attitude.
void listens(Pupil& p, base::Fixed rI, base::Fixed rA) {
    int k = rI.roundToInt() / 20;
    if (pct(60) && p.M > 49) { p.say("そうか"); p.I += 1; }
    if (pct(60) && p.M < 50) { p.say("かったりぃ"); p.A -= 1; p.M -= 1; }
    if (pct(20) && p.M < 50) { p.say("つまらない"); p.A -= 1; p.M -= 1; }
    if (pct(50) && rI > 70) { p.say("そうか"); p.A += R(0, k); }
    if (pct(70) && p.A < rA && p.I < rI) { p.say("いいねぇ"); p.A += 2; p.I += R(1, 3); }
}

// Everyone reads together: each book's rules, then a student the book may
// wake up, then a little keenness for some.
void everyoneReads(Pupil& p, Book book) {
    switch (book) {
    case Kandou:
        p.M += 1; p.A += 1;
        if (pct(60) && p.A < 80) { p.say("いいねぇ"); p.A += 2 + R(0, 4); p.I += 2 + R(0, 2); p.M += 2; }
        if (pct(60) && p.A > 79) { p.say("意味ない"); p.A -= R(0, 5); p.I -= 2; p.M -= 2; p.A -= 1; }
        if (R(0, 3) != 1 && p.M < 40) { p.say("いいねぇ"); p.A -= R(0, 5); p.M -= R(0, 3); p.I += R(0, 3); }
        break;
    case Omoshiroi:
        p.M += R(0, 1); p.A += R(0, 1);
        if (R(0, 5) == 1 && p.M < 50) { p.say("ふっ"); p.A += 2; p.M += R(0, 3); }
        if (R(0, 3) == 1) { p.say("ふっ"); p.A += 2; p.M += R(0, 2); }
        if (R(0, 3) != 1 && p.A < 40) { p.say("ははは"); p.A += 3; p.M += R(0, 5); }
        if (R(0, 3) != 1 && p.M < 40) { p.say("ははは"); p.A += 3; p.M += R(0, 8); }
        if (R(0, 5) != 1 && p.I > 85) { p.say("ふざけんな"); p.A -= 2; p.M -= R(0, 3); }
        if (R(0, 3) == 1 && p.M < 20) { p.say("いいねぇ"); p.A -= 2; p.M -= R(0, 3); }
        break;
    case Majime:
        p.M += R(0, 1); p.I += R(0, 1);
        if (pct(70) && p.M > 60 && 60 < p.I && p.I < 110) {
            p.say("そうか"); p.A += R(0, 4); p.I += R(0, 3) + 1;
        }
        if (pct(50) && p.M < 60 && p.A < 50) { p.say("ふざけんな"); p.A -= R(0, 3); p.M -= R(0, 3); }
        if (pct(20) && p.M > 50 && 50 < p.I && p.I < 80) { p.say("ふっ"); p.I += R(0, 5); }
        if (pct(60) && p.M > 80 && p.I < 100) { p.say("ふっ"); p.M += 3; p.I += R(0, 7); }
        break;
    }

    // A student the book wakes up ("目覚めた"), with the book's chance P % and
    // the top ends m and n of the motivation and intelligence gains.
    struct Awakening { int percent, m, n; };
    constexpr Awakening kAwakening[] = {{5, 8, 4}, {2, 8, 6}, {5, 6, 8}};
    const Awakening& w = kAwakening[book];
    if (pct(w.percent)) { p.say("目覚めた"); p.A += R(2, 11); p.M += R(2, w.m); p.I += R(2, w.n); }

    // Last, one student in five comes out of the reading a little more keen.
    if (pct(20)) { p.A += R(0, 3); p.M += 2; }
}

// Pause before the redraw, as the teacher's and the reader's rounds do.
void pauseThenShow(int i) {
    state::StandardPause();
    state::view().WriteStudent(i);
}

void runTeacherReads(Book book) {
    state::view().WriteMessageScroll("先生が" + std::string(kBookMenu[book]) + "を読む");
    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        teacherReads(p, book);
        pauseThenShow(i);
    }
}

void runStudentReads(int r) {
    state::GameView& view = state::view();
    Pupil reader(state::state().Students[r]);
    reader.say("はい"); reader.M += R(2, 5); reader.A += R(2, 8); reader.I += R(2, 8);
    view.WriteStudent(r);
    platform::WaitMilliseconds(680);
    reader.say("おじいさんは");  // the first words of the story
    view.WriteStudent(r);
    for (int i = 0; i < state::kStudentCount; ++i) {
        if (i != r) {
            Pupil p(state::state().Students[i]);
            listens(p, reader.I, reader.A);
        }
        pauseThenShow(i);
    }
}

void runEveryoneReads(Book book) {
    state::GameView& view = state::view();
    view.WriteMessageScroll("みんなで" + std::string(kBookMenu[book]) + "を読む");
    for (int i = 0; i < state::kStudentCount; ++i) {
        state::state().Students[i].Msg = book == Majime ? "天は人の上に" : "おじいさんは";
        view.WriteStudent(i);
    }
    for (int i = 0; i < state::kStudentCount; ++i) {
        Pupil p(state::state().Students[i]);
        everyoneReads(p, book);
        view.WriteStudent(i);
        state::StandardPause();
    }
}

}  // namespace

int StudyReadBook() {
    state::GameView& view = state::view();
    state::state().ActivityMinutes = kReadBookMinutes;
    view.WriteMessageScroll("本を読む(" + minutesText(kReadBookMinutes) + ")");

    // A cancelled book menu or student choice goes back to the reader menu.
    for (;;) {
        switch (view.MakeSubMenu("本", menuOf(kReaderMenu))) {
        case -1:
            return 0;
        case TeacherReads:
            if (int book = view.MakeSubMenu("何を読みますか？", menuOf(kBookMenu)); book >= 0) {
                runTeacherReads(static_cast<Book>(book));
                return kReadBookMinutes;
            }
            break;
        case StudentReads:
            if (int r = view.ChooseStudent("誰に読ませますか?"); isStudentIndex(r)) {
                runStudentReads(r);
                return kReadBookMinutes;
            }
            break;
        case EveryoneReads:
            if (int book = view.MakeSubMenu("何を読ませますか？", menuOf(kBookMenu)); book >= 0) {
                runEveryoneReads(static_cast<Book>(book));
                return kReadBookMinutes;
            }
            break;
        }
    }
}

}  // namespace pelto::lessons
