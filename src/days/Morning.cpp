#include "days/Morning.h"

#include "state/GameState.h"
#include "state/GameView.h"
#include "state/StatusWords.h"
#include "platform/Random.h"
#include "platform/Wait.h"

#include <algorithm>

namespace pelto::days {
namespace {

// The morning runs in 5-minute steps counted from the bell: the first step
// is ten minutes before it, and the morning is lost when an hour has passed.
constexpr int kFirstStep = -10;
constexpr int kStepMinutes = 5;
constexpr int kMorningFails = 60;

// A student who studies while the others are still coming in: five chances,
// each drawn whatever the student's motivation.
void morningStudy(state::Student& s) {
    struct Row { int above; int gainUpTo; };
    static constexpr Row kRows[] = {{50, 1}, {80, 2}, {90, 3}, {100, 4}, {150, 5}};
    for (Row row : kRows) {
        bool lucky = platform::Chance(5);
        if (s.Motivation > row.above && lucky) s.IQ += platform::RandomRange(0, row.gainUpTo);
    }
}

// The first three school days nobody may stay away: on the first day every
// student is in by the bell, on the second by five past, on the third by ten
// past. Later days depend on the students alone.
bool forcedToArrive(int t) {
    const state::ClassState& c = state::state().Class;
    if (c.DaysLeft == c.Days) return t == 0;
    if (c.DaysLeft == c.Days - 1) return t >= 5;
    if (c.DaysLeft == c.Days - 2) return t >= 10;
    return false;
}

// One student's part of a morning step; true when the student came in.
bool stepStudent(int i, int t) {
    state::Student& s = state::state().Students[static_cast<std::size_t>(i)];
    morningStudy(s);
    Arrival arrival = StudentArrival(s.Attitude + s.Motivation);
    bool arrives = platform::Chance(arrival.percent);
    if (arrives && (!arrival.onlyAfterBell || t >= 0)) {
        s.Present = true;
        state::view().WriteStudent(i, "登校");
        s.Msg = arrival.greeting;
    }
    if (!s.Present && forcedToArrive(t)) {
        s.Present = true;
        if (s.Msg.empty()) s.Msg = "おはようございます";
    }
    if (t > 0) s.LateMinutes = t;
    return s.Present;
}

void ringBell() { state::view().PlayWave(1, "SE-Kane.wav"); }

// The panels show more on the last day before the exam: the player is told
// so the morning it happens.
void announcePanelsChange(const state::ClassState& c) {
    const bool iqNow = !state::iqShownAsNumber(c.Difficulty, c.DaysLeft + 1) && state::iqShownAsNumber(c.Difficulty, c.DaysLeft);
    const bool attitudeNow = !state::attitudeShown(c.Difficulty, c.DaysLeft + 1) && state::attitudeShown(c.Difficulty, c.DaysLeft);
    if (iqNow && attitudeNow) state::view().WriteMessageScroll("最後の日: 知能は数字で、態度も出ます");
    else if (iqNow) state::view().WriteMessageScroll("最後の日: 知能が数字で出ます");
}

}  // namespace

int KochoArrivalChance(base::Fixed kochoMood) {
    if (kochoMood <= 30) return 40;
    if (kochoMood <= 40) return 60;
    if (kochoMood <= 50) return 80;
    if (kochoMood <= 70) return 90;
    return 99;
}

Arrival StudentArrival(base::Fixed v) {
    if (v <= 20) return {15, false, "・・・"};
    if (v <= 30) return {20, true, "ふんっ"};
    if (v <= 60) return {25, false, "おっす"};
    if (v <= 100) return {45, false, "おっす"};
    if (v <= 150) return {80, false, "おっす"};
    if (v <= 280) return {98, false, "おはようございます"};
    if (v <= 320) return {40, false, "おはようございます"};
    return {30, false, "おはようございます"};
}

DayEnd Main02Morning() {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    // The principal is already in the room on the first three days.
    g.KochoPresent = c.DaysLeft > c.Days - 3;
    state::view().WriteKochoMessage("");
    state::view().ShowActivityBar(false);
    state::view().WriteScore();
    announcePanelsChange(c);
    for (state::Student& s : g.Students) {
        s.Present = false;
        s.Greeted = false;
        s.LateMinutes = 0;
    }

    int count = 0;
    int t = kFirstStep;
    for (;;) {
        if (!g.KochoPresent && platform::Chance(KochoArrivalChance(c.KochoMood))) {
            g.KochoPresent = true;
            state::view().WriteKochoMessage("おはよう");
        }
        for (int i = 0; i < state::kStudentCount; ++i) {
            if (!g.Students[static_cast<std::size_t>(i)].Present && stepStudent(i, t)) ++count;
        }
        for (int i = 0; i < state::kStudentCount; ++i) {
            state::Student& s = g.Students[static_cast<std::size_t>(i)];
            if (s.Present && !s.Greeted && !s.Msg.empty()) {
                state::view().WriteStudent(i, "登校");
                state::view().WriteScore();
                s.Greeted = true;
            }
        }
        t += kStepMinutes;
        state::view().WriteScore();
        if ((count >= state::kStudentCount && g.KochoPresent) || t >= kMorningFails) break;
        platform::WaitMilliseconds(std::max(80, 80 + 10 * t));
        if (t == 0) ringBell();
        if (t > 0) {
            state::view().PlayWave(2, "SE-SWITCH.wav");
            c.MinutesLeft -= kStepMinutes;
        }
    }
    // Only a room that is still not full fails the morning: whoever came in
    // during the last step of the hour is in time. (The loop also ends when
    // the hour is up; failing on the hour alone would turn a class that has
    // just gathered away at the door, so the full room wins.)
    bool everyoneHere = count >= state::kStudentCount && g.KochoPresent;
    if (!everyoneHere) return DayEnd::ClassNeverGathered;
    // Everyone came before the bell rang (at the latest in the step that
    // reached it, which leaves before ringing): it still rings, once.
    if (t <= 0) ringBell();
    return DayEnd::Played;
}

}  // namespace pelto::days
