/*
 * Changes the rows and their settings on behalf of the grid's callers and its editors. The setting
 * methods reach a row through settingOf, which yields nothing for a row that does not exist, and
 * the key methods through GetKeyListIndex, where 0 means not found. Row text and settings sit in
 * two vectors under the same row number, so a row that moves must take both along. SetKeyData and
 * DropRow ask for a repaint; commitCell and the setting methods leave that to the caller.
 */
#include "base/Fixed.h"
#include "base/Numbers.h"
#include "widgets/GridModel.h"
#include "base/RowText.h"
#include "base/Text.h"

#include <algorithm>

// The grid's cell settings, its key search and what editing and dragging do
// to the rows.

namespace pelto::widgets {

// The reference points into the row vector, so it must not be kept across a call that adds,
// removes or clears rows.
const RowSetting& GridModel::rowSetting(int row) const {
    return rowSettings_[static_cast<std::size_t>(rowExists(row) ? row : 0)];
}

// The column is checked against the ten setting columns, not against Cols. Settings that belong to
// the whole row are fetched with column 0.
RowSetting* GridModel::settingOf(int row, int column) {
    if (!rowExists(row) || column < 0 || column >= kCellColumns) return nullptr;
    return &rowSettings_[static_cast<std::size_t>(row)];
}

// The member pointer selects which of the row's colour arrays is written; an empty text keeps the
// colour as it is.
void GridModel::setColorCol(int dmNum, int dmCol, std::string_view text,
                            std::array<std::uint32_t, kCellColumns> RowSetting::*field) {
    RowSetting* s = settingOf(dmNum, dmCol);
    if (s != nullptr && !text.empty()) (s->*field)[static_cast<std::size_t>(dmCol)] = base::colorFromText(text);
}

void GridModel::SetForeColorCol(int dmNum, int dmCol, std::string_view iForeColor) {
    setColorCol(dmNum, dmCol, iForeColor, &RowSetting::ForeCol);
}

void GridModel::SetLimitData(int dmNum, std::string_view iMin, std::string_view iMax) {
    RowSetting* s = settingOf(dmNum, 0);
    if (s == nullptr) return;
    // Limits go off only when both texts are empty. LimitMin and LimitMax then keep their old
    // texts, which commitCell ignores while LimitOn is empty.
    if (iMin.empty() && iMax.empty()) {
        s->LimitOn.clear();
        return;
    }
    s->LimitOn = "-1";
    s->LimitMin = iMin;
    s->LimitMax = iMax;
}

void GridModel::SetLimitLength(int dmNum, int iLength) {
    if (RowSetting* s = settingOf(dmNum, 0)) s->LimitLength = std::clamp(iLength, 0, 90);
}

int GridModel::GetMojiLong(std::string_view SerchStr, std::string_view StrKey, int GetKz) {
    const std::string text = base::toUpperAscii(base::toHalfWidth(SerchStr));
    const std::size_t at = text.find(base::toUpperAscii(StrKey));
    if (at == std::string::npos) return -1;
    const std::string_view after = std::string_view(text).substr(at + StrKey.size());
    std::size_t end = 0;
    // Steps by whole characters, so a multi-byte one is never cut, and stops early at the end of
    // the text. "H=345" with key "H=" and 2 characters reads 34.
    for (int n = 0; n < GetKz && end < after.size(); ++n) end = base::nextCharacter(after, end);
    return base::readWholeNumber(after.substr(0, end));
}

namespace {

// Field 0 followed by field 1 of a row, without its tags and spaces: what the
// key search compares.
std::string rowKey(std::string_view row) {
    std::string text = base::withoutSpaces(base::stripTags(row));
    const std::size_t first = text.find('|');
    if (first == std::string::npos) return text;
    const std::size_t second = text.find('|', first + 1);
    // The tail goes first, so that the position of the first "|" still holds for the next erase:
    // "A 1|B|x" becomes "A1|B", then "A1B".
    text.erase(second == std::string::npos ? text.size() : second);
    text.erase(first, 1);
    return text;
}

}  // namespace

// Searches from the top, ignoring case, and returns the first match. As "|" is dropped on both
// sides, "A|B" and "AB" find the same row.
int GridModel::GetKeyListIndex(std::string_view wkKey) const {
    std::string key = base::withoutSpaces(wkKey);
    std::erase(key, '|');
    for (int r = 1; r <= rows_; ++r) {
        if (base::equalsIgnoreCase(rowKey(items_[static_cast<std::size_t>(r)]), key)) return r;
    }
    return 0;
}

std::string GridModel::GetKeyData(std::string_view wkKey, int wkGetCol) const {
    int row = GetKeyListIndex(wkKey);
    if (row == 0 || wkGetCol < 0) return {};
    std::vector<std::string> fields = base::splitFields(base::withoutSpaces(GetList(row)));
    return wkGetCol < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(wkGetCol)] : std::string{};
}

void GridModel::SetKeyData(std::string_view wkKey, int wkSetCol, std::string_view wkSetData) {
    int row = GetKeyListIndex(wkKey);
    if (row == 0 || wkSetCol < 0) return;
    std::vector<std::string> fields = base::splitFields(base::withoutSpaces(GetList(row)));
    if (wkSetCol >= static_cast<int>(fields.size())) fields.resize(static_cast<std::size_t>(wkSetCol) + 1);
    fields[static_cast<std::size_t>(wkSetCol)] = wkSetData;
    // The row is rebuilt from its text without tags and spaces, so the other fields are stored in
    // that form too.
    items_[static_cast<std::size_t>(row)] = base::joinFields(fields);
    repaint();
}

std::string GridModel::commitCell(int row, int column, std::string text, bool textEditor) {
    // The row may have gone (removed by a key) while the editor was open.
    if (!rowExists(row) || column < 0) return text;
    std::vector<std::string> fields = base::splitFields(GetList(row));
    if (static_cast<int>(fields.size()) <= column) fields.resize(static_cast<std::size_t>(column) + 1);
    const RowSetting& s = rowSettings_[static_cast<std::size_t>(row)];
    // Only typed text is held to the limits; a choice from a list is stored as it is. With limits
    // 0 and 100, "250" is stored as "100" and "-5" as "0", while "50" stays as typed.
    if (textEditor && !s.LimitOn.empty()) {
        // A number cell keeps a number: the one read from the front of the
        // text ("12abc" is 12, "abc" is 0).
        double value = base::readNumber(text);
        if (value < base::readNumber(s.LimitMin)) {
            text = s.LimitMin;
        } else if (value > base::readNumber(s.LimitMax)) {
            text = s.LimitMax;
        } else if (!base::isNumber(text)) {
            text = base::Fixed::fromDouble(value).toString();
        }
    }
    fields[static_cast<std::size_t>(column)] = text;
    items_[static_cast<std::size_t>(row)] = base::joinFields(fields);
    return text;
}

void GridModel::DropRow(int source, int targetLine) {
    if (!rowExists(source)) return;
    if (targetLine + startLine_ >= rows_) targetLine = rows_ - startLine_ + 1;
    // Text and settings are copied out first, because removing the row shifts the later rows into
    // its slot.
    std::string text = items_[static_cast<std::size_t>(source)];
    RowSetting settings = rowSettings_[static_cast<std::size_t>(source)];
    listIndex_ = std::max(targetLine + startLine_, 1);
    RemoveItem(source, false);
    int row = listIndex_;
    // A drop at or past the last row must append with -1, since AddItem pulls any larger number
    // back to an existing row. With 5 rows from StartLine 1, targetLine 4 becomes 5 and listIndex_
    // 6; after the removal 4 rows remain, the row is appended as row 5, and AddItem brings the
    // selection back to 5.
    if (rows_ < listIndex_) {
        row = AddItem(text, -1, false);
    } else {
        AddItem(text, listIndex_, false);
    }
    // Written after AddItem, which leaves an inserted row with the settings of the row above it.
    rowSettings_[static_cast<std::size_t>(row)] = std::move(settings);
    repaint();
}

}  // namespace pelto::widgets
