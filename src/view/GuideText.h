#pragma once

#include "platform/pixels/Surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelto::view {

// What the guide (遊び方) says, page by page. Every number of it is taken
// from the rules' own tables (the minutes, the panels' words, the
// principal's verdicts, the answer bands and their effects, the pass rules,
// the schools' rows), so the guide cannot drift from the game it explains.

// A line's text; a tab starts its next cell at the page's next column.
struct GuideLine {
    std::string text;
    platform::Color color = 0xFFFFFF;
    // A school whose answer bands are drawn as a bar beside the text; empty
    // for a line of text alone.
    std::string_view bandsOf = {};
};

struct GuidePage {
    std::string title;
    std::vector<GuideLine> lines;
    // The x of each cell after a line's first, from the page's left.
    std::vector<int> columns = {};
};

// The pages in the order they are turned; the keys' page is the last.
const std::vector<GuidePage>& guidePages();

}  // namespace pelto::view
