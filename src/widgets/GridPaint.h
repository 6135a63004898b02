#pragma once

#include "widgets/GridModel.h"
#include "platform/pixels/Surface.h"

namespace pelto::platform {
class Font;
}

namespace pelto::widgets {

// The grid's selection frame colour, laid over the pixels by exclusive-or.
inline constexpr platform::Color kSelectionXor = 0x0000C0;

// Draws the rows shown from the model's StartLine into the list surface:
// each cell a box in its row's colours, drawn as the text walks its "|", the
// cell's text fitted to the cell (ending in "…" where it is cut; only in
// columns wider than 10 pixels), then the selection frame. `font` may be
// null: the boxes are drawn all the same.
void paintGridRows(platform::Surface& list, const widgets::GridModel& grid, platform::Font* font);

// Where the selection frame of the model's ListIndex lies on the list.
platform::Rect selectionRect(const platform::Surface& list, const widgets::GridModel& grid);

}  // namespace pelto::widgets
