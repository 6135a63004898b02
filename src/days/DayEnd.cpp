#include "days/DayCycle.h"

#include "state/GameState.h"
#include "state/Pacing.h"
#include "state/GameView.h"
#include "rules/DayRecording.h"
#include "rules/Scoring.h"
#include "platform/Random.h"
#include "platform/Wait.h"

#include <array>
#include <cstdint>

namespace pelto::days {
namespace {

// How a student takes the end of the day. Every line that holds applies in
// this order: the attitude losses add up and the last line's words are said.
// A day that ran over angers the unwilling; a keen student is sorry it is
// over when it ended on the minute.
void dayEndReaction(state::Student& s, int minutesLeft) {
    s.Msg = "さようなら";
    if (s.Attitude < 30) s.Msg = "くたばれ";
    if (s.Motivation < 30 && minutesLeft < -5) {
        s.Attitude -= 3;
        s.Msg = "むかつく";
    }
    if (s.Motivation < 40 && minutesLeft < 0) {
        s.Attitude -= 2;
        s.Msg = "頭きた";
    }
    if (s.Motivation < 50 && minutesLeft < 0) {
        s.Attitude -= 1;
        s.Msg = "長いよ";
    }
    bool sorry = platform::Chance(50);
    if (s.Motivation > 90 && minutesLeft == 0 && sorry) {
        s.Attitude -= 2;
        s.Msg = "もう終わり？";
    }
}

// The schools ask a little more every day, the more so on harder levels.
void raiseSchoolRequirements() {
    state::GameState& g = state::state();
    for (state::HighSchool& school : g.Schools) {
        if (platform::Chance(30)) school.ReqIQ += platform::RandomRange(0, 2 * g.Class.Difficulty + 1);
    }
}

}  // namespace

KochoVerdict KochoDayVerdict(int d) {
    if (d < 40) return {"君は駄目じゃ", -15};
    if (d <= 80) return {"わしはもう駄目じゃ", -10};
    if (d <= 120) return {"大丈夫かい", -5};
    if (d <= 150) return {"おいおい頼むよ", -1};
    if (d <= 200) return {"まずまずじゃな", +1};
    if (d <= 250) return {"君のお陰じゃ", +5};
    return {"信じられん", +10};
}

void Main02DayEnd() {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    state::view().HideSubMenu();
    platform::WaitMilliseconds(640);
    state::view().MessageClearSet();

    state::view().PlayMusic("Mid-Dayend.mid");
    state::view().WriteMessageScroll("一日が終わりました");
    platform::WaitMilliseconds(250);

    std::array<bool, state::kStudentCount> came{};
    for (int i = 0; i < state::kStudentCount; ++i) {
        state::Student& s = g.Students[static_cast<std::size_t>(i)];
        dayEndReaction(s, c.MinutesLeft);
        state::view().WriteStudent(i, "");
        for (int pause = 0; pause < 3; ++pause) state::StandardPause();
        came[static_cast<std::size_t>(i)] = s.Present;
        s.Present = false;
        state::view().WriteStudent(i, "");
    }
    platform::WaitSeconds(1);
    state::view().MessageClearSet();

    raiseSchoolRequirements();

    c.EveningTotal = state::GetTotal();
    int dayScore = (c.EveningTotal - c.MorningTotal).roundToInt();
    rules::ScorePlus(dayScore, "本日の得点");

    KochoVerdict verdict = KochoDayVerdict(dayScore);
    state::view().WriteKochoMessage(verdict.line);
    c.KochoMood += verdict.moodChange;
    rules::RecordDayEnd(c.Days - c.DaysLeft + 1, dayScore, came);

    platform::WaitMilliseconds(980);
    state::view().HideScoreBoard();
}

}  // namespace pelto::days
