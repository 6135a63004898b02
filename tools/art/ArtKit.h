#pragma once

#include "platform/pixels/Surface.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace pelto::art {

using platform::Color;

// The outline colour of every drawn shape: a warm near-black that is never
// the transparent #000000.
inline constexpr Color kInk = 0x2A1C18;
inline constexpr Color kWhite = 0xFFFDF6;

// A colour moved towards white (amount > 0) or black (amount < 0), 0..1.
Color shade(Color c, double amount);
Color mix(Color a, Color b, double t);

// A Cairo drawing of a picture on a transparent background.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // For a picture drawn with black as the transparent colour: pixels less
    // than half covered become #000000, the rest take their full colour (no
    // dark fringe can show around a shape), and a drawn pixel that would be
    // pure black becomes #010101.
    platform::Surface keyed() const;
    // Laid over a solid background.
    platform::Surface over(Color background) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Cairo over an existing surface's pixels (0x00RRGGBB rows are Cairo's RGB24).
class SurfaceCairo {
public:
    explicit SurfaceCairo(platform::Surface& target);
    ~SurfaceCairo();
    SurfaceCairo(const SurfaceCairo&) = delete;
    SurfaceCairo& operator=(const SurfaceCairo&) = delete;
    cairo_t* cr() { return cr_; }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, Color c, double alpha = 1.0);
// Fills the current path with `fill` and outlines it with ink.
void fillInk(cairo_t* cr, Color fill, double lineWidth = 1.4);
// Fills the current path with a soft top-to-bottom shading of `base` between
// y0 and y1, then outlines it with ink (lineWidth 0: no outline).
void fillShaded(cairo_t* cr, Color base, double y0, double y1, double lineWidth = 1.4);
void stroke(cairo_t* cr, Color c, double width);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r);
// One cell of a picture strip: `draw` runs with the origin at (x, y) and
// cannot paint outside width x height.
void drawInCell(cairo_t* cr, double x, double y, double width, double height, const std::function<void()>& draw);

// Text in a Japanese gothic font (fontconfig), size in pixels; (x, y) is the
// left end of the baseline, or the centre of the text when `centred`.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, Color c, bool bold = true,
          bool centred = false);
double textWidth(cairo_t* cr, const std::string& s, double size, bool bold = true);

// Text makes Cairo and fontconfig keep fonts and caches for the rest of the
// run; this hands them all back, so a build with the leak checker finds the
// generator clean. Only after the last Canvas is gone, and no text after it.
void releaseFontCaches();

}  // namespace pelto::art
