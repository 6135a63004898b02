/*
 * A game is played once by a teacher that records each screen and answer, then a second teacher is
 * shown the same screens while the real state is filled with random values. Equal answers mean
 * that the decisions depend on the screens and not on the state behind them. see() must come
 * before each question in both passes, because it supplies the screen the answer is based on.
 */
#include "GameRunner.h"
#include "Players.h"

#include "platform/Random.h"
#include "support/ShippedClasses.h"

#include <gtest/gtest.h>

#include <random>

namespace pelto::sim {
namespace {

// A teacher that records what it saw before every answer and the answer.
class RecordingTeacher : public TeacherPlayer {
public:
    // One question with the screen before it. The kind of question is kept in choices: empty for a
    // command, the single word "student" for picking a student, and otherwise the menu's own
    // choices.
    struct Step {
        teacher::VisibleClassroom seen;
        std::string title;
        std::vector<std::string> choices;
        std::string answer;
    };
    using TeacherPlayer::TeacherPlayer;
    // Keeps a copy for the next step and passes the screen on, since the real teacher needs it to
    // decide.
    void see(const teacher::VisibleClassroom& screen) override {
        seen_ = screen;
        TeacherPlayer::see(screen);
    }
    int menu(const std::string& title, const std::vector<std::string>& choices, bool noCancel) override {
        // The base class decides and this class only notes the result, so recording does not
        // change the play.
        int i = TeacherPlayer::menu(title, choices, noCancel);
        steps.push_back({seen_, title, choices, std::to_string(i)});
        return i;
    }
    int student(const std::string& title) override {
        int i = TeacherPlayer::student(title);
        steps.push_back({seen_, title, {"student"}, std::to_string(i)});
        return i;
    }
    std::string command() override {
        std::string c = TeacherPlayer::command();
        steps.push_back({seen_, "", {}, c});
        return c;
    }
    std::vector<Step> steps;

private:
    teacher::VisibleClassroom seen_;
};

// Whatever the game's hidden values are, the same screens bring the same
// decisions: the teacher decides from what a player sees.
TEST(Teacher, DecidesOnlyFromWhatItSees) {
    for (int difficulty : {0, 1, 2}) {
        RecordingTeacher recorder(difficulty);
        GameRunner runner(recorder, std::nullopt);
        ASSERT_EQ(runner.check(testing::kShippedClasses / "08-sakura.ini"), "");
        platform::seedRandom(11);
        ASSERT_TRUE(runner.play(testing::kShippedClasses / "08-sakura.ini").reachedExam);
        // A very short game would prove little, so a minimum number of decisions is required.
        ASSERT_GT(recorder.steps.size(), 20u);

        TeacherPlayer replay(difficulty);
        // No GameRunner drives the replay, so the test has to start the game itself.
        replay.newGame();
        std::mt19937 scramble(static_cast<unsigned>(difficulty));
        // Gives a whole number from 0 to high − 1, so 1 + any(7) makes 1 to 7 days left and any(3)
        // a difficulty from 0 to 2. The separate generator has a fixed seed, which makes a failure
        // repeatable.
        auto any = [&](int high) { return base::Fixed(static_cast<int>(scramble() % static_cast<unsigned>(high))); };
        for (const RecordingTeacher::Step& step : recorder.steps) {
            // The state is scrambled anew before every step, so a teacher that peeked would meet
            // different values each time.
            state::GameState& g = state::state();
            for (state::Student& s : g.Students) {
                s.IQ = any(300);
                s.Attitude = any(200);
                s.Motivation = any(150);
                s.Msg = "くたばれ";
            }
            for (state::HighSchool& h : g.Schools) h.ReqIQ = any(300);
            g.Class.DaysLeft = 1 + any(7).roundToInt();
            g.Class.MinutesLeft = any(120).roundToInt();
            g.Class.Difficulty = any(3).roundToInt();
            replay.see(step.seen);
            // The empty case is tested first because choices[0] does not exist for a command.
            std::string answer = step.choices.empty()              ? replay.command()
                                 : step.choices[0] == "student" ? std::to_string(replay.student(step.title))
                                                                : std::to_string(replay.menu(step.title, step.choices, false));
            // Stops at the first difference, as later answers may build on earlier ones.
            ASSERT_EQ(answer, step.answer) << "difficulty " << difficulty << ", " << step.title;
        }
    }
}

}  // namespace
}  // namespace pelto::sim
