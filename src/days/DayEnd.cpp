#include "days/DayCycle.h"

#include "state/GameState.h"
#include "state/Pacing.h"
#include "state/GameView.h"
#include "rules/DayRecording.h"
#include "rules/Scoring.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "base/Numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The schools ask a little more every day, the more so on harder levels;
// the player is told which ask more and what they ask now.
void raiseSchoolRequirements() {
    state::GameState& g = state::state();
    std::string raised;
    for (state::HighSchool& school : g.Schools) {
        const base::Fixed before = school.ReqIQ;
        if (platform::Chance(30)) school.ReqIQ += platform::RandomRange(0, 2 * g.Class.Difficulty + 1);
        if (school.ReqIQ != before) {
            // "極悪072": the name without its "高校", as the table's cells.
            std::string_view name = school.Name;
            if (name.ends_with("高校")) name.remove_suffix(std::string_view("高校").size());
            raised += " " + std::string(name) + base::zeroPadded(school.ReqIQ.roundToInt(), 3);
        }
    }
    if (!raised.empty()) state::view().WriteMessageLines("必要知能が上昇:" + raised);
}

}  // namespace

const KochoVerdict& KochoDayVerdict(int dayScore) {
    return *std::ranges::find_if(kKochoVerdicts, [dayScore](const KochoVerdict& v) { return dayScore <= v.upTo; });
}

std::string VerdictSpan(const KochoVerdict& verdict) {
    const bool lowest = &verdict == &kKochoVerdicts.front();
    const bool highest = &verdict == &kKochoVerdicts.back();
    if (lowest) return std::to_string(verdict.upTo) + "点以下";
    const int from = (&verdict - 1)->upTo + 1;
    if (highest) return std::to_string(from) + "点以上";
    return std::to_string(from) + "〜" + std::to_string(verdict.upTo) + "点";
}

std::string DayScoreLine(int dayScore) {
    const KochoVerdict& verdict = KochoDayVerdict(dayScore);
    std::string line = "本日" + std::to_string(dayScore) + "点(" + VerdictSpan(verdict) + ")";
    if (&verdict != &kKochoVerdicts.back()) line += " 次は" + std::to_string(verdict.upTo + 1) + "点";
    return line;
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

    const KochoVerdict& verdict = KochoDayVerdict(dayScore);
    state::view().WriteMessageScroll(DayScoreLine(dayScore));
    state::view().WriteKochoMessage(verdict.line);
    c.KochoMood += verdict.moodChange;
    rules::RecordDayEnd(c.Days - c.DaysLeft + 1, dayScore, came);

    // The day's score stays up until the player has read it, at every
    // display speed.
    platform::WaitMilliseconds(980);
    state::view().Push(0);
    state::view().HideScoreBoard();
}

}  // namespace pelto::days
