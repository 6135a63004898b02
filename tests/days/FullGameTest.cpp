// Whole games of shipped classes, replayed from a fixed seed and a fixed
// teaching plan, checked against stored summaries in tests/days/golden/: the
// score, the level and every student's final values, school and result, and
// the record of every day, so that a replay that parts names the day.
//
// Any change to a rule, to the order of the draws or to the shipped classes
// changes the summaries. When such a change is deliberate, regenerate them
// with
//     PELTO_UPDATE_GOLDEN=1 build/tests/pelto-logic-tests --gtest_filter='FullGame*'
// check the difference with git diff, and say so in the commit.

#include "days/DayCycle.h"

#include "DayFixture.h"
#include "base/Report.h"
#include "days/Suspend.h"
#include "state/ClassFile.h"
#include "support/ShippedClasses.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

namespace pelto::days {
namespace {

using pelto::testing::ScriptedView;

const std::filesystem::path kGolden = std::filesystem::path(PELTO_SOURCE_DIR) / "tests" / "days" / "golden";

// One activity of the plan: its command and the answers it will be asked for.
struct Activity {
    std::string command;
    std::function<void(ScriptedView&)> answers;
};

Activity lesson(std::string level, std::string copying) {
    return {"授業", [=](ScriptedView& v) { v.answer("黒板・授業", level).answer("黒板の文字を生徒に", copying); }};
}
Activity talk(std::string topic, std::string tone = "") {
    return {"語る", [=](ScriptedView& v) {
                v.answer("語る", topic);
                if (!tone.empty()) v.answer("語る", tone);
            }};
}
Activity reading(std::string book) {
    return {"本", [=](ScriptedView& v) { v.answer("本", "先生が読む").answer("何を読みますか？", book); }};
}
Activity readingAloud(int reader) {
    return {"本", [=](ScriptedView& v) { v.answer("本", "生徒に読ませる").choose(reader, "誰に読ませますか?"); }};
}
Activity handout(std::string subject, std::string sheets, std::string density) {
    return {"プリント", [=](ScriptedView& v) {
                v.answer("プリント(10～30分)？", subject)
                    .answer(subject + "を何枚？[10分]", sheets)
                    .answer("中身の濃さは？", density);
            }};
}
Activity interview(int k, std::string topic) {
    return {"面接", [=](ScriptedView& v) {
                v.choose(k, "誰と面接しますか?").answer(state::state().Students[std::size_t(k)].Name + "と面接", topic);
            }};
}
Activity testOne(int k, std::string school) {
    return {"テスト", [=](ScriptedView& v) {
                v.answer("テスト(10/40分)", "個人(10)").choose(k).answer("難易度", school);
            }};
}
Activity testAll(std::string school) {
    return {"テスト", [=](ScriptedView& v) { v.answer("テスト(10/40分)", "全員(40)").answer("難易度", school); }};
}
Activity rest(std::string minutes) {
    return {"休憩", [=](ScriptedView& v) { v.answer("休憩", minutes); }};
}

// A teacher who follows a plan: each school day plays its list of
// activities from the start, round again while minutes are left; the career
// choice sends student i to schools[i]. Everything else is asked and
// answered as the scripted view does, strictly.
class ReplayView : public ScriptedView {
public:
    ReplayView(std::vector<std::vector<Activity>> days, std::array<std::string, state::kStudentCount> schools)
        : days_(std::move(days)), picks_(schools.begin(), schools.end()) {}

    std::string WaitCommand() override {
        const state::ClassState& c = state::state().Class;
        int day = c.Days - c.DaysLeft;
        if (day != day_) {
            day_ = day;
            next_ = 0;
        }
        const std::vector<Activity>& plan = days_[std::size_t(day) % days_.size()];
        const Activity& activity = plan[next_++ % plan.size()];
        command(activity.command);
        activity.answers(*this);
        return ScriptedView::WaitCommand();
    }

    // The career choice first sends every student to firstRound, then
    // chooses again (やり直す) and sends them to the replay's schools.
    void chooseAgainAfter(const std::string& firstRound) {
        picks_.insert(picks_.begin(), state::kStudentCount, firstRound);
        reviews_.push_front(std::string(state::kCareerReviewChoices[1]));
    }

    int MakeSubMenu(const std::string& wkTitle, const std::vector<std::string>& Vr, bool NoCancel) override {
        std::deque<std::string>* answers = wkTitle.ends_with("の進学校は?")     ? &picks_
                                           : wkTitle == state::kCareerReviewTitle ? &reviews_
                                                                                  : nullptr;
        if (answers && !answers->empty()) {
            answer(wkTitle, answers->front());
            answers->pop_front();
        }
        return ScriptedView::MakeSubMenu(wkTitle, Vr, NoCancel);
    }

private:
    std::vector<std::vector<Activity>> days_;
    std::deque<std::string> picks_;
    std::deque<std::string> reviews_{std::string(state::kCareerReviewChoices[0])};
    int day_ = -1;
    std::size_t next_ = 0;
};

struct Replay {
    const char* classFile;
    const char* difficulty;
    double seed;
    std::array<std::string, state::kStudentCount> schools;
};

// The end of the game, then the record of every day as the game kept it,
// each under a "day N" line (the exam day's is "exam day").
std::string summary(const Replay& r) {
    const state::GameState& g = state::state();
    std::ostringstream out;
    out << "class " << r.classFile << " " << g.Class.ClassName << "\n"
        << "difficulty " << r.difficulty << ", seed " << r.seed << "\n"
        << "score " << g.Class.Score.toString() << "\n"
        << "level " << g.Class.Level << "\n";
    for (const state::Student& s : g.Students) {
        out << s.Name << ": IQ " << s.IQ.toString() << ", attitude " << s.Attitude.toString()
            << ", motivation " << s.Motivation.toString() << ", school " << s.Koukou << ", "
            << (s.Goukaku == 1 ? "passed" : "failed") << ", last word " << s.LastWord << "\n";
    }
    for (const state::DayRecord& day : g.Records.Days) {
        out << (day.Day == 0 ? std::string("exam day") : "day " + std::to_string(day.Day)) << ": score gain "
            << day.ScoreGain << "\n";
        for (std::size_t i = 0; i < state::kStudentCount; ++i) {
            const state::StudentDay& s = day.Students[i];
            out << "  " << g.Students[i].Name << ": IQ " << s.IQ.toString() << ", attitude " << s.Attitude.toString()
                << ", motivation " << s.Motivation.toString() << ", "
                << (!s.Present ? "absent" : s.LateMinutes > 0 ? "late " + std::to_string(s.LateMinutes) : "on time")
                << ", school asks " << s.ReqIQ.toString() << "\n";
        }
    }
    return out.str();
}

// Where two summaries first part: the day whose record differs first, or
// the end of the game when the days agree.
std::string firstDifference(const std::string& got, const std::string& stored) {
    std::istringstream a(got), b(stored);
    std::string lineA, lineB, day = "the end of the game";
    for (int n = 1;; ++n) {
        bool moreA = static_cast<bool>(std::getline(a, lineA));
        bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "nowhere";
        if (moreA && (lineA.starts_with("day ") || lineA.starts_with("exam day"))) day = lineA.substr(0, lineA.find(':'));
        if (moreA != moreB || lineA != lineB) {
            return day + ", line " + std::to_string(n) + ": got \"" + (moreA ? lineA : "") + "\", stored \"" +
                   (moreB ? lineB : "") + "\"";
        }
    }
}

class FullGame : public DayFixture {
protected:
    // Plays the replay's game from its difficulty to its final screen;
    // returns what the view was asked and shown.
    // With chooseAgainAfter, the career choice first sends every student
    // there and chooses again.
    std::vector<std::string> playToTheEnd(const Replay& r, const std::string& chooseAgainAfter = "") {
        std::vector<std::vector<Activity>> days = {
            {lesson("基礎", "写させない"), talk("将来の事", "優しく"), rest("10分"), reading("面白い本"),
             interview(1, "態度について褒める"), handout("基礎", "１枚(10分)", "ふつう"), testOne(4, "月並高校")},
            {testAll("今一高校"), lesson("応用", "要点のみ写させる"), readingAloud(2), talk("雑談"),
             rest("5分"), interview(5, "色々と相談にのる")},
            {lesson("色々", "全部写させる"), handout("応用", "２枚(20分)", "ビッシリ"), talk("高校の事", "真面目に"),
             rest("15分"), interview(0, "成績について説教する"), reading("感動する本")},
        };
        ReplayView replay(days, r.schools);
        if (!chooseAgainAfter.empty()) replay.chooseAgainAfter(chooseAgainAfter);
        state::ViewOverride useReplay(replay);
        EXPECT_TRUE(state::GetClassData((testing::kShippedClasses / r.classFile).string(), "").ok) << r.classFile;
        platform::seedRandom(r.seed);
        replay.answer(state::state().Class.ClassName, r.difficulty);

        Main00StartUp();
        EXPECT_EQ(std::ranges::count(replay.log(), "final"), 1) << r.classFile << " did not reach the end";
        return replay.log();
    }

    void play(const Replay& r) {
        playToTheEnd(r);
        if (HasFailure()) return;

        std::string got = summary(r);
        std::string name = std::filesystem::path(r.classFile).stem().string();
        std::filesystem::path golden = kGolden / (name + ".txt");
        if (const char* update = std::getenv("PELTO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            std::filesystem::create_directories(kGolden);
            std::ofstream(golden, std::ios::binary) << got;
            std::cout << "rewrote " << golden << "\n";
            return;
        }
        std::ifstream in(golden, std::ios::binary);
        ASSERT_TRUE(in) << golden << " is missing; create it with PELTO_UPDATE_GOLDEN=1";
        std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(got, stored) << r.classFile << " first differs at " << firstDifference(got, stored);
    }
};

TEST_F(FullGame, SakuraAtMediumReplaysExactly) {
    play({"08-sakura.ini", "中級", 7, {"月並高校", "今一高校", "名門高校", "月並高校", "極悪高校", "一流高校"}});
}

// A career choice made again replays as if made once: nothing of the first
// round is drawn, so the days after it and the record are the same.
TEST_F(FullGame, ChoosingTheSchoolsAgainReplaysAsChoosingThemOnce) {
    const Replay sakura{"08-sakura.ini", "中級", 7, {"月並高校", "今一高校", "名門高校", "月並高校", "極悪高校", "一流高校"}};
    playToTheEnd(sakura);
    const std::string once = summary(sakura);
    const std::vector<std::string> log = playToTheEnd(sakura, "一流高校");
    EXPECT_EQ(std::ranges::count(log, "menu この進路でよいか: やり直す"), 1);
    // Six of the first round, and the sixth student's own school.
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& l) { return l.ends_with("の進学校は?: 一流高校"); }), 7);
    EXPECT_EQ(summary(sakura), once) << "first differs at " << firstDifference(summary(sakura), once);
}

// A record at the end of every school day and one on the exam day: the
// score before the exam is what the days brought (a day that lost only
// counts nothing), and the exam saw the values of the last evening.
TEST_F(FullGame, RecordsEveryDayAndTheExam) {
    play({"08-sakura.ini", "中級", 7, {"月並高校", "今一高校", "名門高校", "月並高校", "極悪高校", "一流高校"}});
    const std::vector<state::DayRecord>& days = state::state().Records.Days;
    const int schoolDays = state::state().Class.Days;
    ASSERT_EQ(days.size(), static_cast<std::size_t>(schoolDays + 1));
    int daysPoints = 0;
    for (int d = 0; d < schoolDays; ++d) {
        EXPECT_EQ(days[std::size_t(d)].Day, d + 1);
        daysPoints += std::max(days[std::size_t(d)].ScoreGain, 0);
    }
    const state::DayRecord& exam = days.back();
    EXPECT_EQ(exam.Day, 0);
    int bonuses = 0;
    for (const state::Student& s : state::state().Students) {
        if (s.Goukaku == 1) bonuses += state::state().Schools[std::size_t(std::stoi(s.Koukou))].PassBonus;
    }
    const bool perfect = std::ranges::all_of(state::state().Students, [](const state::Student& s) { return s.Goukaku == 1; });
    ASSERT_FALSE(perfect) << "the perfect bonus would add to the sum";
    EXPECT_EQ(state::state().Class.Score, base::Fixed{daysPoints + bonuses});
    for (std::size_t i = 0; i < state::kStudentCount; ++i) {
        const state::Student& s = state::state().Students[i];
        const state::StudentDay& lastEvening = days[std::size_t(schoolDays - 1)].Students[i];
        EXPECT_EQ(exam.Students[i].IQ, lastEvening.IQ);
        EXPECT_EQ(exam.Students[i].Attitude, lastEvening.Attitude);
        EXPECT_EQ(exam.Students[i].Motivation, lastEvening.Motivation);
        EXPECT_EQ(exam.Students[i].IQ, s.IQ);
        EXPECT_EQ(exam.Students[i].ReqIQ, state::state().Schools[std::size_t(std::stoi(s.Koukou))].ReqIQ);
    }
}

// The keeper of the game's place, as the program's keeps its save file.
class CountingKeeper : public GameKeeper {
public:
    void save(state::SavePoint) override { ++saves; }
    void discard() override { ++discards; }
    int saves = 0;
    int discards = 0;
};

// A finished game is given up only once its record is safe. When the
// history cannot be written (here its folder is a file), the player is told
// and the place kept on the exam day stays, to bring the same game back.
TEST_F(FullGame, AGameWhoseRecordCannotBeWrittenKeepsItsPlace) {
    const Replay sakura{"08-sakura.ini", "中級", 7, {"月並高校", "今一高校", "名門高校", "月並高校", "極悪高校", "一流高校"}};
    for (bool historyWritable : {true, false}) {
        SCOPED_TRACE(historyWritable);
        SetUp();
        if (!historyWritable) {
            std::ofstream(programFolder() / "Pelto-Log") << "a file where the history's folder should be";
        }
        CountingKeeper keeper;
        KeeperOverride useKeeper(keeper);
        base::CapturedReports reports;
        const std::vector<std::string> log = playToTheEnd(sakura);

        EXPECT_GT(keeper.saves, 0);
        EXPECT_EQ(keeper.discards, historyWritable ? 1 : 0);
        const auto told = std::ranges::find(log, "scroll: この成績を記録できませんでした。");
        EXPECT_EQ(told != log.end(), !historyWritable);
        if (told != log.end()) {
            // The player reads it before the final screen covers it.
            const auto pushed = std::find(told, log.end(), "push 0 押して下さい");
            EXPECT_LT(pushed - log.begin(), std::ranges::find(log, "final") - log.begin());
        }
        EXPECT_EQ(std::ranges::count(log, "final"), 1) << "the final screen still shows";
    }
}

TEST_F(FullGame, WanpakuAtHardReplaysExactly) {
    play({"02-wanpaku.ini", "上級", 11, {"極悪高校", "今一高校", "月並高校", "今一高校", "極悪高校", "月並高校"}});
}

}  // namespace
}  // namespace pelto::days
