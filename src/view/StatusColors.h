#pragma once

#include "platform/pixels/Surface.h"

#include <array>
#include <string>

namespace pelto::view {

// The words a student panel shows for a value (rounded to a whole number).
std::string GetStatusAt(int wkData);
std::string GetStatusIQ(int wkData);

// The gradient a value is written in: blended between nine anchor colours,
// red for the worst values through green and yellow to white. With IQ false
// the top anchors are dark red instead of white (too much attitude is a
// warning sign).
struct StatusColors {
    platform::Color Col1;  // top
    platform::Color Col2;  // bottom
};
StatusColors GetStatusColor(int wkData, bool IQ);

// One row of the principal's colour legend: its word and the values whose
// colours its swatch shows, taken from the same bands as the panels' words
// and drawn from the same colours (the last row is the attitude set's dark
// red of too much attitude).
struct LegendRow {
    const char* word;
    int from;
    int upTo;
    bool IQ;
};
const std::array<LegendRow, 6>& LegendRows();

}  // namespace pelto::view
