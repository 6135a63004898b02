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

// One row of the principal's colour legend: one band of the panels' words
// (the values from..upTo), its swatch showing those values' colours in the
// intelligence's gradient (IQ) or the attitude's, and beside it the words a
// panel writes for them. No intelligence word stands in the attitude's top
// band: there intelligence keeps the white of the band below.
struct LegendRow {
    int from;
    int upTo;
    bool IQ;
    const char* iqWord;  // nullptr where intelligence is never these colours
    const char* attitudeWord;
};
const std::array<LegendRow, 6>& LegendRows();

}  // namespace pelto::view
