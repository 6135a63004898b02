#include "days/DayCycle.h"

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

// An activity returns this to end the game ("ﾒﾆｭｰへ戻る" confirmed).
constexpr int kEndGame = 999;

// The activity bar's commands, each run by its function. "黒板" is what the
// blackboard button shows; it is accepted as well as the lesson's own
// command "授業".
struct ActivityCommand {
    std::string_view word;
    int (*run)();
};
using lessons::kActivityWords;
constexpr ActivityCommand kActivities[] = {
    {kActivityWords[0], lessons::StudyKokuban},
    {"黒板", lessons::StudyKokuban},
    {kActivityWords[1], lessons::StudyReadBook},
    {kActivityWords[2], lessons::StudyKataru},
    {kActivityWords[3], lessons::StudyPrint},
    {kActivityWords[4], lessons::StudyTest},
    {kActivityWords[5], lessons::StudyMensetsu},
    {kActivityWords[6], lessons::StudyRestTime},
    {kActivityWords[7], StudyEtc},
};

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The end of a game that reached the last day: exam day, ending, epilogue,
// the play history and the final screen.
void finishGame() {
    rules::RecordBeforeExam();
    rules::Main04DatLastShiken();
    rules::Main05Ending();
    state::view().Push(1);
    rules::Main06Epirogue();
    rules::SaveLog();
    gameEnded();
    state::view().WriteMessageScroll("おつかれさまでした");
    state::view().Main07Final();
}

// A class file can ask for fewer than two days, which puts the career choice
// on no morning at all and sends the students to the exam without a school.
// Such a class chooses on its first morning instead.
int careerChoiceDay(int sinroDay, int days) {
    if (sinroDay < 1) return days;
    return sinroDay > days ? days : sinroDay;
}

// The activity loop of Main03Loop. The place is saved each time the loop
// asks for the next activity, except right after a resume from there.
std::string activityLoop(bool resumed) {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    do {
        if (!resumed) keepGame(state::SavePoint::NextActivity);
        resumed = false;
        g.SelectedCommand.clear();
        state::view().WriteMessageScrollKoma("何をしようか(残り" + std::to_string(c.MinutesLeft) + "分)");
        int minutes = 0;
        // A command clicked while a cancelled activity was still open runs
        // at once, without asking again.
        do {
            state::view().WriteStatusLeft(-1);
            std::string command = state::view().WaitCommand();
            state::view().MessageClearSet();
            g.SelectedCommand.clear();
            minutes = RunActivity(command);
        } while (minutes == 0 && !g.SelectedCommand.empty());
        if (minutes == kEndGame) return "終了メニュー";
        c.MinutesLeft -= minutes;
        state::view().WriteScore();
    } while (c.MinutesLeft > 0);
    state::view().ShowActivityBar(false);
    Main02DayEnd();
    return "";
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
    std::string r;
    for (;;) {
        if (!inDay) {
            c.MinutesLeft = c.DayMinutes;
            if (!justRead) keepGame(state::SavePoint::Morning);
            if (c.DaysLeft <= 0) {
                finishGame();
                return;
            }
            r = Main02Morning();
            if (contains(r, "終了")) break;
            if (c.DaysLeft == c.SinroDay) rules::Main04SelectSinro();
            c.MorningTotal = state::GetTotal();
        }
        r = activityLoop(inDay);
        justRead = inDay = false;
        if (c.DaysLeft == 1) state::view().WriteStatusLeft(2);
        if (contains(r, "終了")) break;
        if (r.empty()) --c.DaysLeft;
    }
    GameOver(r);
}

}  // namespace

int RunActivity(const std::string& command) {
    for (const ActivityCommand& activity : kActivities) {
        if (base::equalsIgnoreCase(command, activity.word)) return activity.run();
    }
    return 0;
}

bool Owari() { return state::view().MakeSubMenu("終了確認", {"はい"}) == 0; }

void Main00StartUp() {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    state::view().HideClassList();
    for (int i = 0; i < state::kStudentCount; ++i) state::view().WriteStudent(i, "");

    c.KochoMood = 50;
    state::view().WriteKochoMessage(c.ClassName + "か。");
    state::view().WriteKochoMessage("難易度を選択するのじゃ");
    state::view().WriteScore();
    int difficulty = state::view().MakeSubMenu(c.ClassName, {"初級", "中級", "上級"});
    if (difficulty < 0) {
        EndAndRestart();
        return;
    }
    c.Difficulty = difficulty;

    if (c.Days < 4) c.Days = 4;
    c.SinroDay = careerChoiceDay(c.SinroDay, c.Days);
    c.DayMinutes = 120;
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

std::string Main03Loop() { return activityLoop(false); }

void GameOver(const std::string& wkType) {
    state::GameState& g = state::state();
    state::ClassState& c = g.Class;
    std::string reason;
    if (std::size_t first = wkType.find('/'); first != std::string::npos) {
        std::size_t second = wkType.find('/', first + 1);
        std::size_t length = second == std::string::npos ? std::string::npos : second - first - 1;
        reason = wkType.substr(first + 1, length);
    }
    // Leaving through the menu costs nothing; a failed morning is paid for
    // by everyone who did not come.
    if (!reason.empty() && !contains(reason, "メニュー")) {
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
