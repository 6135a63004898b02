#pragma once

#include "state/SuspendFile.h"

#include <array>
#include <limits>
#include <string>

namespace pelto::days {

// The main sequence of one game, as ordinary nested calls: the difficulty
// choice, then for every school day a morning, the activity loop and the day
// end, then the exam day and everything after it. The player is reached only
// through the game view's waits; a quit request unwinds all of it as
// ExitRequested.

// How a school day ended: played to the end of its minutes, or the game is
// over.
enum class DayEnd {
    Played,
    ClassNeverGathered,  // the morning failed: the room was not full an hour after the first step
    GivenUp,             // the player left through "ﾒﾆｭｰへ戻る"
};

// Starts a game with the class already loaded (start-menu command 0).
void Main00StartUp();
// The day loop; returns when the game is over.
void Main01Morning();
// The day loop entered at the save point of a resumed game, whose state,
// generator and screen are already as they were saved.
void ResumeDays(state::SavePoint at);
// One morning (days/Morning.h).
// The activity loop of one day: Played, or GivenUp when an activity ended
// the game.
DayEnd Main03Loop();
// Scores the day and moves the principal's mood.
void Main02DayEnd();
// The end of a game that is not recorded, for the reason the morning or the
// activity loop gave.
void GameOver(DayEnd why);
// The question of ﾒﾆｭｰへ戻る, which says the game will not be recorded:
// true when the player confirmed leaving the game.
bool Owari();

// What an activity of the bar did: the minutes it used (0 when the player
// cancelled it before anything happened), and whether he ended the game
// with it.
struct ActivityResult {
    int minutes = 0;
    bool endsGame = false;

    friend bool operator==(const ActivityResult&, const ActivityResult&) = default;
};

// Runs the activity for an activity-bar command (compared ignoring letter
// case; "黒板" runs the blackboard lesson too); an unknown command does
// nothing and uses no minutes.
ActivityResult RunActivity(const std::string& command);

// "その他", the activity bar's last command: the display speed, back to the
// start menu (ending the game when the player confirmed), the screen mode,
// or quitting. Uses no minutes.
ActivityResult StudyEtc();

// The principal's verdict on the day: what he says about a day score up to
// and including upTo, and how his mood moves; one row per line, lowest
// first, the last taking every score above.
struct KochoVerdict {
    int upTo;
    const char* line;
    int moodChange;
};
inline constexpr int kAnyScoreAbove = std::numeric_limits<int>::max();
inline constexpr std::array<KochoVerdict, 7> kKochoVerdicts = {{
    {39,             "君は駄目じゃ",       -15},
    {80,             "わしはもう駄目じゃ", -10},
    {120,            "大丈夫かい",          -5},
    {150,            "おいおい頼むよ",      -1},
    {200,            "まずまずじゃな",      +1},
    {250,            "君のお陰じゃ",        +5},
    {kAnyScoreAbove, "信じられん",         +10},
}};
// The row of a day score.
const KochoVerdict& KochoDayVerdict(int dayScore);
// The scores of a verdict: "121〜150点", "39点以下" for the first row,
// "251点以上" for the last. The row must be one of kKochoVerdicts.
std::string VerdictSpan(const KochoVerdict& verdict);
// The day score against the principal's scale, one line of the scroller:
// the score, the span of his verdict and the score of the next better one
// ("本日135点(121〜150点) 次は151点").
std::string DayScoreLine(int dayScore);

}  // namespace pelto::days
