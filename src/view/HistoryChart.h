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

// The colour of a level's point: the six colours of the high-school ranks,
// three levels to each (16 and 17 share the last).
Color LevelColor(int level);

// The chart of every recorded game's score in the order played, drawn into
// `area` of the page: one point per game coloured by its level and joined
// to the next, the best game starred with its score, the dates along the
// bottom as far as they fit side by side, and a legend of the level colours.
void DrawHistoryChart(UCFont& font, platform::Surface& page, const platform::Rect& area,
                      const std::vector<std::string>& lines);

}  // namespace pelto::view
