#include "ArtKit.h"
#include "FaceArt.h"

#include <cmath>

namespace pelto::art {

const Color kSkins[8] = {0xFFE2C8, 0xFAD3B2, 0xF3C49D, 0xE9B287, 0xDA9E70, 0xC5875A, 0xFFEBDD, 0xF6C7B0};
const Color kHairColors[8] = {0x4A3226, 0x6E4325, 0x9A5E2C, 0xC98E3F, 0xE6C066, 0x34364A, 0xB24B30, 0x8A6C5A};

platform::Surface drawGrid(int rowHeight, int cellWidth, int cellHeight,
                           const std::function<void(cairo_t*, int)>& draw) {
    Canvas canvas(512, rowHeight * 8);
    cairo_t* cr = canvas.cr();
    for (int n = 0; n < 64; ++n) {
        drawInCell(cr, 64 * (n % 8), rowHeight * (n / 8), cellWidth, cellHeight, [&] { draw(cr, n); });
    }
    return canvas.keyed();
}

void drawMirroredPair(cairo_t* cr, const std::function<void(cairo_t*)>& left) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 31, 15);
    cairo_clip(cr);
    left(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 31, 0, 31, 15);
    cairo_clip(cr);
    cairo_translate(cr, 62, 0);
    cairo_scale(cr, -1, 1);
    left(cr);
    cairo_restore(cr);
}

namespace {

// A head's half-widths at the temples, the cheeks (eye level) and the jaw,
// and how low and how pointed the chin is.
struct HeadShape {
    double temple;
    double cheek;
    double jaw;
    double chinY;
    double chinRound;
};

constexpr HeadShape kHeads[8] = {
    {21, 23, 19, 58, 10},  // round
    {20, 22, 16, 59, 7},   // oval
    {23, 25, 22, 57, 12},  // chubby
    {21, 23, 13, 60, 3},   // pointed chin
    {21, 22, 21, 58, 6},   // square jaw
    {19, 22, 18, 59, 9},   // egg
    {22, 24, 14, 58, 5},   // heart
    {19, 21, 17, 61, 8},   // long
};

void headPath(cairo_t* cr, const HeadShape& h) {
    const double cx = 31.5;
    cairo_move_to(cr, cx, 6);
    cairo_curve_to(cr, cx + h.temple * 0.8, 6, cx + h.temple, 12, cx + h.cheek, 28);
    cairo_curve_to(cr, cx + h.cheek + 0.5, 38, cx + h.jaw + 2, 44, cx + h.jaw, 48);
    cairo_curve_to(cr, cx + h.jaw - 3, h.chinY - 3, cx + h.chinRound, h.chinY, cx, h.chinY);
    cairo_curve_to(cr, cx - h.chinRound, h.chinY, cx - h.jaw + 3, h.chinY - 3, cx - h.jaw, 48);
    cairo_curve_to(cr, cx - h.jaw - 2, 44, cx - h.cheek - 0.5, 38, cx - h.cheek, 28);
    cairo_curve_to(cr, cx - h.temple, 12, cx - h.temple * 0.8, 6, cx, 6);
    cairo_close_path(cr);
}

void drawOutline(cairo_t* cr, int n) {
    const HeadShape& h = kHeads[n % 8];
    Color skin = kSkins[n / 8];
    const double cx = 31.5;
    // Neck, then ears, then the head over both.
    cairo_rectangle(cr, cx - 7, 50, 14, 16);
    fillShaded(cr, shade(skin, -0.12), 50, 63);
    for (int side : {-1, 1}) {
        ellipse(cr, cx + side * (h.cheek + 1), 33, 4, 5.5);
        fillInk(cr, shade(skin, -0.04));
        ellipse(cr, cx + side * (h.cheek + 1.2), 33.5, 1.6, 2.8);
        setColor(cr, shade(skin, -0.2));
        cairo_fill(cr);
    }
    headPath(cr, h);
    cairo_pattern_t* g = cairo_pattern_create_radial(27, 26, 3, 31, 32, 34);
    Color light = shade(skin, 0.3);
    Color dark = shade(skin, -0.14);
    auto stop = [&](double at, Color c) {
        cairo_pattern_add_color_stop_rgb(g, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         (c & 0xFF) / 255.0);
    };
    stop(0, light);
    stop(0.55, skin);
    stop(1, dark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    stroke(cr, kInk, 1.5);
}

// Hair: a cap over the top of the head whose fringe ends above the brows
// (y 16 at the latest between the eyes), with the style's sides and extras
// kept outside the eyes' columns (x 12..51).
void hairCap(cairo_t* cr, int style) {
    const double cx = 31.5;
    cairo_move_to(cr, cx - 25, 30);
    cairo_curve_to(cr, cx - 28, 10, cx - 16, 1, cx, 1);
    cairo_curve_to(cr, cx + 16, 1, cx + 28, 10, cx + 25, 30);
    switch (style) {
    case 0:  // short crop with a ragged fringe
        cairo_line_to(cr, cx + 21, 22);
        for (int i = 5; i >= -5; --i) cairo_line_to(cr, cx + 4 * i, i % 2 == 0 ? 15 : 12);
        cairo_line_to(cr, cx - 21, 22);
        break;
    case 1:  // side parting swept to the right
        cairo_line_to(cr, cx + 22, 20);
        cairo_curve_to(cr, cx + 12, 16, cx - 4, 14, cx - 10, 8);
        cairo_curve_to(cr, cx - 14, 13, cx - 18, 15, cx - 22, 22);
        break;
    case 2:  // bob: straight fringe, sides to the jaw
        cairo_line_to(cr, cx + 28, 50);
        cairo_line_to(cr, cx + 22, 50);
        cairo_line_to(cr, cx + 22, 15);
        cairo_line_to(cr, cx - 22, 15);
        cairo_line_to(cr, cx - 22, 50);
        cairo_line_to(cr, cx - 28, 50);
        break;
    case 3:  // long hair parted in the middle, falling past the shoulders
        cairo_curve_to(cr, cx + 27, 40, cx + 31, 52, cx + 31, 63);
        cairo_line_to(cr, cx + 22, 63);
        cairo_line_to(cr, cx + 22, 22);
        cairo_curve_to(cr, cx + 22, 14, cx + 10, 10, cx + 1, 9);
        cairo_curve_to(cr, cx - 10, 10, cx - 22, 14, cx - 22, 22);
        cairo_line_to(cr, cx - 22, 63);
        cairo_line_to(cr, cx - 31, 63);
        cairo_curve_to(cr, cx - 31, 52, cx - 27, 40, cx - 25, 30);
        break;
    case 4:  // spiky
        cairo_line_to(cr, cx + 22, 21);
        for (int i = 4; i >= -4; --i) cairo_line_to(cr, cx + 5 * i, i % 2 == 0 ? 16 : 10);
        cairo_line_to(cr, cx - 22, 21);
        break;
    case 5:  // pigtails: fringe in three locks
        cairo_line_to(cr, cx + 21, 22);
        cairo_curve_to(cr, cx + 18, 14, cx + 12, 12, cx + 8, 15);
        cairo_curve_to(cr, cx + 5, 11, cx - 5, 11, cx - 8, 15);
        cairo_curve_to(cr, cx - 12, 12, cx - 18, 14, cx - 21, 22);
        break;
    case 6:  // bun on top, rounded fringe
        cairo_line_to(cr, cx + 21, 20);
        cairo_curve_to(cr, cx + 14, 12, cx - 14, 12, cx - 21, 20);
        break;
    default:  // curly
        cairo_line_to(cr, cx + 21, 22);
        for (int i = 4; i >= -4; --i) cairo_curve_to(cr, cx + 5 * i + 3, 17, cx + 5 * i - 3, 17, cx + 5 * i - 2.5, 13);
        cairo_line_to(cr, cx - 21, 22);
        break;
    }
    cairo_close_path(cr);
}

void drawHairStyle(cairo_t* cr, int n) {
    int style = n % 8;
    Color hair = kHairColors[n / 8];
    const double cx = 31.5;
    // What sits behind the cap: pigtails, the bun, curls around the edge.
    if (style == 5) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 22, 14);
            cairo_curve_to(cr, cx + side * 34, 16, cx + side * 34, 40, cx + side * 28, 50);
            cairo_curve_to(cr, cx + side * 26, 38, cx + side * 25, 26, cx + side * 22, 24);
            cairo_close_path(cr);
            fillShaded(cr, hair, 14, 50);
            ellipse(cr, cx + side * 23, 13, 3, 3);
            fillInk(cr, 0xE8506A, 1.2);
        }
    } else if (style == 6) {
        // The bun sits high on one side, where the crown does not hide it.
        ellipse(cr, cx + 19, 6.5, 7, 6);
        fillShaded(cr, hair, 0, 13);
    } else if (style == 7) {
        for (int i = 0; i < 9; ++i) {
            double a = M_PI * (1 + i * 0.125);
            ellipse(cr, cx + 27 * std::cos(a), 24 + 22 * std::sin(a), 5, 5);
            fillShaded(cr, hair, 0, 32);
        }
    }
    hairCap(cr, style);
    fillShaded(cr, hair, 0, 30, 1.5);
    // A soft shine across the crown and a few strands.
    cairo_save(cr);
    hairCap(cr, style);
    cairo_clip(cr);
    cairo_move_to(cr, cx - 15, 9);
    cairo_curve_to(cr, cx - 6, 4.5, cx + 6, 4.5, cx + 15, 9);
    stroke(cr, shade(hair, 0.45), 2.2);
    setColor(cr, shade(hair, -0.3));
    cairo_set_line_width(cr, 0.9);
    for (int i : {-10, 3, 12}) {
        cairo_move_to(cr, cx + i, 3);
        cairo_curve_to(cr, cx + i - 2, 8, cx + i - 1, 10, cx + i - 3, 13);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Noses sit at y 32..38 of their cell (y 34..40 of the face). Rows 4..7 add
// rosy cheeks under the eyes.
void drawNose(cairo_t* cr, int n) {
    int shape = n % 8;
    int row = n / 8;
    Color line = mix(0xB0705A, 0x8A4A3A, (row % 4) / 3.0);
    const double cx = 31.5;
    if (row >= 4) {
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * 13.5, 37, 3.8, 2.2);
            setColor(cr, 0xF4A3A0);
            cairo_fill(cr);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, cx + side * 13.5 + 2.2 * k - 0.6, 38);
                cairo_line_to(cr, cx + side * 13.5 + 2.2 * k + 0.8, 36);
            }
            stroke(cr, 0xE07A7A, 0.9);
        }
    }
    switch (shape) {
    case 0:  // two nostril dots
        ellipse(cr, cx - 1.8, 36, 0.9, 0.9);
        ellipse(cr, cx + 1.8, 36, 0.9, 0.9);
        setColor(cr, line);
        cairo_fill(cr);
        break;
    case 1:  // a hook
        cairo_move_to(cr, cx + 0.5, 31);
        cairo_curve_to(cr, cx - 1, 34, cx - 2.5, 36, cx + 1.5, 37);
        stroke(cr, line, 1.3);
        break;
    case 2:  // round button
        ellipse(cr, cx, 35, 2.8, 2.3);
        setColor(cr, 0xF6B9A0);
        cairo_fill_preserve(cr);
        stroke(cr, line, 1.1);
        break;
    case 3:  // soft shadow triangle
        cairo_move_to(cr, cx, 31);
        cairo_line_to(cr, cx + 2.5, 37);
        cairo_line_to(cr, cx - 1.5, 37);
        setColor(cr, 0xE5A184);
        cairo_fill(cr);
        break;
    case 4:  // a small curve
        cairo_move_to(cr, cx - 2, 36.5);
        cairo_curve_to(cr, cx - 1, 38, cx + 1, 38, cx + 2, 36.5);
        stroke(cr, line, 1.2);
        break;
    case 5:  // wide button nose
        ellipse(cr, cx, 35.5, 4, 2.6);
        setColor(cr, 0xF2B49A);
        cairo_fill_preserve(cr);
        stroke(cr, line, 1.1);
        ellipse(cr, cx - 1, 34.7, 1.2, 0.8);
        setColor(cr, 0xFFE4D6);
        cairo_fill(cr);
        break;
    case 6:  // tiny dot
        ellipse(cr, cx, 36, 1.1, 0.9);
        setColor(cr, line);
        cairo_fill(cr);
        break;
    default:  // a long line with a shadow
        cairo_move_to(cr, cx + 1, 29);
        cairo_line_to(cr, cx - 1, 36);
        cairo_line_to(cr, cx + 2, 37);
        stroke(cr, line, 1.1);
        break;
    }
}

}  // namespace

platform::Surface drawOutlines() { return drawGrid(64, 63, 63, drawOutline); }
platform::Surface drawHair() { return drawGrid(64, 64, 64, drawHairStyle); }
platform::Surface drawNoses() { return drawGrid(64, 63, 63, drawNose); }

}  // namespace pelto::art
