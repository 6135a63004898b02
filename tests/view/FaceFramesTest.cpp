/*
 * Checks the frames built for a student's face while speaking. BuildExpression takes a student
 * index, an expression word and the spoken text, and stores frames that FaceFrames returns for the
 * same index. It gives back the number of lip frames, one per character, while the list holds one
 * more because it begins with the posed frame. The face in the game state is the starting point.
 */
#include "view/FaceFrames.h"

#include "state/GameState.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelto::view {
namespace {

class FaceFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        state::resetState();
        face().Rinkaku = 5;
        face().Kuchi = 9;
    }
    // A reference into the global state, so tests can pose the face first and later see whether
    // building frames altered it.
    state::FaceParts& face() { return state::state().Students[2].Face; }

    static std::vector<int> mouthRows(const FaceFrameList& frames) {
        std::vector<int> rows;
        for (const state::FaceParts& f : frames) rows.push_back(f.KuchiPose);
        return rows;
    }
};

TEST_F(FaceFramesTest, AngrySpeechMovesLipsAndEndsOnTheShoutingMouth) {
    int n = BuildExpression(2, "怒る", "なんだよ！");
    const FaceFrameList& frames = FaceFrames(2);
    ASSERT_EQ(n, 5);
    ASSERT_EQ(frames.size(), 6u);
    // Five characters give six frames: the posed mouth 3 comes first, the lips run 2, 0, 1, 2, and
    // the last frame returns to 3.
    EXPECT_EQ(mouthRows(frames), (std::vector<int>{3, 2, 0, 1, 2, 3}));
    for (const state::FaceParts& f : frames) {
        EXPECT_EQ(f.MePose, 1);
        EXPECT_EQ(f.MayuPose, 1);
        EXPECT_EQ(f.Rinkaku, 5);
        EXPECT_EQ(f.Kuchi, 9);
    }
    EXPECT_EQ(frames[0].FrameTime, 0.0f);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(frames[static_cast<std::size_t>(i)].FrameTime, kLipFrameSeconds);
    EXPECT_EQ(face().KuchiPose, 0) << "building frames must not change the face itself";
}

TEST_F(FaceFramesTest, SilenceGivesOnlyThePosedFrame) {
    face().FrameTime = kLipFrameSeconds;  // left over from an earlier speech
    EXPECT_EQ(BuildExpression(2, "眠い", ""), 0);
    ASSERT_EQ(FaceFrames(2).size(), 1u);
    const state::FaceParts& f = FaceFrames(2)[0];
    EXPECT_EQ(f.MePose, 2);
    EXPECT_EQ(f.MayuPose, 2);
    EXPECT_EQ(f.KuchiPose, 0);
    // The posed frame is a copy of the face, so with no speech it keeps the time it found there.
    EXPECT_EQ(f.FrameTime, kLipFrameSeconds);
}

TEST_F(FaceFramesTest, EveryWordPosesItsRowsAndOthersKeepTheFace) {
    struct Row {
        const char* word;
        int me, mayu, kuchi;
    };
    const Row rows[] = {
        {"普通", 0, 0, 1}, {"眠い", 2, 2, 0}, {"怒る", 1, 1, 3},   {"悲しい", 0, 2, 1},  {"困る", 0, 2, 0},
        {"頑張る", 0, 1, 2}, {"嫌味", 1, 3, 3}, {"目覚めた", 3, 3, 2}, {"びっくり", 3, 2, 1}, {"", 3, 2, 1},
    };
    for (const Row& row : rows) {
        // Starting from 3, 2, 1 makes the last row telling: an empty word must leave just these
        // values.
        face().MePose = 3;
        face().MayuPose = 2;
        face().KuchiPose = 1;
        BuildExpression(2, row.word, "");
        const state::FaceParts& f = FaceFrames(2)[0];
        EXPECT_EQ(f.MePose, row.me) << row.word;
        EXPECT_EQ(f.MayuPose, row.mayu) << row.word;
        EXPECT_EQ(f.KuchiPose, row.kuchi) << row.word;
    }
}

TEST_F(FaceFramesTest, TheSmileOpensOrClosesTheMouthByChance) {
    {
        // The block ends the scripted draws before the next script is set up.
        platform::ScriptedDraws draws({0.99f});
        BuildExpression(2, "笑顔", "あ");
        EXPECT_EQ(draws.used(), 1u);
    }
    // One character gives the posed frame and a closing one, so the row picked by the draw appears
    // twice: 2 for 0.99, 1 for 0.01.
    EXPECT_EQ(mouthRows(FaceFrames(2)), (std::vector<int>{2, 2}));
    EXPECT_EQ(FaceFrames(2)[0].MayuPose, 3);
    {
        platform::ScriptedDraws draws({0.01f});
        BuildExpression(2, "笑顔", "あ");
    }
    EXPECT_EQ(mouthRows(FaceFrames(2)), (std::vector<int>{1, 1}));
    platform::ScriptedDraws none({});
    BuildExpression(2, "普通", "はい");
    EXPECT_EQ(none.used(), 0u) << "only smiles draw a chance";
}

TEST_F(FaceFramesTest, ALongSpeechReplacesTheFramesOfTheLastOne) {
    BuildExpression(2, "普通", "おはようございます");
    // Nine characters plus the posed frame.
    EXPECT_EQ(FaceFrames(2).size(), 10u);
    BuildExpression(2, "普通", "うん");
    // Three frames rather than thirteen: the earlier list is replaced, not extended.
    EXPECT_EQ(mouthRows(FaceFrames(2)), (std::vector<int>{1, 2, 1}));
    EXPECT_THROW(FaceFrames(6), std::out_of_range);
}

}  // namespace
}  // namespace pelto::view
