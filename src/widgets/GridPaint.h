#pragma once

#include "widgets/GridModel.h"
#include "platform/pixels/Surface.h"

#include <array>

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

// The grid's selection frame colour, laid over the pixels by exclusive-or.
inline constexpr platform::Color kSelectionXor = 0x0000C0;

// The grid's font, and the columns that have one of their own (null for
// the grid's). A column of its own font shows its text in lines split by
// "\n", one font height apart, the lines together in the middle of the row.
struct GridFonts {
    platform::Font* text = nullptr;
    std::array<platform::Font*, kCellColumns> columns{};
};

// Draws the rows shown from the model's StartLine into the list surface:
// each cell a box in its row's colours, drawn as the text walks its "|", the
// cell's text fitted to the cell (ending in "…" where it is cut; only in
// columns wider than 10 pixels), then the selection frame. The grid's font
// may be null: the boxes are drawn all the same.
void paintGridRows(platform::Surface& list, const widgets::GridModel& grid, const GridFonts& fonts);

// Where the selection frame of the model's ListIndex lies on the list.
platform::Rect selectionRect(const platform::Surface& list, const widgets::GridModel& grid);

}  // namespace pelto::widgets
