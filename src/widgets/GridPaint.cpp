#include "widgets/GridPaint.h"

#include "base/RowText.h"
#include "platform/pixels/Draw.h"
#include "base/Text.h"
#include "platform/screen/Font.h"
#include "widgets/DrawLine.h"
#include "widgets/TextFit.h"

#include <algorithm>

namespace pelto::widgets {

using platform::Rect;
using platform::Surface;

namespace {

// Text is left out of columns this narrow (the 1-pixel spacer columns).
constexpr int kTextMinColumn = 10;
constexpr int kSelectionPen = 2;

// Draws the box of one cell and limits what follows (its text) to the box,
// so no pixel of it lands on the next cell or the empty list beside a short
// row.
void startCell(Surface& list, const widgets::RowSetting& s, int column, int left, int width, int top, int height) {
    list.clearClip();
    if (width <= 0) return;
    // The box reaches the next column's and the next row's first pixels,
    // which their own boxes draw over: neighbouring cells share one edge.
    const auto c = static_cast<std::size_t>(column);
    DrawLine(list, "BOX", left, top, left + width, top + height, s.BorderCol[c], s.BackCol[c], 1, 0);
    list.setClip(platform::rectAt(left, top, width, height));
}

// Writes a cell's text (its tags taken out) from 3 pixels into the cell,
// fitted to what is left of the cell or of the list's width: a long name
// ends in "…" short of the next column.
void writeCell(Surface& list, const widgets::GridModel& grid, const widgets::RowSetting& s, int column, int left,
               int top, const std::string& text, platform::Font* font) {
    if (font == nullptr || text.empty()) return;
    const int width = grid.ColWidths()[static_cast<std::size_t>(column)];
    if (width <= kTextMinColumn) return;
    const int x = left + 3;
    const std::string shown = fitText(*font, text, std::min(left + width, list.width()) - x);
    platform::drawText(list, *font, shown, x, top + 2, s.ForeCol[static_cast<std::size_t>(column)]);
}

void paintRow(Surface& list, const widgets::GridModel& grid, int row, int top, platform::Font* font) {
    const std::string text = grid.GetListALL(row);
    if (text.empty()) return;
    const widgets::RowSetting& s = grid.rowSetting(row);
    const std::vector<int>& widths = grid.ColWidths();
    int height = grid.BlockHeight();
    int column = 0;
    int left = 0;
    startCell(list, s, 0, 0, widths[0], top, height);
    std::string cell;
    for (std::size_t i = 0; i < text.size();) {
        base::TagKind tag = base::tagAt(text, i);
        if (tag == base::TagKind::End) break;
        if (tag == base::TagKind::Skip) {
            i = base::afterTag(text, i);
            continue;
        }
        if (text[i] == '|') {
            ++i;
            writeCell(list, grid, s, column, left, top, cell, font);
            cell.clear();
            left += widths[static_cast<std::size_t>(column)];
            // Fields beyond the last column have nowhere to go.
            if (++column > grid.Cols() || column >= widgets::kCellColumns) break;
            startCell(list, s, column, left, widths[static_cast<std::size_t>(column)], top, height);
            continue;
        }
        // Everything up to the next "|" or tag belongs to the cell.
        const std::size_t next = std::min(text.find_first_of("|{", i + 1), text.size());
        cell.append(text, i, next - i);
        i = next;
    }
    writeCell(list, grid, s, column, left, top, cell, font);
    list.clearClip();
}

void xorFrame(Surface& list, const Rect& frame) {
    Rect area = frame.intersect(list.bounds());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            bool edge = x < frame.left + kSelectionPen || x >= frame.right - kSelectionPen ||
                        y < frame.top + kSelectionPen || y >= frame.bottom - kSelectionPen;
            if (edge) list.setPixel(x, y, list.pixel(x, y) ^ kSelectionXor);
        }
    }
}

}  // namespace

Rect selectionRect(const Surface& list, const widgets::GridModel& grid) {
    int top = (grid.ListIndex() - grid.StartLine()) * grid.BlockHeight() + 2;
    return platform::rectAt(1, top, list.width(), grid.BlockHeight());
}

void paintGridRows(Surface& list, const widgets::GridModel& grid, platform::Font* font) {
    platform::fillRect(list, list.bounds(), platform::kBlack);
    int line = 0;
    for (int row = grid.StartLine(); row <= grid.ListCount(); ++row, ++line) {
        int top = line * grid.BlockHeight();
        if (top >= list.height() || line > grid.VisibleLines() + 1) break;
        paintRow(list, grid, row, top, font);
    }
    bool selected = grid.ListCount() > 0 && grid.EnabledSelect && grid.ListIndex() >= grid.StartLine();
    if (selected) xorFrame(list, selectionRect(list, grid));
}

}  // namespace pelto::widgets
