/*
 * Checks the seeded generator and the helpers that draw from it, in two ways. Fixed seeds make
 * long runs repeatable, so counts over thousands of draws come out the same on each run, while
 * ScriptedDraws hands out chosen values to hit a boundary exactly. A script applies while its
 * object is in scope, so the tables build a new one for each case. The generator's state outlives
 * a test, so tests that depend on its sequence seed it first.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace pelto::platform {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    seedRandom(1234.5);
    std::array<float, 5> first{};
    for (float& r : first) r = nextRandom();
    seedRandom(1234.5);
    for (float r : first) EXPECT_EQ(nextRandom(), r);
    // The fraction of the seed counts: 1234.0 must not start like 1234.5.
    seedRandom(1234.0);
    EXPECT_NE(nextRandom(), first[0]);
}

// Guards against an accidental change of the generator: every seeded game,
// stored summary and typed random-class seed depends on this sequence.
TEST(Random, PinnedSequence) {
    seedRandom(7);
    // Hexadecimal literals give the floats bit for bit, so exact equality is the right comparison
    // here.
    std::array<float, 4> expected = {0x1.da970ap-1f, 0x1.caca5p-3f, 0x1.6cd36cp-2f, 0x1.cd31a8p-3f};
    for (float r : expected) EXPECT_EQ(nextRandom(), r);
}

// The idle animation's draws, however many, leave the game's sequence
// where it was; a test's script still comes first inside them.
TEST(Random, SideDrawsLeaveTheGameSequenceAlone) {
    seedRandom(7);
    float first = nextRandom();
    {
        SideDraws aside;
        for (int i = 0; i < 10; ++i) nextRandom();
        // Declared after the side draws, so it ends before them when the scope closes; neither may
        // use up the second pinned value, which is checked below.
        ScriptedDraws forced({0.25f});
        EXPECT_EQ(nextRandom(), 0.25f);
    }
    EXPECT_EQ(first, 0x1.da970ap-1f);
    EXPECT_EQ(nextRandom(), 0x1.caca5p-3f);
}

// A suspended game keeps the generator's state as text: set back, even in
// the middle of its words and after other seeds, it draws what it would
// have drawn.
TEST(Random, StateTextRestoresTheSequence) {
    seedRandom(11);
    for (int i = 0; i < 700; ++i) nextRandom();
    std::string saved = randomState();
    std::array<float, 5> next{};
    for (float& r : next) r = nextRandom();
    seedRandom(12);
    ASSERT_TRUE(setRandomState(saved));
    for (float r : next) EXPECT_EQ(nextRandom(), r);
}

TEST(Random, StateTextThatItDidNotWriteIsRefused) {
    seedRandom(5);
    std::string good = randomState();
    // Replaces only the last number; the others stay as written.
    std::string lastWordTooBig = good.substr(0, good.rfind(' ')) + " 625";
    // 4294967296 is 2^32, one more than a 32-bit word can hold.
    std::string wordTooBig = "4294967296" + good.substr(good.find(' '));
    // Dropping the first number leaves well-formed text that is one number short.
    std::string shortState = good.substr(good.find(' ') + 1);
    for (const std::string& bad : {std::string(), std::string("x"), lastWordTooBig, wordTooBig, shortState,
                                   good + " 1", "-" + good, good.substr(0, good.size() / 2)}) {
        seedRandom(9);
        float expected = nextRandom();
        // Seeding again puts the refused call between the seed and the draw. A state taken over in
        // part before the refusal would change that draw.
        seedRandom(9);
        EXPECT_FALSE(setRandomState(bad)) << bad.substr(0, 40);
        EXPECT_EQ(nextRandom(), expected) << "a refused state changed the generator";
    }
}

TEST(Random, DrawsLieInHalfOpenUnitInterval) {
    seedRandom(99);
    for (int i = 0; i < 100000; ++i) {
        float r = nextRandom();
        // ASSERT stops at the first bad draw instead of reporting up to 100000 of them.
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(Random, RandomRangeFollowsItsFormula) {
    struct Case { int low, high; float r; int result; };
    // The draw is scaled by the number of values, high - low + 1, and rounded down: 0.3334 * 3 =
    // 1.0002 gives 1. For -9000..0 and 0.5, 4500.5 becomes 4500 and the result is -4500; cutting
    // -4499.5 towards zero would give -4499.
    for (Case c : {Case{0, 2, 0.0f, 0}, {0, 2, 0.3333f, 0}, {0, 2, 0.3334f, 1}, {0, 2, 0.9999f, 2},
                   {4, 4, 0.7f, 4}, {-9000, 0, 0.0f, -9000}, {-9000, 0, 0.99999f, 0},
                   {-9000, 0, 0.5f, -4500}, {30, 80, 0.5f, 55}}) {
        ScriptedDraws draws({c.r});
        EXPECT_EQ(RandomRange(c.low, c.high), c.result) << c.low << ".." << c.high << " r=" << c.r;
    }
}

TEST(Random, RandomRangeIsUniformOverBothBounds) {
    seedRandom(42);
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i) ++counts[RandomRange(0, 2)];
    ASSERT_EQ(counts.size(), 3u);
    // The standard deviation of each count is about 82, so 300 leaves room for chance but not for
    // a bound with half the weight.
    for (auto [value, count] : counts) EXPECT_NEAR(count, 10000, 300) << value;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomRange(4, 4), 4);
}

TEST(Random, ChanceComparesWithOneOverRoundedQuotient) {
    // 1 / 3.3333 = 0.300003; 1 / 1.6667 = 0.599988.
    struct Case { double percent; float r; bool result; };
    // At 60 percent, 0.59999 already fails, because the quotient 1.6667 puts the limit at
    // 0.599988. The comparison is strict, so 0.5 fails at 50. For 150 the limit is about 1.5,
    // above any draw.
    for (Case c : {Case{30, 0.30000f, true}, {30, 0.30001f, false}, {60, 0.5999f, true},
                   {60, 0.59999f, false}, {50, 0.4999f, true}, {50, 0.5f, false},
                   {100, 0.99999f, true}, {150, 0.99999f, true}}) {
        ScriptedDraws draws({c.r});
        EXPECT_EQ(Chance(c.percent), c.result) << c.percent << "% r=" << c.r;
        EXPECT_EQ(draws.used(), 1u) << "every chance takes one draw, even a certain one";
    }
}

TEST(Random, OneInAndChanceHaveTheirProbabilities) {
    seedRandom(3);
    int tenths = 0, halves = 0, thirds = 0;
    for (int i = 0; i < 100000; ++i) {
        tenths += OneIn(10);
        halves += Chance(50);
        thirds += Chance(30);
    }
    // The margins are a little over four standard deviations, which are about 95, 158 and 145.
    EXPECT_NEAR(tenths, 10000, 400);
    EXPECT_NEAR(halves, 50000, 700);
    EXPECT_NEAR(thirds, 30000, 650);
}

TEST(Random, OneInEdgeCases) {
    {
        ScriptedDraws draws({0.5f});
        // Zero is answered without a draw, so the script stays unused.
        EXPECT_FALSE(OneIn(0));
        EXPECT_EQ(draws.used(), 0u);
    }
    struct Case { double n; float r; bool result; };
    // The limit is 1 / n and is itself excluded: 0.1 fails for n = 10. With n = 0.5 the limit is
    // 2, so any draw succeeds.
    for (Case c : {Case{10, 0.0999f, true}, {10, 0.1f, false}, {1, 0.99f, true}, {0.5, 0.99f, true}}) {
        ScriptedDraws draws({c.r});
        EXPECT_EQ(OneIn(c.n), c.result) << c.n << " r=" << c.r;
    }
}

TEST(Random, RandomPickIndexesByTheDraw) {
    std::vector<std::string> names = {"ア", "イ", "ウ", "エ"};
    // With four names the index is the draw times 4, rounded down: 0.26 gives 1.04 and so 1, 0.99
    // gives 3.96 and so 3.
    ScriptedDraws draws({0.0f, 0.26f, 0.99f});
    EXPECT_EQ(RandomPick(names), "ア");
    EXPECT_EQ(RandomPick(names), "イ");
    EXPECT_EQ(RandomPick(names), "エ");
    EXPECT_EQ(RandomPick({}), "");
}

}  // namespace
}  // namespace pelto::platform
