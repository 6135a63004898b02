#include "view/HistoryScreen.h"

#include "outcome/PlayHistory.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Report.h"
#include "platform/sdl/Font.h"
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

}  // namespace

HistoryScreen::HistoryScreen(const platform::Surface& picBtnLR) : Control(platform::rectAt(0, 0, 800, 600)) {
    setVisible(false);
    addChild(grid_);
    addChild(close_);
    // A row stands for a recorded game: Insert and Delete would make a double
    // click open another game than the row shows.
    grid_.setRowKeysEnabled(false);
    grid_.DoubleClick = [this](int row) { openRecordedGame(row); };
    setUpPlainButton(close_, picBtnLR, "閉じる", 310, 552);
    close_.Click = [this] {
        setVisible(false);
        if (Closed) Closed();
    };
}

bool HistoryScreen::LoadLogList() {
    if (!platform::FileExists(outcome::LogListFile())) return false;
    platform::fillRect(surface(), surface().bounds(), kBackground);
    if (platform::Font* font = platform::FontLibrary::get("ＭＳ ゴシック", 16, false)) {
        platform::drawText(surface(), *font, kHint, 12, 523, kHintText);
    }
    grid_.setFont("ＭＳ ゴシック", 24);
    grid_.setBlockHeight(30);
    grid_.place(platform::rectAt(8, 8, 784, 509));
    grid_.Clear(kWidths);
    for (const std::string& row : outcome::RankingRows(outcome::ReadLogList(outcome::LogListFile()))) {
        grid_.MakeUCProp(row, "LOCK", kBackColors, kForeColors, "");
    }
    // The best game is selected, ready for Enter.
    grid_.SetSelectLine(std::min(kBestGameRow, grid_.ListCount()));
    setVisible(true);
    bringToFront();
    return true;
}

bool HistoryScreen::pickByKey(int key) {
    using namespace platform::Key;
    if (key == Backspace) return clickByKey(close_);
    if (key == Enter) {
        openRecordedGame(grid_.ListIndex());
        return true;
    }
    if (key != Up && key != Down) return false;
    int row = grid_.ListIndex() + (key == Up ? -1 : 1);
    grid_.SetSelectLine(std::clamp(row, std::min(kBestGameRow, grid_.ListCount()), grid_.ListCount()));
    return true;
}

void HistoryScreen::openRecordedGame(int row) {
    if (row <= kHeaderRow || row > grid_.ListCount()) return;
    if (std::string problem = outcome::LoadRecordedGame(grid_.GetList(row)); !problem.empty()) {
        platform::report(problem);
    }
    if (ShowFinalScreen) ShowFinalScreen();
}

}  // namespace pelto::view
