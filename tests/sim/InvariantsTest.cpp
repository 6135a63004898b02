/*
 * InvariantChecker is told of moments in a game, such as a drawn score or an awaited command, and
 * at each it compares the global state with the rules and with what it saw before. The first test
 * attaches it to whole random games and expects silence. The others call it by hand, changing the
 * state between calls, to show that it reports each broken rule once and lets ordinary play pass.
 * The order of those calls matters, since commandAwaited sets the values that later ones are
 * compared with.
 */
#include "GameRunner.h"
#include "Invariants.h"
#include "Players.h"

#include "state/GameState.h"
#include "platform/Random.h"
#include "support/ShippedClasses.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelto::sim {
namespace {

TEST(Invariants, WholeGamesOfEveryKindOfClassKeepTheRules) {
    for (const char* file : {"01-hidamari.ini", "06-random.ini"}) {
        RandomPlayer player(5, 2);
        GameRunner runner(player, std::nullopt);
        InvariantChecker checker;
        runner.checkWith(checker);
        ASSERT_EQ(runner.check(testing::kShippedClasses / file), "");
        // Fixes the game's random numbers, so a broken rule shows up again on the next run.
        platform::seedRandom(5);
        int exams = 0;
        for (int g = 0; g < 20; ++g) exams += runner.play(testing::kShippedClasses / file).reachedExam ? 1 : 0;
        // Guards against an empty success: if no game got as far as the exam, the rules for the
        // end of a game would go unchecked.
        EXPECT_GT(exams, 0) << file;
        EXPECT_EQ(checker.problemCount(), 0) << file << ": " << (checker.problems().empty() ? "" : checker.problems()[0]);
    }
}

// Each case breaks one rule the way a faulty activity would, and the checker
// must name it.
TEST(Invariants, CatchEachBrokenRule) {
    struct Case {
        const char* name;
        std::function<void(InvariantChecker&)> breakRule;
        const char* expected;
    };
    // The cases keep these references across resetState(), which must therefore refill the same
    // objects and not replace them.
    state::ClassState& c = state::state().Class;
    state::Student& first = state::state().Students[0];
    const Case cases[] = {
        {"attitude above 200", [&](InvariantChecker& k) { first.Attitude = 250; k.studentDrawn(0); }, "態度 250"},
        {"attitude between 0 and 1",
         [&](InvariantChecker& k) { first.Attitude = base::Fixed::fromDouble(0.5); k.studentDrawn(0); }, "態度 0.5"},
        {"motivation above 150", [&](InvariantChecker& k) { first.Motivation = 151; k.studentDrawn(0); }, "意欲 151"},
        {"negative IQ", [&](InvariantChecker& k) { first.IQ = -1; k.studentDrawn(0); }, "知能 -1"},
        {"negative score", [&](InvariantChecker& k) { c.Score = -5; k.scoreDrawn(); }, "score drawn negative"},
        {"time given back",
         [&](InvariantChecker& k) {
             // The wait for a command records 100 minutes; the 120 drawn afterwards is a rise
             // within an activity.
             c.MinutesLeft = 100;
             k.commandAwaited();
             c.MinutesLeft = 120;
             k.scoreDrawn();
         },
         "rose"},
        {"time taken twice",
         [&](InvariantChecker& k) {
             // Both steps go downwards, 100 to 90 to 80, but an activity may take its time only
             // once.
             c.MinutesLeft = 100;
             k.commandAwaited();
             c.MinutesLeft = 90;
             k.scoreDrawn();
             c.MinutesLeft = 80;
             k.scoreDrawn();
         },
         "changed twice"},
        {"time taken unseen",
         [&](InvariantChecker& k) {
             // The 60 minutes are gone when the activities end, yet no scoreDrawn has shown the
             // new value.
             c.MinutesLeft = 100;
             k.commandAwaited();
             c.MinutesLeft = 40;
             k.activitiesEnded();
         },
         "without being drawn"},
        {"a value moved too far at once",
         [&](InvariantChecker& k) {
             // The move is 160.5 − 60 = 100.5. The new IQ breaks no range rule, so the jump is the
             // only problem reported.
             first.IQ = 60;
             k.commandAwaited();
             first.IQ = base::Fixed::fromDouble(160.5);
             k.studentDrawn(0);
         },
         "知能 moved by 100.5"},
        {"no such school",
         [&](InvariantChecker& k) {
             // Every other student gets a valid school, leaving student 3 as the single problem.
             // Schools run from 0 to 4, so "5" is just past the end.
             for (state::Student& s : state::state().Students) s.Koukou = '1';
             state::state().Students[3].Koukou = '5';
             k.finalShown();
         },
         "student 3 sat the exam for school \"5\""},
    };
    for (const Case& test : cases) {
        state::resetState();
        InvariantChecker checker;
        // The number given here becomes the "game 7: " prefix of each report.
        checker.newGame(7);
        test.breakRule(checker);
        // Exactly one report: a second would mean that a case also trips another rule. The
        // assertion also protects the reads of problems()[0] below.
        ASSERT_EQ(checker.problemCount(), 1) << test.name;
        EXPECT_NE(checker.problems()[0].find(test.expected), std::string::npos) << checker.problems()[0];
        EXPECT_EQ(checker.problems()[0].rfind("game 7: ", 0), 0u) << checker.problems()[0];
    }
}

// Time falls from 100 to 70 and, after the next command, from 70 to -10. Drawing an unchanged
// value again is fine, and so is running below zero.
TEST(Invariants, OneDropOfTimePerActivityIsFine) {
    state::resetState();
    state::ClassState& c = state::state().Class;
    InvariantChecker checker;
    c.MinutesLeft = 100;
    checker.commandAwaited();
    checker.scoreDrawn();
    c.MinutesLeft = 70;
    checker.scoreDrawn();
    checker.scoreDrawn();
    checker.commandAwaited();
    c.MinutesLeft = -10;
    checker.scoreDrawn();
    checker.activitiesEnded();
    // A new day starts from the full day outside any activity.
    c.MinutesLeft = 300;
    checker.scoreDrawn();
    EXPECT_EQ(checker.problemCount(), 0) << checker.problems()[0];
}

}  // namespace
}  // namespace pelto::sim
