/*
 * Checks the random names and faces in two ways: with scripted draws, where the exact result and
 * the number of draws used are known, and with many free draws, where only ranges and rough
 * frequency are. drawFor and pickEntry turn a wanted result into the draw that gives it. A change
 * in the order or number of draws in the tested code therefore breaks the scripts.
 */
#include "state/RandomFaces.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace pelto::state {
namespace {

// The draw that makes RandomRange(low, high) give `value`.
float drawFor(int value, int low, int high) {
    // Aims at the middle of the value's slot so that float rounding can't tip it into a neighbour:
    // 3 out of 0 to 63 gives 3.5 / 64, which scales back to 3.5 and is cut to 3.
    return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(high - low + 1);
}

// The draw that makes RandomPick on the name list give entry `index`.
float pickEntry(std::size_t index) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(randomNameList().size());
}

class RandomFacesTest : public ::testing::Test {
protected:
    platform::VirtualClock clock_{platform::LocalDateTime{2004, 5, 6, 7, 8, 9}};
    // Declared after clock_ because it refers to it, and so is also destroyed first.
    platform::ClockOverride useClock_{clock_};
};

TEST_F(RandomFacesTest, NameListHas84EntriesWith81DifferentNames) {
    const std::vector<std::string>& names = randomNameList();
    ASSERT_EQ(names.size(), 84u);
    std::multiset<std::string> counted(names.begin(), names.end());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 81u);
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        // With 84 entries, 81 different names and none more than twice, exactly three names appear
        // twice.
        EXPECT_LE(counted.count(name), 2u) << name;
    }
}

TEST_F(RandomFacesTest, PickRandomNamesDrawsAgainOnARepeatedName) {
    const std::vector<std::string>& names = randomNameList();
    // The last entries repeat names from earlier in the list; a repeated entry
    // is a repeated name even though it is another entry.
    std::size_t repeatOfFirst = names.size();
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i] == names[0]) repeatOfFirst = i;
    }
    ASSERT_LT(repeatOfFirst, names.size());

    // Entry 0 is taken, then refused twice, once as itself and once as its repeat further on.
    // Entries 1 and 2 are taken, 1 is refused, and 3, 4 and 5 fill the six places: nine draws,
    // none left over.
    platform::ScriptedDraws draws({pickEntry(0), pickEntry(0), pickEntry(repeatOfFirst), pickEntry(1),
                                   pickEntry(2), pickEntry(1), pickEntry(3), pickEntry(4), pickEntry(5)});
    std::array<std::string, state::kStudentCount> picked = PickRandomNames();
    EXPECT_EQ(draws.remaining(), 0u);
    for (std::size_t i = 0; i < picked.size(); ++i) EXPECT_EQ(picked[i], names[i]) << i;
}

TEST_F(RandomFacesTest, PickRandomNamesGivesSixDifferentNames) {
    for (int round = 0; round < 200; ++round) {
        clock_.advance(0.25);
        std::array<std::string, state::kStudentCount> picked = PickRandomNames();
        EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), picked.size());
    }
}

TEST_F(RandomFacesTest, MakeRandomFaceDrawsItsFieldsInOrder) {
    struct Case { bool glasses, extra; };
    for (Case c : {Case{true, true}, {false, false}, {false, true}}) {
        std::vector<float> script = {drawFor(1, 0, 63), drawFor(2, 0, 63), drawFor(3, 0, 63),
                                     drawFor(4, 0, 63), drawFor(5, 0, 63), drawFor(63, 0, 63),
                                     drawFor(c.glasses ? 2 : 3, 0, 120)};
        // The type is drawn only after a yes, so the script is one draw shorter without glasses,
        // and likewise without an extra. A draw too many here would shift each field after it.
        if (c.glasses) script.push_back(drawFor(7, 0, 30));
        script.push_back(drawFor(c.extra ? 2 : 0, 0, 20));
        if (c.extra) script.push_back(drawFor(30, 0, 30));
        // Offsets are drawn from 0 to 6 and lowered by 3, so 0, 6, 2 and 4 become -3, 3, -1 and 1,
        // for nose, mouth, eyes and brows in the order of `expected`. The two spacings that follow
        // are used as drawn.
        for (int v : {0, 6, 2, 4}) script.push_back(drawFor(v, 0, 6));
        script.push_back(drawFor(3, 0, 3));
        script.push_back(drawFor(1, 0, 3));
        platform::ScriptedDraws draws(script);

        // Fields not set below keep their defaults, so the comparison also fails if MakeRandomFace
        // touches one of them.
        state::FaceParts expected;
        expected.Rinkaku = 1;
        expected.Kami = 2;
        expected.Mayu = 3;
        expected.Hana = 4;
        expected.Kuchi = 5;
        expected.Me = 63;
        expected.Megane = c.glasses ? 7 : 0;
        expected.Etc = c.extra ? 30 : 0;
        expected.HanaY = -3;
        expected.KuchiY = 3;
        expected.MeY = -1;
        expected.MayuY = 1;
        expected.MeX = 3;
        expected.MayuX = 1;
        EXPECT_EQ(MakeRandomFace(), expected) << c.glasses << c.extra;
        EXPECT_EQ(draws.remaining(), 0u);
    }
}

TEST_F(RandomFacesTest, RandomFacesStayInTheirRanges) {
    platform::seedRandom(11);
    int withGlasses = 0;
    for (int i = 0; i < 5000; ++i) {
        state::FaceParts f = MakeRandomFace();
        for (int part : {f.Rinkaku, f.Kami, f.Mayu, f.Hana, f.Kuchi, f.Me}) {
            ASSERT_GE(part, 0);
            ASSERT_LE(part, 63);
        }
        for (int offset : {f.HanaY, f.KuchiY, f.MeY, f.MayuY}) ASSERT_LE(std::abs(offset), 3);
        for (int spacing : {f.MeX, f.MayuX}) {
            ASSERT_GE(spacing, 0);
            ASSERT_LE(spacing, 3);
        }
        ASSERT_TRUE(f.Megane >= 0 && f.Megane <= 30 && f.Etc >= 0 && f.Etc <= 30);
        ASSERT_EQ(f.MayuPose + f.MePose + f.KuchiPose + f.KamiY + f.MeganeY + f.EtcX + f.EtcY, 0);
        ASSERT_EQ(f.FrameTime, 0.0f);
        withGlasses += f.Megane > 0;
    }
    // Glasses come once in 121 faces (and then type 0 once in 31): about 40.
    EXPECT_GT(withGlasses, 15);
    // The count spreads by about 6 around 40, so both limits lie some four spreads or more away
    // and only a wrong chance should cross them.
    EXPECT_LT(withGlasses, 75);
}

}  // namespace
}  // namespace pelto::state
