/*
 * Lists the recorded games as a ranking, charts their scores on a second page, and opens a chosen
 * game. LoadLogList goes back to the ranking, fills the grid and shows the screen; turnPage flips
 * showsChart_, and drawPage repaints what depends on it. Double click and Enter both end in
 * openRecordedGame, which passes the game on through ShowFinalScreen. That callback and Closed may
 * stay unset.
 */
#include "view/HistoryScreen.h"

#include "rules/PlayHistory.h"
#include "platform/pixels/Draw.h"
#include "base/FileLimits.h"
#include "base/Files.h"
#include "base/Ini.h"
#include "platform/screen/Input.h"
#include "base/Report.h"
#include "platform/screen/Font.h"
#include "view/HistoryChart.h"
#include "view/ScreenButtons.h"

#include <algorithm>

namespace pelto::view {

namespace {

constexpr platform::Color kBackground = 0x101010;
constexpr platform::Color kHintText = 0xAAAAAA;
constexpr int kHeaderRow = 1;
constexpr int kBestGameRow = 2;

// The line under the ranking that tells how to open a game.
constexpr const char* kHint = "ダブルクリック（またはEnter）で、その回の卒業の画面を開きます";
constexpr const char* kChartHint = "点の色はレベル、星は一番の回です。「順位表」で順位に戻ります";
constexpr const char* kChartCaption = "得点の推移";
constexpr const char* kRankingCaption = "順位表";
// Shared by the grid and the chart, which take turns in one place.
constexpr platform::Rect kRankingPlace{8, 8, 792, 517};

}  // namespace

HistoryScreen::HistoryScreen(const platform::Surface& picBtnLR) : Control(platform::rectAt(0, 0, 800, 600)) {
    setVisible(false);
    addChild(grid_);
    addChild(close_);
    addChild(page_);
    // A row stands for a recorded game: Insert and Delete would make a double
    // click open another game than the row shows.
    grid_.setRowKeysEnabled(false);
    grid_.DoubleClick = [this](int row) { openRecordedGame(row); };
    setUpPlainButton(close_, picBtnLR, "閉じる", 310, 552);
    close_.Click = [this] {
        // Hidden first, so that Closed can already show another screen.
        setVisible(false);
        if (Closed) Closed();
    };
    setUpPlainButton(page_, picBtnLR, kChartCaption, 500, 552);
    page_.Click = [this] { turnPage(); };
}

bool HistoryScreen::LoadLogList() {
    // Without a list file the screen stays as it was, and the caller learns it from the false.
    if (!base::FileExists(rules::LogListFile())) return false;
    showsChart_ = false;
    drawPage();
    grid_.setFont("ＭＳ ゴシック", 24);
    grid_.setBlockHeight(30);
    grid_.place(kRankingPlace);
    grid_.Clear(kWidths);
    const base::IniFile data(rules::LogDataFile(), base::kLogDataLimit);
    for (const std::string& row : rules::RankingRows(rules::ReadLogList(rules::LogListFile()), data)) {
        grid_.MakeUCProp(row, "LOCK", kBackColors, kForeColors, "");
    }
    // The best game is selected, ready for Enter.
    grid_.SetSelectLine(std::min(kBestGameRow, grid_.ListCount()));
    setVisible(true);
    bringToFront();
    return true;
}

void HistoryScreen::turnPage() {
    showsChart_ = !showsChart_;
    drawPage();
    refresh();
}

void HistoryScreen::drawPage() {
    platform::fillRect(surface(), surface().bounds(), kBackground);
    if (platform::Font* font = platform::FontLibrary::get("ＭＳ ゴシック", 16, false)) {
        platform::drawText(surface(), *font, showsChart_ ? kChartHint : kHint, 12, 523, kHintText);
    }
    // The grid is a child in the chart's place and would cover it.
    grid_.setVisible(!showsChart_);
    page_.setCaption(showsChart_ ? kRankingCaption : kChartCaption);
    if (showsChart_) {
        // The list file is read again at each drawing of the chart.
        DrawHistoryChart(chartFont_, surface(), kRankingPlace, rules::ReadLogList(rules::LogListFile()));
    }
}

bool HistoryScreen::pickByKey(int key) {
    using namespace platform::Key;
    if (key == Backspace) return clickByKey(close_);
    if (key == Tab) return clickByKey(page_);
    // Closing and turning work on both pages; the remaining keys act on the grid, which is hidden
    // now.
    if (showsChart_) return false;
    if (key == Enter) {
        openRecordedGame(grid_.ListIndex());
        return true;
    }
    if (key != Up && key != Down) return false;
    int row = grid_.ListIndex() + (key == Up ? -1 : 1);
    // Keeps the selection off the header: Up from row 2 gives 1 and is put back to 2.
    grid_.SetSelectLine(std::clamp(row, std::min(kBestGameRow, grid_.ListCount()), grid_.ListCount()));
    return true;
}

void HistoryScreen::openRecordedGame(int row) {
    if (row <= kHeaderRow || row > grid_.ListCount()) return;
    rules::RecordedGameReading recorded = rules::LoadRecordedGame(grid_.GetList(row));
    // A problem is reported but does not stop the opening; recorded.game is passed on all the
    // same.
    if (!recorded.problem.empty()) base::report(recorded.problem);
    if (ShowFinalScreen) ShowFinalScreen(recorded.game);
}

}  // namespace pelto::view
