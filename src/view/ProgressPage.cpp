#include "view/ProgressPage.h"

#include "state/GameState.h"
#include "rules/Epilogue.h"
#include "rules/Schools.h"
#include "view/BoardGlyphs.h"
#include "view/CardFace.h"
#include "view/ChartCanvas.h"
#include "view/ChartPalette.h"
#include "view/ChartScale.h"
#include "view/ChartText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace pelto::view {
namespace {

using namespace chart;
using state::DayRecord;

// Three charts on each of two rows between the header plates and the bars,
// which end above the legend's plate; all inside the paper's frame.
constexpr double kCardLeft = 24;
constexpr double kCardWidth = 244;
constexpr double kCardStep = 254;
constexpr double kCardTops[2] = {38, 234};
constexpr double kCardHeight = 188;
constexpr double kBarsTop = 430;
constexpr double kBarsHeight = 116;
constexpr double kPageWidth = 752;
constexpr double kFaceWidth = 45;
constexpr double kFaceHeight = 40;
constexpr int kNameSize = 2;
constexpr int kSmallSize = 0;
constexpr int kTinySize = -1;
// Axis words: 12 pixels high.
constexpr int kAxisSize = kSmallSize;
constexpr int kGuideLines = 4;

struct Plot {
    ValueAxis values;
    PointAxis days;
};

// One scale for all six charts, from a little below the lowest value
// recorded to a little above the highest: the lines fill the charts, and
// the six still compare at a glance.
struct ValueRange {
    double low = 0;
    double high = 0;
};

ValueRange valueRange(const state::DayRecords& records) {
    std::vector<double> values;
    for (const DayRecord& day : records.Days) {
        for (const state::StudentDay& s : day.Students) {
            for (base::Fixed v : {s.IQ, s.Attitude, s.Motivation}) values.push_back(v.toDouble());
            // 0 until a school is chosen: no requirement yet.
            if (s.ReqIQ > base::Fixed{}) values.push_back(s.ReqIQ.toDouble());
        }
    }
    const auto [leastAt, mostAt] = std::minmax_element(values.begin(), values.end());
    const double least = values.empty() ? 0 : *leastAt;
    const double most = values.empty() ? 0 : *mostAt;
    // Ends on whole tens a little beyond the values, so no line runs along
    // the frame; the guide lines between them fall on round steps.
    const double low = std::floor((least - 5) / 10) * 10;
    const double high = std::max(std::ceil((most + 5) / 10) * 10, low + 40);
    return {low, high};
}

// The values the axis marks: the scale's foot, then the round steps above
// it that stand clear of it.
std::vector<double> axisValues(const ValueRange& range) {
    std::vector<double> values = {range.low};
    const double step = roundUp((range.high - range.low) / kGuideLines);
    for (double v : guideValues(range.low, range.high, kGuideLines)) {
        if (v - range.low >= step / 2) values.push_back(v);
    }
    return values;
}

// Cards fill row by row: i = 4 is the middle card of the second row, at 278, 234. kCardTops has
// two rows, so i must stay within 0..5.
double cardX(int i) { return kCardLeft + kCardStep * (i % 3); }
double cardY(int i) { return kCardTops[i / 3]; }

Plot studentPlot(int i, const ValueRange& range, int days) {
    const double x = cardX(i);
    const double y = cardY(i);
    return {ValueAxis{range.low, range.high, y + kCardHeight - 24, y + 56},
            PointAxis{days, x + 44, x + kCardWidth - 20}};
}

// A 1-pixel line lies on one row when it runs through a pixel's middle.
double crisp(double y) { return std::floor(y) + 0.5; }

std::string dayLabel(const DayRecord& day) { return day.Day == 0 ? "試験" : std::to_string(day.Day); }

// The requirement the exam asked of him: the last record's, taken on the
// exam day.
double examRequirement(const state::DayRecords& records, int i) {
    return records.Days.back().Students[static_cast<std::size_t>(i)].ReqIQ.toDouble();
}

void drawStudentShapes(ChartCanvas& canvas, const PictureStore& pictures, const state::FinishedGame& game, int i,
                       const ValueRange& range) {
    const state::DayRecords& records = game.records;
    const double x = cardX(i);
    const double y = cardY(i);
    canvas.panel(x, y, kCardWidth, kCardHeight, 6, kBoard, kBoardEdge, 1.5);
    const state::Student& s = game.data.Students[static_cast<std::size_t>(i)];
    canvas.panel(x + 7.5, y + 7.5, kFaceWidth + 1, kFaceHeight + 1, 2, kBoard, kChalk, 1);
    canvas.picture(CardFacePicture(pictures, s, rules::LastWordForDisplay(s.LastWord)), kCardFaceCut, x + 8,
                   y + 8, kFaceWidth, kFaceHeight);

    const Plot plot = studentPlot(i, range, static_cast<int>(records.Days.size()));
    for (double v : axisValues(range)) {
        canvas.line({plot.days.left - 6, crisp(plot.values.y(v))}, {plot.days.right + 6, crisp(plot.values.y(v))},
                    v == range.low ? kBoardEdge : kGuide, 1);
    }
    using Field = base::Fixed state::StudentDay::*;
    const std::pair<Field, Color> lines[] = {{&state::StudentDay::Motivation, kMotivation},
                                             {&state::StudentDay::Attitude, kAttitude},
                                             {&state::StudentDay::IQ, kIQ}};
    for (const auto& [field, color] : lines) {
        std::vector<ChartPoint> points;
        for (std::size_t d = 0; d < records.Days.size(); ++d) {
            const double v = (records.Days[d].Students[static_cast<std::size_t>(i)].*field).toDouble();
            points.push_back({plot.days.x(static_cast<int>(d)), plot.values.y(v)});
        }
        canvas.polyline(points, color, 2);
        for (const ChartPoint& p : points) canvas.dot(p, 2.4, color);
    }
    // Over the other lines, which would hide it where they run level with it.
    if (double req = examRequirement(records, i); req > 0) {
        canvas.line({plot.days.left - 6, plot.values.y(req)}, {plot.days.right + 6, plot.values.y(req)},
                    kRequirement, 1.4, 4);
    }
    // Mornings he came late or not at all, under the axis.
    const double markY = plot.values.bottom + 8;
    for (std::size_t d = 0; d < records.Days.size(); ++d) {
        const state::StudentDay& day = records.Days[d].Students[static_cast<std::size_t>(i)];
        const double dx = plot.days.x(static_cast<int>(d));
        if (!day.Present) canvas.cross({dx, markY - 3}, 6, kAbsent, 1.6);
        if (day.Present && day.LateMinutes > 0) canvas.triangle({dx, markY}, 8, kLate);
    }
}

void writeStudentLabels(ChartText& text, const state::FinishedGame& game, int i, const ValueRange& range) {
    const state::DayRecords& records = game.records;
    const double x = cardX(i);
    const double y = cardY(i);
    const state::Student& s = game.data.Students[static_cast<std::size_t>(i)];
    text.setSize(kNameSize);
    text.write(s.Name, x + 62, y + 8, kChalk);
    text.setSize(kSmallSize);
    if (std::optional<int> k = rules::ChosenSchool(s)) {
        text.write(state::SchoolNames[static_cast<std::size_t>(*k)], x + 62, y + 30, GetKoukouColor(*k));
    }
    if (s.Goukaku == 1) text.write("合格", x + kCardWidth - 10, y + 30, kHeading, Align::Right);
    if (s.Goukaku == 0) text.write("不合格", x + kCardWidth - 10, y + 30, kMuted, Align::Right);

    const Plot plot = studentPlot(i, range, static_cast<int>(records.Days.size()));
    text.setSize(kAxisSize);
    const int h = text.height();
    for (double v : axisValues(range)) {
        text.write(std::to_string(static_cast<int>(v)), plot.days.left - 10, plot.values.y(v) - h / 2.0, kMuted,
                   Align::Right);
    }
    for (std::size_t d = 0; d < records.Days.size(); ++d) {
        text.write(dayLabel(records.Days[d]), plot.days.x(static_cast<int>(d)), plot.values.bottom + 8, kChalk,
                   Align::Centre);
    }
    // The requirement's value above the dashed line's left end, where the
    // lines of the first days, still low, rarely run.
    if (double req = examRequirement(records, i); req > 0) {
        text.setSize(kTinySize);
        text.write("必要" + std::to_string(static_cast<int>(std::lround(req))), plot.days.left - 4,
                   plot.values.y(req) - text.height() - 1, kRequirement);
    }
}

// The day scores of the school days as bars from the zero line, gains up
// and losses down, each with its points.
struct Bars {
    // gains and days run in parallel: entry d of each belongs to the bar centred on slots.x(d).
    std::vector<int> gains;
    std::vector<int> days;
    ValueAxis values;
    PointAxis slots;
};

Bars dayScoreBars(const state::DayRecords& records) {
    Bars bars;
    for (const DayRecord& day : records.Days) {
        if (day.Day == 0) continue;
        bars.gains.push_back(day.ScoreGain);
        bars.days.push_back(day.Day);
    }
    const int most = bars.gains.empty() ? 0 : *std::max_element(bars.gains.begin(), bars.gains.end());
    const int least = bars.gains.empty() ? 0 : *std::min_element(bars.gains.begin(), bars.gains.end());
    double high = roundTop(most, 4);
    const double low = -roundTop(-least, 4);
    if (high <= low) high = 100;
    const int n = std::max<int>(1, static_cast<int>(bars.gains.size()));
    const double left = kCardLeft + 56;
    const double right = kCardLeft + kPageWidth - 14;
    const double slot = (right - left) / n;
    bars.values = ValueAxis{low, high, kBarsTop + kBarsHeight - 22, kBarsTop + 26};
    bars.slots = PointAxis{n, left + slot / 2, right - slot / 2};
    return bars;
}

// Bars take a little over half their slot, which keeps gaps between them. Centres 34.1 apart give
// a width of about 18.8; at 68.2 apart the 37.5 is capped at 36.
double barWidth(const Bars& bars) { return std::min(36.0, bars.slots.step() * 0.55); }

void drawBarShapes(ChartCanvas& canvas, const Bars& bars) {
    canvas.panel(kCardLeft, kBarsTop, kPageWidth, kBarsHeight, 6, kBoard, kBoardEdge, 1.5);
    // The slot axis runs from the first bar's centre to the last one's; half a step outward on
    // each side gives back the full width for the guide lines.
    const double left = bars.slots.left - bars.slots.step() / 2;
    const double right = bars.slots.right + bars.slots.step() / 2;
    for (double v : guideValues(bars.values.low, bars.values.high, 3)) {
        canvas.line({left, crisp(bars.values.y(v))}, {right, crisp(bars.values.y(v))}, v == 0 ? kBoardEdge : kGuide,
                    1);
    }
    const double w = barWidth(bars);
    for (std::size_t d = 0; d < bars.gains.size(); ++d) {
        const double x = bars.slots.x(static_cast<int>(d));
        const double zero = bars.values.y(0);
        const double end = bars.values.y(bars.gains[d]);
        // y grows downward, so a gain ends above the zero line and a loss below it. The smaller y
        // is the top edge in both cases, and the absolute difference keeps the height from going
        // negative.
        canvas.fill(x - w / 2, std::min(zero, end), w, std::abs(end - zero), bars.gains[d] < 0 ? kLoss : kGain);
    }
}

void writeBarLabels(ChartText& text, const Bars& bars) {
    text.setSize(kSmallSize);
    text.write("本日の得点", kCardLeft + 10, kBarsTop + 6, kHeading);
    const int h = text.height();
    for (double v : guideValues(bars.values.low, bars.values.high, 3)) {
        text.write(std::to_string(static_cast<int>(v)), bars.slots.left - bars.slots.step() / 2 - 6,
                   bars.values.y(v) - h / 2.0, kMuted, Align::Right);
    }
    for (std::size_t d = 0; d < bars.gains.size(); ++d) {
        const double x = bars.slots.x(static_cast<int>(d));
        const int gain = bars.gains[d];
        // Gains above their bar; a loss just above the zero line, clear of
        // the day names below.
        const double y = gain > 0 ? bars.values.y(gain) - h - 1 : bars.values.y(0) - h - 1;
        text.write((gain > 0 ? "+" : "") + std::to_string(gain), x, y, kChalk, Align::Centre);
        text.write(std::to_string(bars.days[d]) + "日目", x, kBarsTop + kBarsHeight - 18, kMuted, Align::Centre);
    }
}

// The legend on the plate at the foot of the page.
constexpr double kLegendLeft = 42;
constexpr double kLegendTop = 553;
constexpr double kLegendWidth = 296;
constexpr double kLegendHeight = 30;

struct LegendItem {
    const char* word;
    Color color;
    enum { Line, Dashed, Late, Absent } mark;
};
constexpr LegendItem kChartLegend[] = {
    {"知能", kIQ, LegendItem::Line},          {"態度", kAttitude, LegendItem::Line},
    {"意欲", kMotivation, LegendItem::Line},  {"必要知能", kRequirement, LegendItem::Dashed},
    {"遅刻", kLate, LegendItem::Late},        {"欠席", kAbsent, LegendItem::Absent},
};
constexpr double kSwatch = 12;
constexpr double kItemGap = 8;

// Where each item's mark starts: the items in one row, centred on the plate.
std::vector<double> legendPlaces(ChartText& text) {
    text.setSize(kTinySize);
    double total = -kItemGap;
    for (const LegendItem& item : kChartLegend) total += kSwatch + 3 + text.width(item.word) + kItemGap;
    std::vector<double> places;
    double x = kLegendLeft + (kLegendWidth - total) / 2;
    for (const LegendItem& item : kChartLegend) {
        places.push_back(x);
        x += kSwatch + 3 + text.width(item.word) + kItemGap;
    }
    return places;
}

void drawLegendShapes(ChartCanvas& canvas, const std::vector<double>& places) {
    canvas.panel(kLegendLeft, kLegendTop, kLegendWidth, kLegendHeight, 5, kBoard, kBoardEdge, 1);
    const double mid = kLegendTop + kLegendHeight / 2;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const LegendItem& item = kChartLegend[k];
        const double x = places[k];
        switch (item.mark) {
            case LegendItem::Line: canvas.line({x, mid}, {x + kSwatch, mid}, item.color, 2); break;
            case LegendItem::Dashed: canvas.line({x, mid}, {x + kSwatch, mid}, item.color, 1.2, 3); break;
            case LegendItem::Late: canvas.triangle({x + kSwatch / 2, mid + 4}, 8, item.color); break;
            case LegendItem::Absent: canvas.cross({x + kSwatch / 2, mid}, 6, item.color, 1.6); break;
        }
    }
}

void writeLegend(ChartText& text, const std::vector<double>& places) {
    text.setSize(kTinySize);
    const double top = kLegendTop + (kLegendHeight - text.height()) / 2;
    for (std::size_t k = 0; k < places.size(); ++k) text.write(kChartLegend[k].word, places[k] + kSwatch + 3, top, kChalk);
}

// The certificate's cards give way to the charts: every row between the
// header plates and the legend's plate takes the paper's shade of that row,
// as it shows just inside the frame.
void clearCards(platform::Surface& page) {
    constexpr int kPaperX = 20;
    for (int y = 33; y < 550 && y < page.height(); ++y) {
        Color* row = page.row(y);
        // The shade is read from column 20, which lies inside the filled range, but it is only
        // overwritten with itself. The right edge and the height are clipped to the page; its
        // width has to reach past column 20.
        std::fill(row + 17, row + std::min(783, page.width()), row[kPaperX]);
    }
}

}  // namespace

void DrawProgressPage(ViewContext& context, platform::Surface& page, const state::FinishedGame& game) {
    const state::DayRecords& records = game.records;
    clearCards(page);
    ChartText text(context.font, page);
    if (records.Days.empty()) {
        ChartCanvas(page).panel(kCardLeft + 126, 250, kPageWidth - 252, 90, 8, kBoard, kBoardEdge, 1.5);
        text.setSize(kNameSize);
        text.write("この回には日ごとの記録がありません", 400, 272, kChalk, Align::Centre);
        text.setSize(kSmallSize);
        text.write("（記録をつけるようになる前に遊んだ回です）", 400, 302, kMuted, Align::Centre);
        return;
    }
    const ValueRange range = valueRange(records);
    const Bars bars = dayScoreBars(records);
    const std::vector<double> legend = legendPlaces(text);
    // Shapes first, then every word over them.
    {
        ChartCanvas canvas(page);
        for (int i = 0; i < state::kStudentCount; ++i) drawStudentShapes(canvas, context.pictures, game, i, range);
        drawBarShapes(canvas, bars);
        drawLegendShapes(canvas, legend);
    }
    for (int i = 0; i < state::kStudentCount; ++i) writeStudentLabels(text, game, i, range);
    writeBarLabels(text, bars);
    writeLegend(text, legend);
}

}  // namespace pelto::view
