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
// each line fitted to what is left of the cell or of the list's width: a
// long name ends in "…" short of the next column. The grid's font writes
// one line two pixels down; a column's own font writes the lines split at
// "\n", one font height apart, together in the middle of the row.
void writeCell(Surface& list, const widgets::GridModel& grid, const widgets::RowSetting& s, int column, int left,
               int top, const std::string& text, const GridFonts& fonts) {
    platform::Font* own = fonts.columns[static_cast<std::size_t>(column)];
    platform::Font* font = own != nullptr ? own : fonts.text;
    if (font == nullptr || text.empty()) return;
    const int width = grid.ColWidths()[static_cast<std::size_t>(column)];
    if (width <= kTextMinColumn) return;
    const int x = left + 3;
    const int room = std::min(left + width, list.width()) - x;
    const platform::Color colour = s.ForeCol[static_cast<std::size_t>(column)];
    if (own == nullptr) {
        platform::drawText(list, *font, fitText(*font, text, room), x, top + 2, colour);
        return;
    }
    const auto lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    int y = top + (grid.BlockHeight() - lines * font->height()) / 2;
    for (std::size_t from = 0; from <= text.size(); y += font->height()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        platform::drawText(list, *font, fitText(*font, text.substr(from, end - from), room), x, y, colour);
        from = end + 1;
    }
}

void paintRow(Surface& list, const widgets::GridModel& grid, int row, int top, const GridFonts& fonts) {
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
            writeCell(list, grid, s, column, left, top, cell, fonts);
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
    writeCell(list, grid, s, column, left, top, cell, fonts);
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

void paintGridRows(Surface& list, const widgets::GridModel& grid, const GridFonts& fonts) {
    platform::fillRect(list, list.bounds(), platform::kBlack);
    int line = 0;
    for (int row = grid.StartLine(); row <= grid.ListCount(); ++row, ++line) {
        int top = line * grid.BlockHeight();
        if (top >= list.height() || line > grid.VisibleLines() + 1) break;
        paintRow(list, grid, row, top, fonts);
    }
    bool selected = grid.ListCount() > 0 && grid.EnabledSelect && grid.ListIndex() >= grid.StartLine();
    if (selected) xorFrame(list, selectionRect(list, grid));
}

}  // namespace pelto::widgets
