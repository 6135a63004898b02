/*
 * Plays many whole games without a screen and judges them by the JSON of their summaries. Chance
 * enters through the player's own arguments and through the global generator, which playMany
 * seeds, so a run repeats only when both are the same.
 */
#include "GameRunner.h"
#include "Players.h"
#include "Summary.h"

#include "platform/Random.h"
#include "support/ShippedClasses.h"

#include <gtest/gtest.h>

namespace pelto::sim {
namespace {

// The seed is set after check, so the games start from it whatever check did before. EXPECT is
// used because an ASSERT cannot stand in a function that returns a value.
ClassSummary playMany(Player& player, const std::filesystem::path& file, int games, unsigned seed) {
    GameRunner runner(player, std::nullopt);
    EXPECT_EQ(runner.check(file), "");
    ClassSummary summary(runner.className(), file.filename().string());
    platform::seedRandom(seed);
    for (int g = 0; g < games; ++g) summary.add(runner.play(file));
    return summary;
}

double meanLevel(const ClassSummary& summary) {
    std::string json = summary.json({});
    std::size_t at = json.find("\"mean_level\":");
    // 13 is the length of "mean_level": with its quotes and colon; stod then reads the number and
    // stops at the first character that is not part of it.
    return std::stod(json.substr(at + 13));
}

TEST(Simulator, SameSeedReplaysTheSameGames) {
    for (const char* file : {"08-sakura.ini", "06-random.ini"}) {
        // Each run gets a new player, so nothing carried over from the first thirty games can
        // reach the second run.
        RandomPlayer first(7, 1), second(7, 1);
        std::string a = playMany(first, testing::kShippedClasses / file, 30, 7).json({});
        std::string b = playMany(second, testing::kShippedClasses / file, 30, 7).json({});
        EXPECT_EQ(a, b) << file;
        EXPECT_NE(a.find("\"games\":30"), std::string::npos);
    }
}

// The rules must reward good teaching: a teacher who keeps the class keen
// and picks reachable schools does clearly better than random choices.
TEST(Simulator, TeacherDoesClearlyBetterThanRandom) {
    for (const char* file : {"01-hidamari.ini", "03-utouto.ini"}) {
        RandomPlayer random(3, 0);
        TeacherPlayer teacher(0);
        double randomLevel = meanLevel(playMany(random, testing::kShippedClasses / file, 200, 3));
        double teacherLevel = meanLevel(playMany(teacher, testing::kShippedClasses / file, 200, 3));
        // Both means come from 200 games after the same seed, and the margin of 2.0 asks for more
        // than a narrow lead.
        EXPECT_GT(teacherLevel, randomLevel + 2.0) << file;
    }
}

TEST(Simulator, UnreadableClassIsReportedWithItsFile) {
    RandomPlayer player(1, 0);
    GameRunner runner(player, std::nullopt);
    // check reports a failure as text, and an empty string means the class can be played.
    std::string problem = runner.check(testing::kShippedClasses / "no-such-class.ini");
    EXPECT_NE(problem.find("no-such-class.ini"), std::string::npos) << problem;
}

}  // namespace
}  // namespace pelto::sim
