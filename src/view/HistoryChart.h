#pragma once

#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"
#include "view/UCFont.h"

#include <string>
#include <vector>

namespace pelto::view {

// One recorded game as the history's chart shows it.
struct PlayedGame {
    double score = 0;
    int level = 0;
    std::string date;  // "2004/05/06", the day it was recorded
};

// The games of the list file's lines in the order they were played (the
// order the lines were added), and which of them the ranking puts first.
std::vector<PlayedGame> PlayedGames(const std::vector<std::string>& lines);
int BestGameIndex(const std::vector<std::string>& lines);

// A label of the chart's bottom axis: the game's number (game + 1) and the
// day it was played, "" where that is the day of the label before it, so
// games of one day share one date. With neighbouring games `step` pixels
// apart, every k-th game from the first is labelled, k as small as keeps the
// labels apart, and the last game too when it has room.
struct GameMark {
    int game = 0;  // index in the order played
    std::string date;
};
std::vector<GameMark> GameMarks(const std::vector<PlayedGame>& games, double step);

// The colour of a level's point: the six colours of the high-school ranks,
// three levels to each (16 and 17 share the last).
Color LevelColor(int level);

// The chart of every recorded game's score in the order played, drawn into
// `area` of the page: one point per game coloured by its level and joined
// to the next, the best game starred with its score, the games' numbers
// along the bottom as far as they fit side by side (each with its date under
// it where the date changes), and a legend of the level colours.
void DrawHistoryChart(UCFont& font, platform::Surface& page, const platform::Rect& area,
                      const std::vector<std::string>& lines);

}  // namespace pelto::view
