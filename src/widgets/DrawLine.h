#pragma once

#include "platform/pixels/Surface.h"

#include <string_view>

namespace pelto::widgets {

// (X2, Y2) at both kNoPoint: "LINE" and "TO" stop at (X1, Y1).
inline constexpr int kNoPoint = -9999;

// The grid's drawing primitive: one command word per call, in upper or
// lower case, half- or full-width.
//   "PSET"  moves the pen to (X1, Y1) and sets that pixel;
//   "LINE"  moves the pen to (X1, Y1), "TO" draws from the pen to (X1, Y1);
//           both then draw on to (X2, Y2), unless that is kNoPoint twice;
//   "BOX"   a rectangle with the corners (X1, Y1) and (X2, Y2), both drawn;
//   "MARU"  the same rectangle with its corners rounded by Round pixels;
//   any other word is a closed figure through the points written in it,
//   "x,y/x,y/...", where "-" may stand for "," and "_" for "/", so the
//   points survive in texts that use "," and "/" themselves: "10-10_50-10".
// BorderColor >= 0 becomes the pen's colour, which the surface keeps for
// later commands; FillColor >= 0 fills a box or rounded box (figures are
// outlines only); DrawWidth is the pen's width. Every command leaves the
// pen at the last point it drew.
void DrawLine(platform::Surface& SrcPic, std::string_view PSet_Line_To_Maru, int X1, int Y1, int X2, int Y2,
              long BorderColor, long FillColor, int DrawWidth, int Round);

}  // namespace pelto::widgets
