/*
 * Fills a grid with one row per class and turns clicks on it into requests to start or edit a
 * class. A selected row is first recorded in the game state; a mouse click then also opens the
 * popup menu, whose answer goes to requestStart or requestEdit. Both work on the selection held by
 * the state, not on a row number of their own, and call the owner's callback only for a class that
 * was read without error.
 */
#include "view/ClassListPanel.h"

#include "base/Numbers.h"
#include "platform/pixels/Draw.h"
#include "rules/PlayHistory.h"
#include "state/ClassList.h"

namespace pelto::view {

namespace {

// These are positions in the list of choices the constructor gives to menu_, so the two must keep
// the same order.
constexpr int kMenuStart = 0;
constexpr int kMenuEdit = 1;
constexpr int kMenuWidth = 150;
// The keyboard's Up and Down select too; only the mouse opens the menu.
constexpr int kKeyboardButton = 3;

// The best game's cell: its score over its level.
std::string bestText(const rules::LogEntry& best) {
    return std::to_string(base::readWholeNumber(best.score)) + "点\nレベル" +
           std::to_string(base::readWholeNumber(best.level));
}

}  // namespace

ClassListPanel::ClassListPanel(ViewContext& context) : menu_(context, "どうする", {"開始", "編集"}, kMenuWidth) {
    addChild(grid_);
    // Rows stand for the files in list order: Insert and Delete would make a
    // row start or edit another file than it shows.
    grid_.setRowKeysEnabled(false);
    grid_.LineSelect = [this](int button, int row) { rowSelected(button, row); };
    menu_.Picked = [this](int index) { index == kMenuStart ? requestStart() : requestEdit(); };
}

void ClassListPanel::place(const platform::Rect& bounds) {
    setBounds(bounds);
    platform::fillRect(surface(), surface().bounds(), platform::kBlack);
    grid_.place(platform::rectAt(8, 8, width() - 16, height() - 16));
}

void ClassListPanel::LoadClass() { showClasses(state::LoadClass()); }

void ClassListPanel::showClasses(const std::vector<state::ClassListEntry>& classes) {
    grid_.Clear(kWidths);
    grid_.setFont("ＭＳ ゴシック", 20);
    grid_.setColumnFont(kBestColumn, "ＭＳ ゴシック", kBestPixels);
    grid_.setBlockHeight(24);
    const rules::BestGames best(rules::HistoryKept() ? rules::ReadLogList(rules::LogListFile())
                                                     : std::vector<std::string>{});
    for (const state::ClassListEntry& entry : classes) {
        // A class without a name is not looked up in the history and shows 「記録なし」.
        const rules::LogEntry* game = entry.name.empty() ? nullptr : best.of(entry.name);
        // The best game is appended as the last cell: entry.row has to bring the eight cells
        // before it, so that this one lands in column 8, kBestColumn.
        grid_.MakeUCProp(entry.row + "|" + (game != nullptr ? bestText(*game) : "記録なし"), "LOCK", kBackColors,
                         kForeColors, "");
        // Right after MakeUCProp, ListCount() is the number of the row just added, so its colours
        // are set before the next row is made.
        if (!entry.read.ok) grid_.SetForeColorCol(grid_.ListCount(), 0, kBrokenNameColor);
        if (game == nullptr) grid_.SetForeColorCol(grid_.ListCount(), kBestColumn, kNoRecordColor);
    }
    if (EditEnabled) EditEnabled(state::SelectedClassEditable());
    grid_.bringToFront();
    // The frame shows the row the start menu works on; selecting repaints.
    grid_.SetSelectLine(state::SelectedRow());
    setVisible(true);
}

void ClassListPanel::rowSelected(int button, int row) {
    // The state's selection must change first, because the menu's handlers read it later.
    bool editable = state::SelectClassRow(row);
    if (EditEnabled) EditEnabled(editable);
    if (button == kKeyboardButton) return;
    menu_.setChoiceEnabled(kMenuEdit, editable);
    const platform::Control& list = grid_.listSurface();
    // The integer division drops the part of the press within its row: with rows 24 pixels high, a
    // press at 60 gives 60 / 24 * 24 = 48, the top of the third row.
    const int rowTop = list.screenY() + grid_.pressY() / grid_.BlockHeight() * grid_.BlockHeight();
    menu_.popupBeside(list.screenX() + grid_.pressX(), platform::rectAt(list.screenX(), rowTop, list.width(), grid_.BlockHeight()));
}

bool ClassListPanel::selectedPlayable() {
    const state::ClassListEntry* entry = state::SelectedClass();
    if (entry == nullptr) return false;
    if (!entry->read.ok) {
        if (ShowMessage) ShowMessage(entry->read.message());
        return false;
    }
    return true;
}

void ClassListPanel::requestStart() {
    if (selectedPlayable() && StartClass) StartClass();
}

void ClassListPanel::requestEdit() {
    // Tested here as well as in the popup's disabled line, since the start menu's own button comes
    // here without the popup.
    if (!state::SelectedClassEditable()) return;
    if (selectedPlayable() && EditClass) EditClass();
}

}  // namespace pelto::view
