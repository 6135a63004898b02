#include "days/DayCycle.h"

#include "DayFixture.h"
#include "state/Exit.h"

#include <algorithm>
#include <utility>

namespace pelto::days {
namespace {

using pelto::testing::ScriptEnded;

class DayCycleTest : public DayFixture {
protected:
    // A loaded class of five days, ready for Main00StartUp.
    void loadClass(int days = 5, int sinroDay = 2) {
        state::state().Class.ClassName = "テスト組";
        state::state().Class.Days = days;
        state::state().Class.SinroDay = sinroDay;
        setStudents(40, 60, 60);
    }
    bool logged(const std::string& line) const {
        return std::ranges::find(view_.log(), line) != view_.log().end();
    }
};

TEST_F(DayCycleTest, ActivityLoopRunsUntilTheMinutesAreSpent) {
    setStudents(40, 100, 20);
    setDay(5, 2);
    for (int i = 0; i < state::kStudentCount; ++i) student(i).Present = true;
    state::state().Class.MinutesLeft = 10;
    // An unknown command and a cancelled break cost nothing and ask again;
    // the 25-minute lesson then runs although only 10 minutes are left.
    view_.command("ダンス")
        .command("休憩").cancel("休憩")
        .command("授業").answer("黒板・授業", "基礎").answer("黒板の文字を生徒に", "写させない");

    EXPECT_EQ(Main03Loop(), DayEnd::Played);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(state::state().Class.MinutesLeft, -15);
    EXPECT_EQ(view_.lines("koma: 何をしようか"), std::vector<std::string>(3, "(残り10分)"));
    // The day end ran: a day that overran angers the unwilling students.
    EXPECT_EQ(view_.lines("scroll: 一日が終わりました").size(), 1u);
    for (int i = 0; i < state::kStudentCount; ++i) EXPECT_FALSE(student(i).Present);
    EXPECT_EQ(view_.lines("student 0 : 長いよ").size(), 2u);
}

// The player picks 休憩 on the bar while the lesson asks its level: the
// click cancels the lesson's question, and the break runs at once.
class PickAheadView : public pelto::testing::ScriptedView {
public:
    int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) override {
        if (wkTitle != "黒板・授業") return ScriptedView::MakeSubMenu(wkTitle, Vr, NoCancel);
        pending_ = "休憩";
        return -1;
    }
    std::string WaitCommand() override {
        if (pending_.empty()) return ScriptedView::WaitCommand();
        return std::exchange(pending_, {});
    }
    bool CommandPending() override { return !pending_.empty(); }
    void DropPendingCommand() override { pending_.clear(); }

private:
    std::string pending_;
};

TEST_F(DayCycleTest, AnActivityPickedWhileAnotherAsksRunsWithoutAskingAgain) {
    setStudents(40, 100, 20);
    setDay(5, 2);
    for (int i = 0; i < state::kStudentCount; ++i) student(i).Present = true;
    state::state().Class.MinutesLeft = 5;
    PickAheadView view;
    state::ViewOverride useIt(view);
    view.command("授業").answer("休憩", "5分");

    EXPECT_EQ(Main03Loop(), DayEnd::Played);
    EXPECT_TRUE(view.scriptDone());
    EXPECT_EQ(state::state().Class.MinutesLeft, 0);
    EXPECT_EQ(view.lines("koma: 何をしようか").size(), 1u) << "the day asked once";
}

TEST_F(DayCycleTest, CommandsAreTheActivityBarsWords) {
    // The blackboard button's own word runs the lesson too; anything else
    // that is no command costs nothing.
    struct Case { const char* command; bool lesson; int minutes; };
    for (Case c : {Case{"黒板", true, 25}, {"授業", true, 25}, {"黒板・授業", false, 0}, {"", false, 0}}) {
        SetUp();
        setStudents(40, 100, 60);
        if (c.lesson) view_.answer("黒板・授業", "色々").answer("黒板の文字を生徒に", "全部写させる");
        EXPECT_EQ(RunActivity(c.command), ActivityResult{.minutes = c.minutes}) << c.command;
        EXPECT_TRUE(view_.scriptDone()) << c.command;
    }
}

TEST_F(DayCycleTest, CancellingTheDifficultyReturnsToTheStartScreen) {
    loadClass();
    state::state().Class.Difficulty = 1;
    view_.cancel("テスト組");

    Main00StartUp();
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(view_.lines("kocho: "), (std::vector<std::string>{
        "テスト組か。", "難易度を選択するのじゃ", "君は、どのクラスを教えたいかね?"}));
    EXPECT_TRUE(logged("start screen: "));
    EXPECT_FALSE(logged("animation")) << "no morning began";
    EXPECT_EQ(state::state().Class.Difficulty, 1);
}

TEST_F(DayCycleTest, StartUpSettlesTheDaysAndTheCareerChoiceMorning) {
    // A class of fewer than two days would have its career choice on no
    // morning at all: it chooses on its first morning instead.
    struct Case { int days; int sinroDay; int daysAfter; int sinroAfter; };
    for (Case c : {Case{0, 0, 4, 4}, {1, 0, 4, 4}, {2, 1, 4, 1}, {5, 2, 5, 2}, {7, 3, 7, 3}}) {
        SetUp();
        loadClass(c.days, c.sinroDay);
        state::state().Class.Score = 300;
        state::state().Class.KochoMood = 90;
        view_.answer("テスト組", "上級");
        if (c.sinroAfter == c.daysAfter) {
            for (int i = 0; i < state::kStudentCount; ++i) view_.answer("生徒" + std::to_string(i) + "の進学校は?", "月並高校");
            view_.answer("この進路でよいか", "はい");
        }
        view_.escape();  // at the first activity command

        EXPECT_THROW(Main00StartUp(), state::ExitRequested) << c.days << " days";
        EXPECT_TRUE(view_.scriptDone()) << c.days << " days";
        const state::ClassState& k = state::state().Class;
        EXPECT_EQ(k.Days, c.daysAfter);
        EXPECT_EQ(k.DaysLeft, c.daysAfter);
        EXPECT_EQ(k.SinroDay, c.sinroAfter) << c.days << " days";
        EXPECT_EQ(k.Difficulty, 2);
        EXPECT_EQ(k.DayMinutes, 120);
        EXPECT_EQ(k.MinutesLeft, 120);
        EXPECT_EQ(k.Score, base::Fixed{0});
        EXPECT_EQ(k.KochoMood, base::Fixed{50});
        EXPECT_EQ(state::state().Schools[4].ReqIQ, base::Fixed{154}) << "the schools of the chosen difficulty";
        EXPECT_EQ(state::state().Students[5].Koukou, c.sinroAfter == c.daysAfter ? "2" : "");
    }
}

TEST_F(DayCycleTest, QuittingUnwindsARunningDay) {
    // Escape in the middle of a lesson's questions, and "終　　了" in the
    // "その他" menu: the running game is left at once, not ended.
    for (bool byMenu : {false, true}) {
        SetUp();
        loadClass();
        view_.answer("テスト組", "初級");
        if (byMenu) {
            view_.command("その他").answer("その他", "終　　了");
        } else {
            view_.command("授業").answer("黒板・授業", "応用").escape();
        }
        EXPECT_THROW(Main00StartUp(), state::ExitRequested);
        EXPECT_TRUE(view_.scriptDone());
        EXPECT_FALSE(logged("start screen: ")) << "no game over, no restart";
        EXPECT_EQ(state::state().Class.DaysLeft, 5);
        EXPECT_FALSE(std::filesystem::exists(state::state().LogPath)) << "nothing recorded";
    }
}

TEST_F(DayCycleTest, GivingUpThroughTheMenuCostsNothing) {
    loadClass();
    view_.answer("テスト組", "初級")
        .command("その他").answer("その他", "ﾒﾆｭｰへ戻る").cancel("このゲームは記録されません")
        .command("その他").answer("その他", "ﾒﾆｭｰへ戻る").answer("このゲームは記録されません", "やめてﾒﾆｭｰへ戻る");

    Main00StartUp();
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(view_.lines("koma: 何をしようか"), std::vector<std::string>(2, "(残り120分)"));
    EXPECT_TRUE(view_.lines("push ").empty());
    EXPECT_TRUE(view_.lines("wave 3 ").empty());
    EXPECT_TRUE(logged("start screen: "));
    EXPECT_FALSE(logged("final"));
    EXPECT_FALSE(std::filesystem::exists(state::state().LogPath)) << "nothing recorded";
}

TEST_F(DayCycleTest, FailedMorningEndsTheGame) {
    loadClass();
    setDay(5, 4);
    state::state().Class.KochoMood = 20;
    // Everyone but the principal arrives at once; he never comes.
    std::vector<float> draws = morningStep(false, std::vector<bool>(6, true));
    for (int step = 2; step <= 14; ++step) draws.push_back(kNo);
    platform::ScriptedDraws script(draws);

    Main01Morning();
    EXPECT_TRUE(logged("koma: 塾長が倒れた!"));
    EXPECT_TRUE(logged("start screen: "));
    EXPECT_FALSE(logged("command その他"));
    EXPECT_EQ(state::state().Class.Score, base::Fixed{0}) << "shown as 0 on the start screen";
}

class GameOverTest : public DayCycleTest {};

TEST_F(GameOverTest, AbsentStudentsAndPrincipalArePaidFor) {
    struct Case {
        std::vector<int> absent;
        bool principalPresent;
        int mood;
        std::vector<std::string> lines;
        int score;
    };
    const std::vector<Case> cases = {
        // The desperate student (motivation above 120 and attitude above
        // 110) takes his life; the others make trouble. The principal's mood
        // falls by 10 per absent student before his own fate is told.
        {{0, 1}, false, 5, {"生徒0が自殺した！", "生徒1が問題を起こした！", "塾長が自殺した！"}, 700},
        {{1}, false, 15, {"生徒1が問題を起こした！", "塾長が倒れた!"}, 800},
        {{2}, true, 50, {"生徒2が問題を起こした！"}, 900},
        {{}, false, -1, {"塾長が自殺した！"}, 900},
    };
    for (const Case& c : cases) {
        SetUp();
        setStudents(40, 60, 60);
        student(0).Motivation = 121;
        student(0).Attitude = 111;
        student(2).Motivation = 121;
        student(2).Attitude = 110;
        for (int i = 0; i < state::kStudentCount; ++i) {
            student(i).Present = std::ranges::find(c.absent, i) == c.absent.end();
        }
        state::state().KochoPresent = c.principalPresent;
        state::state().Class.KochoMood = c.mood;
        state::state().Class.Score = 1000;
        // 30 % for each present student to say "本当" rather than "ショック!".
        platform::ScriptedDraws script({kYes, kNo, kYes, kNo, kYes, kNo});

        GameOver(DayEnd::ClassNeverGathered);
        EXPECT_EQ(view_.lines("koma: "), c.lines);
        EXPECT_EQ(view_.lines("push 0 押して下さい").size(), c.lines.size());
        EXPECT_EQ(view_.lines("wave 3 Se-Unmei.wav").size(), c.lines.size());
        EXPECT_EQ(state::state().Class.Score, base::Fixed{c.score});
        EXPECT_EQ(logged("kocho: 責任は取ってもらうよ"), c.principalPresent);
        EXPECT_TRUE(logged("start screen: "));

        std::vector<std::string> said;
        for (int i = 0; i < state::kStudentCount; ++i) {
            for (const std::string& msg : view_.lines("student " + std::to_string(i) + " : ")) {
                if (!msg.empty()) said.push_back(msg);
            }
        }
        std::vector<std::string> expected;
        for (std::size_t k = 0; k < state::kStudentCount - c.absent.size(); ++k) {
            expected.push_back(k % 2 == 0 ? "本当" : "ショック!");
        }
        EXPECT_EQ(said, expected);
    }
}

TEST_F(GameOverTest, LeavingThroughTheMenuIsNoFailure) {
    setStudents(40, 60, 60);
    state::state().KochoPresent = false;
    state::state().Class.Score = 1000;
    GameOver(DayEnd::GivenUp);
    EXPECT_EQ(state::state().Class.Score, base::Fixed{1000});
    EXPECT_TRUE(view_.lines("push").empty());
    EXPECT_TRUE(view_.lines("koma: ").empty());
    EXPECT_TRUE(logged("start screen: "));
}

}  // namespace
}  // namespace pelto::days
