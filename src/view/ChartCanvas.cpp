/*
 * Lets Cairo draw directly into a game surface's memory, so no result has to be copied back. The
 * shapes build a path, set a colour and fill or stroke, which also clears the path for the next
 * shape; outlined ones end in fillWithEdge. The constructor sets round joins and caps for all of
 * them, and line puts the caps back after changing them. The target must outlive the canvas, as
 * the destructor still works on its pixels.
 */
#include "view/ChartCanvas.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace pelto::view {
namespace {

double channel(Color c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }

void setColor(cairo_t* cr, Color c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, channel(c, 16), channel(c, 8), channel(c, 0), alpha);
}

// Each cairo_arc also draws a straight line from the current point to its start, which gives the
// sides between the corners. The new sub-path keeps the first arc from being tied to an earlier
// point.
void roundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

// The stride of width * 4 relies on the rows lying one after another without gaps. An empty
// surface passes null instead of asking for row 0.
cairo_surface_t* pixelsOf(platform::Surface& target) {
    unsigned char* pixels = target.empty() ? nullptr : reinterpret_cast<unsigned char*>(target.row(0));
    return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, target.width(), target.height(),
                                               target.width() * 4);
}

}  // namespace

ChartCanvas::ChartCanvas(platform::Surface& target)
    : target_(target), surface_(pixelsOf(target)), cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

ChartCanvas::~ChartCanvas() {
    cairo_destroy(cr_);
    // Drawing still pending must reach the memory before the loop below reads the pixels directly.
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
    // Cairo may leave the unused byte set; the game's pixels keep it 0.
    for (int y = 0; y < target_.height(); ++y) {
        Color* row = target_.row(y);
        for (int x = 0; x < target_.width(); ++x) row[x] &= 0xFFFFFF;
    }
}

void ChartCanvas::fill(double x, double y, double w, double h, Color color, double alpha) {
    cairo_rectangle(cr_, x, y, w, h);
    setColor(cr_, color, alpha);
    cairo_fill(cr_);
}

void ChartCanvas::panel(double x, double y, double w, double h, double radius, Color fill, Color edge,
                        double width) {
    roundedPath(cr_, x, y, w, h, radius);
    fillWithEdge(fill, edge, width);
}

void ChartCanvas::line(ChartPoint from, ChartPoint to, Color color, double width, double dash) {
    if (dash > 0) {
        cairo_set_dash(cr_, &dash, 1, 0);
        // Round caps would lengthen each dash by half the line width at both ends: at width 4,
        // dashes of 4 would close their gaps.
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    }
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    setColor(cr_, color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
    // Back to solid lines and round caps, which the other shapes count on.
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void ChartCanvas::polyline(const std::vector<ChartPoint>& points, Color color, double width) {
    if (points.size() < 2) return;
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    setColor(cr_, color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void ChartCanvas::dot(ChartPoint centre, double r, Color fill, Color edge, double edgeWidth) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, r, 0, 2 * std::numbers::pi);
    fillWithEdge(fill, edge, edgeWidth);
}

void ChartCanvas::fillWithEdge(Color fill, Color edge, double edgeWidth) {
    setColor(cr_, fill);
    if (edgeWidth <= 0) {
        cairo_fill(cr_);
        return;
    }
    // Keeps the path for the stroke, which is centred on it: a dot of radius 5 with an edge of 2
    // reaches out to 6.
    cairo_fill_preserve(cr_);
    setColor(cr_, edge);
    cairo_set_line_width(cr_, edgeWidth);
    cairo_stroke(cr_);
}

void ChartCanvas::triangle(ChartPoint base, double size, Color color) {
    cairo_move_to(cr_, base.x - size / 2, base.y);
    cairo_line_to(cr_, base.x + size / 2, base.y);
    // 0.87 is close to √3/2, so the sides are nearly equal. y grows downwards, so the tip lies
    // above the base.
    cairo_line_to(cr_, base.x, base.y - size * 0.87);
    cairo_close_path(cr_);
    setColor(cr_, color);
    cairo_fill(cr_);
}

void ChartCanvas::cross(ChartPoint centre, double size, Color color, double width) {
    const double h = size / 2;
    line({centre.x - h, centre.y - h}, {centre.x + h, centre.y + h}, color, width);
    line({centre.x - h, centre.y + h}, {centre.x + h, centre.y - h}, color, width);
}

void ChartCanvas::star(ChartPoint centre, double r, Color fill, Color edge) {
    for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, starting straight up; even ones lie on r, odd ones on the
        // inner radius. With no current point, the first cairo_line_to only moves there.
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const double radius = k % 2 == 0 ? r : r * 0.45;
        cairo_line_to(cr_, centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
    cairo_close_path(cr_);
    fillWithEdge(fill, edge, 1.0);
}

void ChartCanvas::picture(const platform::Surface& source, const platform::Rect& from, double x, double y, double w,
                          double h) {
    if (source.empty() || from.empty()) return;
    // Cairo only reads the picture; it wants a writable pointer all the same.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<Color*>(source.row(0)));
    cairo_surface_t* image = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, source.width(),
                                                                 source.height(), source.width() * 4);
    // The restore below undoes the clip, the scaling and the source, so later shapes use plain
    // surface coordinates again.
    cairo_save(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_clip(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, w / from.width(), h / from.height());
    // After the scaling one unit is one source pixel, so this offset brings the corner of `from`
    // to (x, y).
    cairo_set_source_surface(cr_, image, -from.left, -from.top);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    // Samples past the picture's border repeat its edge pixels; otherwise the smoothing would
    // blend in transparency there.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    cairo_surface_destroy(image);
}

}  // namespace pelto::view
