#include "widgets/GridPaint.h"

#include "base/RowText.h"
#include "platform/pixels/Draw.h"
#include "base/Text.h"
#include "platform/screen/Font.h"
#include "widgets/DrawLine.h"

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

// The font of `column` and the top of its first line of text in a row at
// `top`: the grid's font two pixels down, a column's own font with its
// lines (up to the next "|") in the middle of the row.
struct CellText {
    platform::Font* font;
    int top;
};
CellText cellText(std::string_view text, std::size_t at, int column, int top, int height, const GridFonts& fonts) {
    platform::Font* own = fonts.columns[static_cast<std::size_t>(column)];
    if (own == nullptr) return {fonts.text, top + 2};
    const std::size_t end = std::min(text.find('|', at), text.size());
    const auto lines = 1 + static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                                       text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    return {own, top + (height - lines * own->height()) / 2};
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
    int x = 3;
    CellText cell = cellText(text, 0, 0, top, height, fonts);
    // A cell shows the characters that fit in it whole: from the first one
    // that would end beyond the cell (or the list's right edge) the rest of
    // the cell's text is left out, so a long name stops short of the next
    // column; the later cells still come.
    bool cellEnded = false;
    for (std::size_t i = 0; i < text.size();) {
        base::TagKind tag = base::tagAt(text, i);
        if (tag == base::TagKind::End) break;
        if (tag == base::TagKind::Skip) {
            i = base::afterTag(text, i);
            continue;
        }
        if (text[i] == '|') {
            ++i;
            left += widths[static_cast<std::size_t>(column)];
            // Fields beyond the last column have nowhere to go.
            if (++column > grid.Cols() || column >= widgets::kCellColumns) break;
            startCell(list, s, column, left, widths[static_cast<std::size_t>(column)], top, height);
            x = left + 3;
            cell = cellText(text, i, column, top, height, fonts);
            cellEnded = false;
            continue;
        }
        if (text[i] == '\n' && fonts.columns[static_cast<std::size_t>(column)] != nullptr) {
            ++i;
            x = left + 3;
            cell.top += cell.font->height();
            cellEnded = false;
            continue;
        }
        if (cell.font == nullptr || cellEnded) {
            // Nothing more of this cell is drawn: on to the next "|" or tag,
            // however long the cell's text (a hand-edited huge value).
            i = std::min(text.find_first_of("|{\n", i + 1), text.size());
            continue;
        }
        const std::size_t next = base::nextCharacter(text, i);
        const std::string_view c(text.data() + i, next - i);
        i = next;
        int advance = cell.font->textWidth(c);
        if (x + advance > std::min(left + widths[static_cast<std::size_t>(column)], list.width())) {
            cellEnded = true;
            continue;
        }
        if (widths[static_cast<std::size_t>(column)] > kTextMinColumn) {
            platform::drawText(list, *cell.font, c, x, cell.top, s.ForeCol[static_cast<std::size_t>(column)]);
        }
        x += advance;
    }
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
