#pragma once

#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"

#include <vector>

struct _cairo;
struct _cairo_surface;

namespace pelto::view {

using platform::Color;

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// Anti-aliased drawing (Cairo) straight onto a surface of the game: the
// charts' lines, dots, bars and panels, and pictures scaled smoothly. The
// surface's 0x00RRGGBB pixels are Cairo's RGB24 as they stand; when the
// canvas goes, the pixels are the surface's again, top byte 0.
class ChartCanvas {
public:
    explicit ChartCanvas(platform::Surface& target);
    ~ChartCanvas();
    ChartCanvas(const ChartCanvas&) = delete;
    ChartCanvas& operator=(const ChartCanvas&) = delete;

    void fill(double x, double y, double w, double h, Color color, double alpha = 1.0);
    // A panel: rounded corners, filled, with an edge of `width` (0: none).
    void panel(double x, double y, double w, double h, double radius, Color fill, Color edge, double width);
    // A line; dash > 0 draws it dashed, dash long and as long apart.
    void line(ChartPoint from, ChartPoint to, Color color, double width, double dash = 0);
    void polyline(const std::vector<ChartPoint>& points, Color color, double width);
    // A dot of radius r, outlined in `edge` when edgeWidth > 0.
    void dot(ChartPoint centre, double r, Color fill, Color edge = 0, double edgeWidth = 0);
    // A small triangle standing on `base` (late) and a cross (absent).
    void triangle(ChartPoint base, double size, Color color);
    void cross(ChartPoint centre, double size, Color color, double width);
    // A five-pointed star around `centre` (the best game).
    void star(ChartPoint centre, double r, Color fill, Color edge);
    // The part `from` of a picture, scaled smoothly into (x, y, w, h).
    void picture(const platform::Surface& source, const platform::Rect& from, double x, double y, double w,
                 double h);

private:
    // Fills the current path, then draws its edge unless `edgeWidth` is 0.
    void fillWithEdge(Color fill, Color edge, double edgeWidth);

    platform::Surface& target_;
    _cairo_surface* surface_;
    _cairo* cr_;
};

}  // namespace pelto::view
