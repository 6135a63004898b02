/*
 * Gives the art tools their Cairo drawing helpers and the way from Cairo's pixels to a
 * platform::Surface. Path helpers such as ellipse() and roundRect() only add to the current path;
 * fillInk(), fillShaded() or stroke() then paints it and uses it up. A finished Canvas leaves
 * either through keyed(), where black means transparent, or through over(), which blends it onto a
 * background by way of SurfaceCairo.
 */
#include "ArtKit.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pelto::art {

namespace {

// The shift is 16 for red, 8 for green and 0 for blue: 0xFF8000 with shift 8 gives 128 / 255,
// about 0.502.
double channel(Color c, int shift) { return ((c >> shift) & 0xFF) / 255.0; }

// Japanese text: IPA Gothic is installed with the game's fonts.
constexpr const char* kFontFamily = "IPAPGothic";

// Where thin strokes meet at a sharp angle, a few pixels between them can
// stay less than half covered and would turn transparent inside a shape.
// Enclosed black specks of up to kPinhole pixels take the colour of a drawn
// neighbour; larger openings (a lens) are drawn on purpose and stay.
constexpr std::size_t kPinhole = 16;

void fillPinholes(platform::Surface& s) {
    const int w = s.width();
    const int h = s.height();
    // Holds -1 until a black pixel is reached, then its component's number, so no pixel is
    // gathered twice.
    std::vector<int> component(static_cast<std::size_t>(w * h), -1);
    std::vector<std::pair<int, int>> members;
    int next = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (s.pixel(x0, y0) != platform::kBlack || component[static_cast<std::size_t>(y0 * w + x0)] >= 0) continue;
            // Gather one black component, noting whether it reaches the edge.
            members.clear();
            bool edge = false;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            component[static_cast<std::size_t>(y0 * w + x0)] = next;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                members.emplace_back(x, y);
                edge = edge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx;
                    int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    std::size_t i = static_cast<std::size_t>(ny * w + nx);
                    if (component[i] >= 0 || s.pixel(nx, ny) != platform::kBlack) continue;
                    component[i] = next;
                    todo.emplace_back(nx, ny);
                }
            }
            ++next;
            // A component that touches the edge is open background, not a hole. One that does not
            // has all its neighbours inside the image, so the loop below needs no range check.
            if (edge || members.size() > kPinhole) continue;
            // Members stand in the order they were reached. The pixel above the first is not
            // black, and each later one touches an earlier member that is coloured by then, so a
            // colour is always found.
            for (auto [x, y] : members) {
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    platform::Color c = s.pixel(x + dx, y + dy);
                    if (c != platform::kBlack) {
                        s.setPixel(x, y, c);
                        break;
                    }
                }
            }
        }
    }
}

}  // namespace

// Positive amounts go towards white and negative ones towards black: 0x808080 with 0.25 becomes
// 0xA0A0A0.
Color shade(Color c, double amount) { return amount >= 0 ? mix(c, 0xFFFFFF, amount) : mix(c, 0x000000, -amount); }

Color mix(Color a, Color b, double t) {
    auto one = [&](int shift) {
        double v = channel(a, shift) * (1 - t) + channel(b, shift) * t;
        // Rounding instead of cutting makes t = 0 return a exactly. A t outside 0 to 1 could push
        // a channel out of 0 to 255.
        return static_cast<int>(std::lround(v * 255));
    };
    return platform::rgb(one(16), one(8), one(0));
}

// The context is made from surface_, so the class has to declare surface_ before cr_.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

platform::Surface Canvas::keyed() const {
    // Cairo may still hold back drawing, so it is flushed before the raw pixels are read.
    cairo_surface_flush(surface_);
    platform::Surface out(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and can be larger than four times the width, so rows are found
        // through it.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        Color* dst = out.row(y);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = row[x];
            int a = static_cast<int>(p >> 24);
            if (a < 128) {
                dst[x] = platform::kBlack;
                continue;
            }
            // ARGB32 stores colours already multiplied by alpha, and this divides it out: 100 at
            // alpha 200 gives 127. Alpha is at least 128 here, so it is never zero.
            auto full = [&](int shift) { return std::min(255, static_cast<int>(((p >> shift) & 0xFF) * 255 / a)); };
            Color c = platform::rgb(full(16), full(8), full(0));
            // Black that was really drawn moves to 0x010101, or it would turn transparent.
            dst[x] = c == platform::kBlack ? 0x010101 : c;
        }
    }
    fillPinholes(out);
    return out;
}

platform::Surface Canvas::over(Color background) const {
    cairo_surface_flush(surface_);
    platform::Surface out(width_, height_, background);
    SurfaceCairo target(out);
    cairo_set_source_surface(target.cr(), surface_, 0, 0);
    cairo_paint(target.cr());
    return out;
}

// Cairo paints straight into the target's own memory, so the target must outlive this object and
// its rows must lie without gaps, four bytes to a pixel.
SurfaceCairo::SurfaceCairo(platform::Surface& target)
    : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.row(0)),
                                                   CAIRO_FORMAT_RGB24, target.width(), target.height(),
                                                   target.width() * 4)),
      cr_(cairo_create(surface_)) {}

SurfaceCairo::~SurfaceCairo() {
    cairo_destroy(cr_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

void setColor(cairo_t* cr, Color c, double alpha) {
    cairo_set_source_rgba(cr, channel(c, 16), channel(c, 8), channel(c, 0), alpha);
}

// The fill keeps the path so that the same shape can be outlined; the stroke then clears it.
void fillInk(cairo_t* cr, Color fill, double lineWidth) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    stroke(cr, kInk, lineWidth);
}

void fillShaded(cairo_t* cr, Color base, double y0, double y1, double lineWidth) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Color top = shade(base, 0.25);
    Color bottom = shade(base, -0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, channel(top, 16), channel(top, 8), channel(top, 0));
    // The plain base colour sits a little above the middle: with y0 = 0 and y1 = 100 it is at 45.
    cairo_pattern_add_color_stop_rgb(g, 0.45, channel(base, 16), channel(base, 8), channel(base, 0));
    cairo_pattern_add_color_stop_rgb(g, 1, channel(bottom, 16), channel(bottom, 8), channel(bottom, 0));
    cairo_set_source(cr, g);
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        stroke(cr, kInk, lineWidth);
    } else {
        cairo_fill(cr);
    }
    // The context keeps its own reference to the gradient, so this gives up only the one made
    // here.
    cairo_pattern_destroy(g);
}

void stroke(cairo_t* cr, Color c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring drops the scale but keeps the path, so a later outline has the same width all
    // round. Neither radius may be zero, as Cairo rejects such a scale.
    cairo_restore(cr);
}

// Only the corners are drawn; cairo_arc() joins each to the end of the one before, which makes the
// straight sides. r should not exceed half the shorter side.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r) {
    // The control points lie near the centre and pull the sides inwards: for r = 10, k is 2.8 and
    // the smaller offset 0.84.
    double k = r * 0.28;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + k * 0.3, cy - k, cx + k, cy - k * 0.3, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k * 0.3, cx + k * 0.3, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k * 0.3, cy + k, cx - k, cy + k * 0.3, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k * 0.3, cx - k * 0.3, cy - k, cx, cy - r);
    cairo_close_path(cr);
}

static void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, const std::string& s, double size, bool bold) {
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, Color c, bool bold, bool centred) {
    selectFont(cr, size, bold);
    if (centred) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, s.c_str(), &e);
        x -= e.x_advance / 2;
        // Centred text takes y as its middle, so the baseline goes lower, by 7.2 for size 20.
        // Otherwise y is the baseline itself.
        y += size * 0.36;
    }
    setColor(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

// Every Canvas and SurfaceCairo must be gone by now, since Cairo's reset expects none of its
// objects in use.
void releaseFontCaches() {
    // Cairo's font faces hold fontconfig patterns, so Cairo lets go first.
    cairo_debug_reset_static_data();
    FcFini();
}

// The callback draws from (0, 0) as the cell's corner, and the clip keeps its strokes out of
// neighbouring cells.
void drawInCell(cairo_t* cr, double x, double y, double width, double height, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

}  // namespace pelto::art
