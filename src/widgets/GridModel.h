#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::base {
class IniFile;
}

namespace pelto::widgets {

// Per-cell settings exist for columns 0..9; callers keep Cols at 9 or below.
inline constexpr int kCellColumns = 10;

// The settings of one grid row, one entry per column 0..9. Colours are
// 0xRRGGBB (converted from the "&H" blue-green-red texts callers give).
struct RowSetting {
    // "TEXT" (a text editor), "LIST" (a drop-down list), "LOCK" or empty:
    // only TEXT and LIST cells can be edited.
    std::array<std::string, kCellColumns> ColType;
    std::array<std::vector<std::string>, kCellColumns> Choices;
    std::array<std::uint32_t, kCellColumns> BackCol{};
    std::array<std::uint32_t, kCellColumns> BorderCol{};
    std::array<std::uint32_t, kCellColumns> ForeCol{};
    std::string LimitOn;  // "-1" when LimitMin/LimitMax apply to text edits
    std::string LimitMin;
    std::string LimitMax;
    int LimitLength = 0;  // 0..90
};

// The list behind the grid control: rows of "|"-separated text numbered
// 1..Rows (slot 0 exists and is never shown), per-row cell settings, the
// column widths, the selection and the first row shown. No pixels here: the
// widget feeds in the list surface's size and repaints when asked through
// repaint(). Operation names are the control's own.
class GridModel {
public:
    GridModel();
    virtual ~GridModel() = default;

    // --- Rows ---
    void Clear(std::string_view wkCol);
    void MakeUCProp(std::string_view wkStr, std::string_view wkArray, std::string_view wkBackCol,
                    std::string_view wkForeCol, std::string_view wkBorderCol);
    int AddItem(std::string_view ItemString, int Inum = -1, bool myRefresh = true);
    void RemoveItem(int Inum = -1, bool myRefresh = true);
    void SetList(std::string_view ItemString, int Inum);
    void Setitem(std::string_view ItemString, int Inum);
    void SetitemCol(std::string_view ListIndex, int ColCnt, std::string_view iData);
    std::string GetList(int Inum, int dmParse = 0) const;
    std::string GetListALL(int Inum) const;
    int ListCount() const { return rows_; }

    // --- Cell settings ---
    void SetForeColorCol(int dmNum, int dmCol, std::string_view iForeColor);
    void SetLimitData(int dmNum, std::string_view iMin, std::string_view iMax);
    void SetLimitLength(int dmNum, int iLength);
    // The row's settings; slot 0 (empty settings) for a row that does not exist.
    const RowSetting& rowSetting(int row) const;

    // --- Key search: field 0 then field 1, spaces and "|" ignored ---
    int GetKeyListIndex(std::string_view wkKey) const;
    std::string GetKeyData(std::string_view wkKey, int wkGetCol) const;
    void SetKeyData(std::string_view wkKey, int wkSetCol, std::string_view wkSetData);

    // The number written in the GetKz characters after the first StrKey in
    // SerchStr, both upper-cased and SerchStr made half-width first; -1 when
    // StrKey does not occur ("W=12" with key "W=" and 2 characters: 12).
    static int GetMojiLong(std::string_view SerchStr, std::string_view StrKey, int GetKz);

    // --- Selection and view position ---
    int ListIndex() const { return listIndex_; }
    void SetSelectLine(int iIndex);
    int StartLine() const { return startLine_; }
    void setStartLine(int value);
    int BlockHeight() const { return blockHeight_; }
    void setBlockHeight(int pixels) { blockHeight_ = pixels; }
    int VisibleLines() const { return visibleLines_; }

    // --- Columns ---
    int Cols() const { return cols_; }
    void setCols(int cols);
    const std::vector<int>& ColWidths() const { return colWidths_; }
    void GridWidthRate();
    // The column whose box holds x (pixels from the list's left) and its left
    // edge; column -1 when none does.
    struct ColumnHit {
        int column = -1;
        int left = 0;
    };
    ColumnHit columnAt(int x) const;

    // --- Files: row fields 0 and 1 name the INI section and key ---
    void setIniFileName(std::string name) { iniFileName_ = std::move(name); }
    // False when the file could not be written (it then stays as it was).
    bool SaveIni(std::string_view wkFileName = {});
    // Puts every row's value into an open document without saving it, so a
    // screen with several grids saves them all at once; true when a value
    // changed.
    bool writeRows(base::IniFile& file) const;
    void LoadIni(std::string_view wkFileName = {});

    // --- Switches ---
    bool EnabledEdit = true;
    bool EnabledDrag = false;
    bool EnabledSelect = true;

    // --- What the widget's editing and dragging do to the rows ---
    // Stores `text` as field `column` of `row` (tags dropped, missing fields
    // added) and returns the text stored; a text edit of a row with limits
    // is first held within them.
    std::string commitCell(int row, int column, std::string text, bool textEditor);
    // Moves row `source` so that it lands at `targetLine` (0-based from
    // StartLine), keeping its settings, and selects it there.
    void DropRow(int source, int targetLine);
    // The repaint's bookkeeping: "$Del" rows are emptied, StartLine and
    // BlockHeight made valid, VisibleLines computed, the selection kept
    // within the rows and, when it moved since the last repaint, in view.
    void prepareRepaint();
    // The size of the list surface in pixels, which the widths and the
    // number of visible lines depend on.
    void setListSize(int width, int height);
    int listWidth() const { return listWidth_; }
    int listHeight() const { return listHeight_; }

protected:
    // Called where the control repaints; the widget draws, the model alone
    // has nothing to do.
    virtual void repaint() {}

private:
    bool rowExists(int row) const { return row >= 1 && row <= rows_; }
    RowSetting* settingOf(int row, int column);
    void setColorCol(int dmNum, int dmCol, std::string_view text,
                     std::array<std::uint32_t, kCellColumns> RowSetting::*field);

    int rows_ = 0;
    std::vector<std::string> items_{""};
    std::vector<RowSetting> rowSettings_{RowSetting{}};
    int cols_ = 3;
    std::vector<std::string> widthVr_;
    std::vector<int> colWidths_;
    int listIndex_ = 0;
    int shownIndex_ = 0;  // the selection at the last repaint
    int startLine_ = 1;
    int blockHeight_ = 32;
    int visibleLines_ = 0;
    int listWidth_ = 0;
    int listHeight_ = 0;
    std::string iniFileName_;
};

}  // namespace pelto::widgets
