#include "view/HistoryChart.h"

#include <gtest/gtest.h>

namespace pelto::view {
namespace {

// The chart runs in the order the games were played (the list file's
// order), and the star goes to the game the ranking puts first.
TEST(HistoryChart, GamesInTheOrderPlayedWithTheRankingsBestStarred) {
    const std::vector<std::string> lines = {
        "0000900,01,ひだまり組,2004/05/01 10:00:00",
        "0012000,11,さくら組,2004/05/02 10:00:00",
        "0012000,12,さくら組,2004/05/03 10:00:00",
        "0005000,04,もみじ組,2004/05/04 10:00:00",
    };
    const std::vector<PlayedGame> games = PlayedGames(lines);
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[0].score, 900);
    EXPECT_EQ(games[0].date, "2004/05/01");
    EXPECT_EQ(games[3].level, 4);
    EXPECT_EQ(BestGameIndex(lines), 2) << "equal scores: the higher level ranks first";
    EXPECT_EQ(BestGameIndex({}), -1);
}

TEST(HistoryChart, LevelsShareTheSchoolColoursThreeToEach) {
    struct Case { int level; Color color; };
    for (Case c : {Case{1, 0xFF6464}, {3, 0xFF6464}, {4, 0xFF64FF}, {9, 0x64FF64}, {12, 0x80FFFF}, {15, 0xFFFF80},
                   {16, 0xFFFFDC}, {17, 0xFFFFDC}, {0, 0xFF6464}, {40, 0xFFFFDC}}) {
        EXPECT_EQ(LevelColor(c.level), c.color) << c.level;
    }
}

}  // namespace
}  // namespace pelto::view
