/*
 * Keeps the grid's rows, column widths, selection and view position without drawing anything. Row
 * text and row settings are parallel vectors with a hidden slot 0, so adding and removing must
 * resize and shift both alike. Clear takes the width text and empties the list, and GridWidthRate
 * turns that text into pixels from the size given to setListSize. Selection and view may be out of
 * range between changes; prepareRepaint brings them back before drawing.
 */
#include "widgets/GridModel.h"

#include "base/Numbers.h"
#include "base/RowText.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>

namespace pelto::widgets {

namespace {

// Colour texts of MakeUCProp: one token per column; the padding makes a short
// text leave the remaining columns at their default.
std::vector<std::string> colorTokens(std::string_view text) {
    // The padding also guarantees more tokens than the ten columns MakeUCProp looks up without
    // checking.
    return base::splitAt(std::string(text) + "//////////////////", '/');
}

}  // namespace

GridModel::GridModel() { setCols(3); }

// Cols is the number of the last column, not a count: columns run from 0 to Cols, hence one more
// width than cols_.
void GridModel::setCols(int cols) {
    cols_ = std::max(cols, 0);
    colWidths_.resize(static_cast<std::size_t>(cols_) + 1, 0);
}

void GridModel::Clear(std::string_view wkCol) {
    // An empty width text holds no tokens at all, which gives Cols 1.
    widthVr_ = wkCol.empty() ? std::vector<std::string>{} : base::splitFields(wkCol);
    // "10|20|30|40" holds four tokens and gives Cols 3.
    setCols(std::abs(static_cast<int>(widthVr_.size()) - 1));
    items_.assign(1, "");
    rowSettings_.assign(1, RowSetting{});
    rows_ = 0;
    GridWidthRate();
    repaint();
}

// Widths ending in K are fixed pixels, and plain numbers are weights that share what is left. Two
// passes are needed, as a share depends on the full sum of weights and the final rest. With a list
// 200 wide, "50K|1|2" gives 50, then 150 * 1 / 3 = 50 and 150 * 2 / 3 = 100. Other tokens leave
// their column's width alone.
void GridModel::GridWidthRate() {
    int free = listWidth_;
    double total = 0;
    for (std::size_t i = 0; i < widthVr_.size() && i < colWidths_.size(); ++i) {
        const std::string& token = widthVr_[i];
        if (!token.empty() && (token.back() == 'K' || token.back() == 'k')) {
            colWidths_[i] = base::readWholeNumber(token);
            free -= colWidths_[i];
        } else if (base::isNumber(token)) {
            total += base::readNumber(token);
        }
    }
    // Weights adding up to nothing leave the weight columns as they were.
    if (total == 0) return;
    for (std::size_t i = 0; i < widthVr_.size() && i < colWidths_.size(); ++i) {
        const std::string& token = widthVr_[i];
        bool fixed = !token.empty() && (token.back() == 'K' || token.back() == 'k');
        if (!fixed && base::isNumber(token)) {
            // Each width is rounded by itself, so the sum can miss the list's width slightly: 100
            // pixels over three equal weights give 33 each.
            colWidths_[i] = static_cast<int>(std::nearbyint(free * base::readNumber(token) / total));
        }
    }
}

GridModel::ColumnHit GridModel::columnAt(int x) const {
    int left = 0;
    for (int c = 0; c <= cols_; ++c) {
        int width = colWidths_[static_cast<std::size_t>(c)];
        // The left edge belongs to the column and the right edge to the next one, so a column of
        // width 0 is never hit.
        if (x >= left && x < left + width) return {c, left};
        left += width;
    }
    return {};
}

// Appends one row and sets the editor type of its column 3 from wkArray: empty makes a text cell,
// "LOCK" a locked one, anything else a list of choices split at "|" or "/". No repaint is asked
// for, so the caller does that after its rows are in.
void GridModel::MakeUCProp(std::string_view wkStr, std::string_view wkArray, std::string_view wkBackCol,
                           std::string_view wkForeCol, std::string_view wkBorderCol) {
    std::string choices(wkArray);
    std::replace(choices.begin(), choices.end(), '|', '/');
    int row = AddItem(wkStr, -1, false);
    // Taken only after AddItem, whose resize can move the settings in memory.
    RowSetting& s = rowSettings_[static_cast<std::size_t>(row)];
    if (choices.empty()) {
        s.ColType[3] = "TEXT";
        s.Choices[3] = {""};
    } else if (base::equalsIgnoreCase(choices, "LOCK")) {
        s.ColType[3] = "LOCK";
        s.Choices[3] = {""};
    } else {
        s.ColType[3] = "LIST";
        s.Choices[3] = base::splitAt(choices, '/');
    }
    struct Layer {
        std::string_view text;
        std::array<std::uint32_t, kCellColumns> RowSetting::*field;
        const char* fallback;  // for an empty token; nullptr keeps the value
    };
    for (const Layer& layer : {Layer{wkBackCol, &RowSetting::BackCol, nullptr},
                               Layer{wkForeCol, &RowSetting::ForeCol, "&HEEEEEE"},
                               Layer{wkBorderCol, &RowSetting::BorderCol, "&H8080AA"}}) {
        std::vector<std::string> tokens = colorTokens(layer.text);
        for (int c = 0; c <= std::min(cols_, kCellColumns - 1); ++c) {
            const std::string& token = tokens[static_cast<std::size_t>(c)];
            if (!token.empty()) {
                (s.*layer.field)[static_cast<std::size_t>(c)] = base::colorFromText(token);
            } else if (layer.fallback != nullptr) {
                (s.*layer.field)[static_cast<std::size_t>(c)] = base::colorFromText(layer.fallback);
            }
        }
    }
}

// Returns the new number of rows, which is the new row's own number only when it was appended.
int GridModel::AddItem(std::string_view ItemString, int Inum, bool myRefresh) {
    // With 5 rows, 9 becomes 5: the new text goes in as row 5 and the old last row moves to 6.
    if (Inum > rows_ && rows_ > 0) Inum = rows_;
    ++rows_;
    items_.resize(static_cast<std::size_t>(rows_) + 1);
    rowSettings_.resize(static_cast<std::size_t>(rows_) + 1);
    // Only -1 appends. Any other number below 1 would shift the hidden slot 0
    // into the list, and one past an empty list would write beyond it: both
    // insert at the nearest real row instead.
    if (Inum != -1) Inum = std::clamp(Inum, 1, rows_);
    if (Inum == -1 || Inum == rows_) {
        items_[static_cast<std::size_t>(rows_)] = ItemString;
    } else {
        // Runs from the end downwards so that no row is overwritten before it is copied. The last
        // step also copies the row above into slot Inum; its text is replaced below, its settings
        // stay with the new row.
        for (int r = rows_; r >= Inum && r > 0; --r) {
            items_[static_cast<std::size_t>(r)] = items_[static_cast<std::size_t>(r - 1)];
            rowSettings_[static_cast<std::size_t>(r)] = rowSettings_[static_cast<std::size_t>(r - 1)];
        }
        items_[static_cast<std::size_t>(Inum)] = ItemString;
    }
    // The first row added gets selected. The selection is a plain number and does not follow its
    // row when others are inserted above it.
    listIndex_ = std::clamp(listIndex_, 1, rows_);
    if (myRefresh) repaint();
    return rows_;
}

void GridModel::RemoveItem(int Inum, bool myRefresh) {
    // Both -1 and a number past the end mean the last row.
    if (Inum == -1 || Inum > rows_) Inum = rows_;
    // Nothing to remove, or a number that names no row (slot 0 is not a row).
    if (Inum < 1) return;
    for (int r = Inum; r < rows_; ++r) {
        items_[static_cast<std::size_t>(r)] = items_[static_cast<std::size_t>(r + 1)];
        rowSettings_[static_cast<std::size_t>(r)] = rowSettings_[static_cast<std::size_t>(r + 1)];
    }
    // The selection is left as it is, even if it now lies past the end; prepareRepaint lowers it.
    --rows_;
    items_.resize(static_cast<std::size_t>(rows_) + 1);
    rowSettings_.resize(static_cast<std::size_t>(rows_) + 1);
    if (myRefresh) repaint();
}

void GridModel::SetList(std::string_view ItemString, int Inum) {
    // Slot 0 may be written too, and no repaint is asked for, unlike in Setitem.
    if (Inum >= 0 && Inum <= rows_) items_[static_cast<std::size_t>(Inum)] = ItemString;
}

void GridModel::Setitem(std::string_view ItemString, int Inum) {
    if (Inum < 0 || Inum > rows_) return;
    items_[static_cast<std::size_t>(Inum)] = ItemString;
    repaint();
}

void GridModel::SetitemCol(std::string_view ListIndex, int ColCnt, std::string_view iData) {
    int row = base::readWholeNumber(ListIndex);
    if (!rowExists(row)) return;
    // Works on the stored text, so the other fields keep their tags. A column the row lacks is
    // ignored, whereas commitCell would add it.
    std::vector<std::string> fields = base::splitFields(items_[static_cast<std::size_t>(row)]);
    if (ColCnt < 0 || ColCnt >= static_cast<int>(fields.size())) return;
    fields[static_cast<std::size_t>(ColCnt)] = iData;
    items_[static_cast<std::size_t>(row)] = base::joinFields(fields);
    repaint();
}

std::string GridModel::GetList(int Inum, int dmParse) const {
    if (Inum < 0 || Inum > rows_) return {};
    std::string text = base::stripTags(items_[static_cast<std::size_t>(Inum)]);
    if (dmParse != 1) return text;
    std::vector<std::string> fields = base::splitFields(text);
    return fields.size() > 1 ? fields[1] : std::string{};
}

std::string GridModel::GetListALL(int Inum) const {
    return Inum >= 0 && Inum <= rows_ ? items_[static_cast<std::size_t>(Inum)] : std::string{};
}

void GridModel::SetSelectLine(int iIndex) {
    listIndex_ = iIndex;
    repaint();
}

void GridModel::setStartLine(int value) {
    if (rows_ <= 0) return;
    // Computed afresh, because visibleLines_ dates from the last repaint. With 50 rows and 10
    // lines fitting, StartLine goes no higher than 41, which shows rows 41 to 50.
    int lines = listHeight_ / (blockHeight_ < 1 ? 20 : blockHeight_);
    startLine_ = std::max(std::min(value, rows_ - lines + 1), 1);
}

void GridModel::setListSize(int width, int height) {
    listWidth_ = width;
    listHeight_ = height;
}

void GridModel::prepareRepaint() {
    for (int r = 1; r <= rows_; ++r) {
        std::string& item = items_[static_cast<std::size_t>(r)];
        // The row is emptied, not removed, so the numbers of the rows after it stay the same.
        if (base::equalsIgnoreCase(item, "$Del")) item.clear();
    }
    if (startLine_ < 1) startLine_ = 1;
    if (blockHeight_ < 1) blockHeight_ = 20;
    visibleLines_ = listHeight_ / blockHeight_;
    if (listIndex_ > rows_) listIndex_ = rows_;
    // The view follows the selection only when the selection moved, so a
    // position chosen with the scroll bar stays where the player put it.
    if (listIndex_ != shownIndex_ && listIndex_ >= 1) {
        // Scrolls just far enough: with 10 lines shown from row 1, selecting row 15 makes
        // StartLine 6, so that row 15 is the last one in view.
        if (listIndex_ < startLine_) {
            startLine_ = listIndex_;
        } else if (visibleLines_ > 0 && listIndex_ >= startLine_ + visibleLines_) {
            startLine_ = listIndex_ - visibleLines_ + 1;
        }
    }
    // Keeps the last page full; with fewer rows than lines the result is 1.
    startLine_ = std::max(std::min(startLine_, rows_ - visibleLines_ + 1), 1);
    // Recorded last, since the comparison above needs the selection of the previous repaint.
    shownIndex_ = listIndex_;
}

}  // namespace pelto::widgets
