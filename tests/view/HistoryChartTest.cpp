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

// The axis counts games; a date is written only where the day changes, so
// three games of one day show one date, and crowded games are numbered
// every k-th with the last one kept when it has room.
TEST(HistoryChart, TheAxisNumbersGamesAndDatesOnlyANewDay) {
    auto playedOn = [](std::vector<const char*> dates) {
        std::vector<PlayedGame> games;
        for (const char* d : dates) games.push_back({100, 1, d});
        return games;
    };
    auto marks = [](const std::vector<GameMark>& got) {
        std::vector<std::string> words;
        for (const GameMark& m : got) words.push_back(std::to_string(m.game + 1) + ":" + m.date);
        return words;
    };
    using Words = std::vector<std::string>;
    EXPECT_EQ(marks(GameMarks(playedOn({"2027/01/01", "2027/01/01", "2027/01/01", "2027/01/02", "2027/01/01"}), 100)),
              (Words{"1:2027/01/01", "2:", "3:", "4:2027/01/02", "5:2027/01/01"}));
    // 30 pixels apart: every third game, the date where it differs from the
    // label before; an eleventh game, one step after the tenth, has no room.
    EXPECT_EQ(marks(GameMarks(playedOn({"a", "a", "a", "b", "b", "b", "b", "b", "b", "c"}), 30)),
              (Words{"1:a", "4:b", "7:", "10:c"}));
    EXPECT_EQ(marks(GameMarks(playedOn({"a", "a", "a", "b", "b", "b", "b", "b", "b", "c", "c"}), 30)),
              (Words{"1:a", "4:b", "7:", "10:c"}));
    EXPECT_TRUE(GameMarks({}, 30).empty());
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
