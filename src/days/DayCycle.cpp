#include "days/DayCycle.h"
#include "days/Morning.h"

#include "state/FolderNames.h"
#include "state/GameState.h"
#include "days/StartUp.h"
#include "days/Suspend.h"
#include "state/GameView.h"
#include "lessons/Activities.h"
#include "rules/DayRecording.h"
#include "rules/Epilogue.h"
#include "rules/ExamDay.h"
#include "rules/PlayHistory.h"
#include "rules/Schools.h"
#include "platform/Random.h"
#include "base/Text.h"

namespace pelto::days {
namespace {

// The activity bar's commands, each run by its function. "黒板" is what the
// blackboard button shows; it is accepted as well as the lesson's own
// command "授業".
// A lesson never ends the game: only its minutes count.
struct ActivityCommand {
    std::string_view word;
    ActivityResult (*run)();
};
template <int (*lesson)()>
ActivityResult minutesOf() {
    return {.minutes = lesson()};
}
using lessons::kActivityWords;
namespace bar = lessons::bar;
constexpr ActivityCommand kActivities[] = {
    {kActivityWords[bar::Kokuban], minutesOf<lessons::StudyKokuban>},
    {"黒板", minutesOf<lessons::StudyKokuban>},
    {kActivityWords[bar::ReadBook], minutesOf<lessons::StudyReadBook>},
    {kActivityWords[bar::Kataru], minutesOf<lessons::StudyKataru>},
    {kActivityWords[bar::Print], minutesOf<lessons::StudyPrint>},
    {kActivityWords[bar::Test], minutesOf<lessons::StudyTest>},
    {kActivityWords[bar::Mensetsu], minutesOf<lessons::StudyMensetsu>},
    {kActivityWords[bar::RestTime], minutesOf<lessons::StudyRestTime>},
    {kActivityWords[bar::Etc], StudyEtc},
};


// Records the finished game in the play history. Its place is given up only
// once the record is safe: when the history cannot be written, the player is
// told, and the place kept on the exam day brings the same game back at the
// program's next start (the exam replays as it went), to be recorded then;
// a new game begun before that takes the place over.
void recordFinishedGame() {
    if (!rules::SaveLog().empty() || !rules::HistoryKept()) {
        gameEnded();
        return;
    }
    // What happened, where, what to do, and that nothing is lost.
    for (const std::string& line : {std::string("この成績を記録できませんでした。"),
                                    std::string(state::kLogFolderName) + " に書き込めません。",
                                    std::string("空き容量と権限を確かめてください。"),
                                    std::string("一度終了し、起動し直すと記録できます。")}) {
        state::view().WriteMessageLines(line);
    }
    // Read before the final screen covers it.
    state::view().Push(0);
}

// The end of a game that reached the last day: exam day, ending, epilogue,
// the play history and the final screen.
void finishGame() {
    rules::RecordBeforeExam();
    rules::Main04DatLastShiken();
    rules::Main05Ending();
    state::view().Push(1);
    rules::Main06Epirogue();
    recordFinishedGame();
    state::view().WriteMessageScroll("おつかれさまでした");
    state::view().Main07Final();
}

// A class file can ask for fewer than two days, which puts the career choice
// on no morning at all and sends the students to the exam without a school.
// Such a class chooses on its first morning instead, a deliberate departure
// from the loader's rule: a 高校 the file gave its students is then replaced
// by the player's choice.
int careerChoiceDay(int sinroDay, int days) {
    if (sinroDay < 1) return days;
    return sinroDay > days ? days : sinroDay;
}

// The activity loop of Main03Loop. The place is saved each time the loop
// asks for the next activity, except right after a resume from there.
DayEnd activityLoop(bool resumed) {
    state::ClassState& c = state::state().Class;
    do {
        if (!resumed) keepGame(state::SavePoint::NextActivity);
        resumed = false;
        state::view().DropPendingCommand();
        state::view().WriteMessageScrollKoma("何をしようか(残り" + std::to_string(c.MinutesLeft) + "分)");
        ActivityResult done;
        // A command clicked while a cancelled activity was still open runs
        // at once, without asking again.
        do {
            state::view().WriteStatusLeft(-1);
            std::string command = state::view().WaitCommand();
            state::view().MessageClearSet();
            done = RunActivity(command);
        } while (done == ActivityResult{} && state::view().CommandPending());
        if (done.endsGame) return DayEnd::GivenUp;
        c.MinutesLeft -= done.minutes;
        state::view().WriteScore();
    } while (c.MinutesLeft > 0);
    state::view().ShowActivityBar(false);
    Main02DayEnd();
    return DayEnd::Played;
}

// The days of a game from the top of the day loop, or from the save point
// a resumed game was saved at: a game saved at a morning plays that
// morning again, one saved in the activity loop asks for the next activity
// of its day. The place is saved again at every point after that.
void playDays(bool resumed, state::SavePoint at) {
    state::ClassState& c = state::state().Class;
    // The place was just read from the save: it is not saved again at once.
    bool justRead = resumed;
    bool inDay = resumed && at == state::SavePoint::NextActivity;
    DayEnd r = DayEnd::Played;
    for (;;) {
        if (!inDay) {
            c.MinutesLeft = c.DayMinutes;
            if (!justRead) keepGame(state::SavePoint::Morning);
            if (c.DaysLeft <= 0) {
                finishGame();
                return;
            }
            r = Main02Morning();
            if (r != DayEnd::Played) break;
            if (c.DaysLeft == c.SinroDay) rules::Main04SelectSinro();
            c.MorningTotal = state::GetTotal();
        }
        r = activityLoop(inDay);
        justRead = inDay = false;
        if (c.DaysLeft == 1) state::view().WriteStatusLeft(2);
        if (r != DayEnd::Played) break;
        --c.DaysLeft;
    }
    GameOver(r);
}

}  // namespace

ActivityResult RunActivity(const std::string& command) {
    for (const ActivityCommand& activity : kActivities) {
        if (base::equalsIgnoreCase(command, activity.word)) return activity.run();
    }
    return {};
}

// A game given up is never recorded in the history: the question says so
// before the player confirms.
bool Owari() { return state::view().MakeSubMenu("このゲームは記録されません", {"やめてﾒﾆｭｰへ戻る"}) == 0; }

void Main00StartUp() {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    state::view().HideClassList();
    for (int i = 0; i < state::kStudentCount; ++i) state::view().WriteStudent(i, "");

    c.KochoMood = 50;
    state::view().WriteKochoMessage(c.ClassName + "か。");
    state::view().WriteKochoMessage("難易度を選択するのじゃ");
    state::view().WriteScore();
    int difficulty = state::view().MakeSubMenu(c.ClassName, {state::kDifficultyNames.begin(), state::kDifficultyNames.end()});
    if (difficulty < 0) {
        EndAndRestart();
        return;
    }
    c.Difficulty = difficulty;

    c.Days = state::schoolDays(c.Days);
    c.SinroDay = careerChoiceDay(c.SinroDay, c.Days);
    c.DayMinutes = state::kDayMinutes;
    c.DaysLeft = c.Days;
    c.Score = 0;
    g.Records = {};
    rules::MakeSchoolTable(c.Difficulty);

    c.KochoMood = 50;
    state::view().WriteScore();
    g.KochoPresent = true;
    state::view().WriteKochoMessage("宜しく頼むよ");
    Main01Morning();
}

void Main01Morning() {
    state::view().MessageClear();
    state::view().StartClassroomAnimation();
    state::view().WriteStatusLeft(0);
    playDays(false, state::SavePoint::Morning);
}

void ResumeDays(state::SavePoint at) {
    state::view().StartClassroomAnimation();
    playDays(true, at);
}

DayEnd Main03Loop() { return activityLoop(false); }

void GameOver(DayEnd why) {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    // Leaving through the menu costs nothing; a failed morning is paid for
    // by everyone who did not come.
    if (why == DayEnd::ClassNeverGathered) {
        for (const state::Student& s : g.Students) {
            if (s.Present) continue;
            c.Score -= 100;
            c.KochoMood -= 10;
            state::view().PlayWave(3, "Se-Unmei.wav");
            bool despair = s.Motivation > 120 && s.Attitude > 110;
            state::view().WriteMessageScrollKoma(s.Name + (despair ? "が自殺した！" : "が問題を起こした！"));
            state::view().Push(0);
        }
        if (!g.KochoPresent) {
            state::view().PlayWave(3, "Se-Unmei.wav");
            state::view().WriteMessageScrollKoma(c.KochoMood < 0 ? "塾長が自殺した！" : "塾長が倒れた!");
            c.Score -= 100;
            state::view().Push(0);
        }
        for (int i = 0; i < state::kStudentCount; ++i) {
            state::Student& s = g.Students[static_cast<std::size_t>(i)];
            if (s.Present) s.Msg = platform::Chance(30) ? "本当" : "ショック!";
        }
        for (int i = 0; i < state::kStudentCount; ++i) state::view().WriteStudent(i, "");
        if (g.KochoPresent) state::view().WriteKochoMessage("責任は取ってもらうよ");
    }
    gameEnded();
    EndAndRestart();
}

}  // namespace pelto::days
