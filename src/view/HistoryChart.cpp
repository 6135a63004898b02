/*
 * Draws the chart of the recorded scores. The log lines become games in file order, and the best
 * game is an index into the same lines, so PlayedGames has to keep one entry per line. layoutOf
 * fixes the axes and legendPlaces the legend; drawShapes and writeLabels both work from these,
 * which keeps dots, guide lines and words together. GameMarks thins the numbers along the bottom
 * so that neighbours do not run into each other.
 */
#include "view/HistoryChart.h"

#include "base/Numbers.h"
#include "rules/PlayHistory.h"
#include "view/BoardGlyphs.h"
#include "view/ChartCanvas.h"
#include "view/ChartPalette.h"
#include "view/ChartScale.h"
#include "view/ChartText.h"

#include <algorithm>
#include <cmath>

namespace pelto::view {
namespace {

using namespace chart;

constexpr int kTitleSize = 2;
constexpr int kLabelSize = 0;
constexpr int kDateSize = -1;
// Game numbers are written no closer than this, centre to centre, so the
// dates under them stay apart too.
constexpr double kNumberSpacing = 86;
constexpr Color kJoin = 0x707070;
constexpr Color kDotEdge = 0x101010;

struct Layout {
    ValueAxis scores;
    PointAxis games;
};

Layout layoutOf(const platform::Rect& area, const std::vector<PlayedGame>& games) {
    // Both start at 0, so zero is within the range even when all scores lie on one side of it.
    double most = 0;
    double least = 0;
    for (const PlayedGame& g : games) {
        most = std::max(most, g.score);
        least = std::min(least, g.score);
    }
    double high = roundTop(most, 4);
    // roundTop gets the size of the lowest score and the sign is put back, so the bottom is
    // rounded as the top is, mirrored.
    const double low = -roundTop(-least, 4);
    // Without a span between low and high no score could be placed; 1000 gives the axis one.
    if (high <= low) high = 1000;
    // The margins hold the labels: scores at the left, title and legend above, numbers and dates
    // below.
    const double left = area.left + 74;
    const double right = area.right - 44;
    return {ValueAxis{low, high, area.bottom - 56.0, area.top + 62.0},
            PointAxis{static_cast<int>(games.size()), left, right}};
}

// A step of 12 gives 4; from 15 upwards the radius stays 5, and crowded games keep at least 2.
double dotRadius(const Layout& layout) { return std::clamp(layout.games.step() / 3, 2.0, 5.0); }

struct Band {
    const char* words;
    int level;
};
// level is the lowest of its band, enough to fetch the colour, as LevelColor gives the whole band
// one.
constexpr Band kBands[] = {{"1-3", 1}, {"4-6", 4}, {"7-9", 7}, {"10-12", 10}, {"13-15", 13}, {"16-17", 16}};

// The legend at the top right: the level colours, then the best game's star.
std::vector<double> legendPlaces(ChartText& text, const platform::Rect& area) {
    text.setSize(kLabelSize);
    // Laid out from the right edge leftwards, since only that edge is fixed and the widths depend
    // on the font. Each place is an item's left edge, the last one the star's.
    double x = area.right - 14;
    std::vector<double> places(std::size(kBands) + 1);
    x -= text.width("最高") + 16;
    places.back() = x;
    for (int k = static_cast<int>(std::size(kBands)) - 1; k >= 0; --k) {
        x -= text.width(kBands[k].words) + 14 + 8;
        places[static_cast<std::size_t>(k)] = x;
    }
    return places;
}

void drawShapes(ChartCanvas& canvas, const platform::Rect& area, const std::vector<PlayedGame>& games, int best,
                const Layout& layout, const std::vector<double>& legend) {
    canvas.panel(area.left + 0.5, area.top + 0.5, area.width() - 1, area.height() - 1, 6, kHistoryBoard,
                 kHistoryEdge, 1);
    const double legendY = area.top + 20;
    for (std::size_t k = 0; k < std::size(kBands); ++k) {
        canvas.dot({legend[k] + 5, legendY}, 4.5, LevelColor(kBands[k].level), kDotEdge, 1);
    }
    canvas.star({legend.back() + 6, legendY}, 7, kBest, kDotEdge);

    const double left = layout.games.left - 12;
    const double right = layout.games.right + 12;
    for (double v : guideValues(layout.scores.low, layout.scores.high, 5)) {
        // The half puts the line on the middle of a pixel row, so that it stays one pixel thin:
        // 120.3 becomes 120.5.
        const double y = std::floor(layout.scores.y(v)) + 0.5;
        canvas.line({left, y}, {right, y}, v == 0 ? kHistoryEdge : kHistoryGuide, 1);
    }
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < games.size(); ++i) {
        points.push_back({layout.games.x(static_cast<int>(i)), layout.scores.y(games[i].score)});
    }
    canvas.polyline(points, kJoin, 1.5);
    const double r = dotRadius(layout);
    // The star lies over the joining line but under its game's dot, and is 8 larger so that it
    // shows around it: 13 against a dot of 5. best is -1 when there are no games.
    if (best >= 0) canvas.star(points[static_cast<std::size_t>(best)], r + 8, kBest, kDotEdge);
    for (std::size_t i = 0; i < games.size(); ++i) canvas.dot(points[i], r, LevelColor(games[i].level), kDotEdge, 1);
}

void writeLabels(ChartText& text, const platform::Rect& area, const std::vector<PlayedGame>& games, int best,
                 const Layout& layout, const std::vector<double>& legend) {
    text.setSize(kTitleSize);
    text.write("得点の推移（遊んだ順）", area.left + 14, area.top + 10, kHistoryTitle);
    text.setSize(kLabelSize);
    const int h = text.height();
    text.write("レベル", legend.front() - 8, area.top + 20 - h / 2.0, kHistoryText, Align::Right);
    for (std::size_t k = 0; k < std::size(kBands); ++k) {
        text.write(kBands[k].words, legend[k] + 12, area.top + 20 - h / 2.0, kHistoryText);
    }
    text.write("最高", legend.back() + 16, area.top + 20 - h / 2.0, kHistoryText);

    for (double v : guideValues(layout.scores.low, layout.scores.high, 5)) {
        text.write(std::to_string(static_cast<long long>(v)), layout.games.left - 18, layout.scores.y(v) - h / 2.0,
                   kHistoryText, Align::Right);
    }
    if (best >= 0) {
        const PlayedGame& game = games[static_cast<std::size_t>(best)];
        const std::string words = "最高 " + std::to_string(static_cast<long long>(game.score)) + "点";
        const double w = text.width(words);
        // Centred on its game but pushed inwards near the ends. The axis has to be wider than the
        // words, since clamp needs a lower bound not above the upper.
        const double x = std::clamp(layout.games.x(best), layout.games.left + w / 2, layout.games.right - w / 2);
        const double y = layout.scores.y(game.score);
        // Above its star, or below it when the star is at the top.
        const double top = y - 16 - h >= layout.scores.top ? y - 16 - h : y + 16;
        text.write(words, x, top, kBest, Align::Centre);
    }
    text.setSize(kLabelSize);
    const double numberTop = layout.scores.bottom + 8;
    // Measured while the label size is set; the loop changes the size for each date.
    const double dateTop = numberTop + text.height() + 2;
    for (const GameMark& mark : GameMarks(games, layout.games.step())) {
        text.setSize(kLabelSize);
        text.write(std::to_string(mark.game + 1), layout.games.x(mark.game), numberTop, kHistoryText, Align::Centre);
        text.setSize(kDateSize);
        text.write(mark.date, layout.games.x(mark.game), dateTop, kHistoryText, Align::Centre);
    }
}

}  // namespace

std::vector<PlayedGame> PlayedGames(const std::vector<std::string>& lines) {
    std::vector<PlayedGame> games;
    for (const std::string& line : lines) {
        const rules::LogEntry entry = rules::SplitLogLine(line);
        // The first ten characters of the stamp are its date; a shorter stamp is taken whole.
        games.push_back({base::readNumber(entry.score), base::readWholeNumber(entry.level), entry.stamp.substr(0, 10)});
    }
    return games;
}

std::vector<GameMark> GameMarks(const std::vector<PlayedGame>& games, double step) {
    const int n = static_cast<int>(games.size());
    if (n == 0) return {};
    // At 20 pixels a step, 86 / 20 = 4.3 is rounded up, so every fifth game is marked, 100 pixels
    // apart. The floor of 1 keeps a step of 0 from dividing.
    const int every = std::max(1, static_cast<int>(std::ceil(kNumberSpacing / std::max(step, 1.0))));
    std::vector<int> marked;
    for (int i = 0; i < n; i += every) marked.push_back(i);
    if (n > 1 && marked.back() != n - 1 && (n - 1 - marked.back()) * step >= kNumberSpacing) marked.push_back(n - 1);
    std::vector<GameMark> marks;
    std::string lastDate;
    for (int i : marked) {
        const std::string& date = games[static_cast<std::size_t>(i)].date;
        // Compared with the label before, not the game before, so a date that changed between two
        // labels still appears at the next one.
        marks.push_back({i, date == lastDate ? "" : date});
        lastDate = date;
    }
    return marks;
}

int BestGameIndex(const std::vector<std::string>& lines) {
    const std::vector<std::string> ranked = rules::RankLogLines(lines);
    if (ranked.empty()) return -1;
    // The line is found by its text, so RankLogLines must hand lines back unaltered; of identical
    // lines the earliest is starred.
    return static_cast<int>(std::find(lines.begin(), lines.end(), ranked.front()) - lines.begin());
}

// Level 1 gives 0, 15 gives 4, 16 and 17 give 5; levels outside the range get the first or last
// colour.
Color LevelColor(int level) { return GetKoukouColor(std::clamp((level - 1) / 3, 0, 5)); }

void DrawHistoryChart(UCFont& font, platform::Surface& page, const platform::Rect& area,
                      const std::vector<std::string>& lines) {
    const std::vector<PlayedGame> games = PlayedGames(lines);
    const int best = BestGameIndex(lines);
    const Layout layout = layoutOf(area, games);
    ChartText text(font, page);
    const std::vector<double> legend = legendPlaces(text, area);
    {
        // The block ends the canvas before writeLabels draws on the same page; the panel would
        // cover text written earlier.
        ChartCanvas canvas(page);
        drawShapes(canvas, area, games, best, layout, legend);
    }
    writeLabels(text, area, games, best, layout, legend);
}

}  // namespace pelto::view
