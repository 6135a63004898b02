#pragma once

#include "platform/pixels/Surface.h"

#include <cairo.h>

#include <functional>

namespace pelto::art {

// The eight face-part pictures, black transparent, 64 types each in an 8x8
// grid of 64-pixel cells (the glasses in 16-pixel rows). Every part is drawn
// in the coordinates of the 64x64 face it joins: the face's middle is
// x 31, the eyes' middle y 30, the mouth's y 45.
platform::Surface drawOutlines();
platform::Surface drawHair();
platform::Surface drawBrows();
platform::Surface drawNoses();
platform::Surface drawEyes();
platform::Surface drawMouths();
platform::Surface drawGlasses();
platform::Surface drawExtras();

// A 512-pixel-wide grid picture: calls draw(cr, type) for types 0..63 with
// the origin at the type's cell and drawing clipped to the cell.
platform::Surface drawGrid(int rowHeight, int cellWidth, int cellHeight,
                           const std::function<void(cairo_t*, int)>& draw);

// For the paired parts: draws a left-side item into the left 31 pixels of a
// 15-pixel row and its mirror image into the right 31.
void drawMirroredPair(cairo_t* cr, const std::function<void(cairo_t*)>& left);

// The warm palettes shared by the parts.
extern const platform::Color kSkins[8];
extern const platform::Color kHairColors[8];

}  // namespace pelto::art
