#include "ArtKit.h"
#include "FaceArt.h"

#include <cmath>

namespace pelto::art {

namespace {

// The left eye and brow are centred at x 22 of their 31-pixel half (the
// right ones are mirrored), the eye at y 7 of its 15-pixel row.
constexpr double kEyeX = 22;
constexpr double kEyeY = 7;

const Color kIris[8] = {0x7A4522, 0x3E2C22, 0x3C72B8, 0x3F8A4C, 0x96702A, 0x66707E, 0x7C4E9E, 0xC07A28};

// Brows: inner end (towards the nose) and outer end heights for the four
// rows: neutral, drawn together, raised inside, high.
struct BrowPose {
    double innerY;
    double outerY;
    double arch;
};
constexpr BrowPose kBrowPoses[4] = {{7, 7, -1.5}, {10, 5, 0.5}, {4, 8.5, -0.5}, {4, 4, -2.5}};

void drawBrow(cairo_t* cr, int shape, Color color, const BrowPose& p) {
    double half = shape == 2 ? 4 : 6.5;  // short brows
    double inner = kEyeX + half;
    double outer = kEyeX - half;
    double width[8] = {1.5, 2.8, 2.4, 2.0, 2.2, 3.4, 0, 2.0};
    if (shape == 6) {  // round dot brows
        ellipse(cr, kEyeX + 2, (p.innerY + p.outerY) / 2 - 1 + (p.innerY - p.outerY) * 0.2, 3, 1.9);
        setColor(cr, color);
        cairo_fill(cr);
        return;
    }
    double arch = p.arch * (shape == 3 ? 1.8 : shape == 4 ? 0.2 : 1.0);
    cairo_move_to(cr, outer, p.outerY);
    cairo_curve_to(cr, outer + 3, p.outerY + arch, inner - 3, p.innerY + arch, inner, p.innerY);
    stroke(cr, color, width[shape]);
    if (shape == 5 || shape == 7) {  // bushy brows thicken at the inner end
        ellipse(cr, inner - 1.5, p.innerY, 2, 1.8);
        setColor(cr, color);
        cairo_fill(cr);
    }
}

// One eye, open (size 1) or wide (size 1.2, with sparkles).
void openEye(cairo_t* cr, int shape, Color iris, double size, bool sparkles) {
    const double x = kEyeX;
    const double y = kEyeY;
    auto highlight = [&](double dx, double dy, double r) {
        ellipse(cr, x + dx, y + dy, r, r);
        setColor(cr, kWhite);
        cairo_fill(cr);
    };
    switch (shape) {
    case 0:
    case 5: {  // dot eyes, plain or small
        double r = (shape == 0 ? 2.6 : 1.7) * size;
        ellipse(cr, x, y, r, r * 1.35);
        fillShaded(cr, shade(iris, -0.55), y - 4, y + 4, 0);
        highlight(-0.8, -1.6, 0.8 * size);
        break;
    }
    case 3: {  // narrow, with a heavy upper lid
        ellipse(cr, x, y + 0.5, 4.5 * size, 2.6 * size);
        fillInk(cr, kWhite, 0.9);
        ellipse(cr, x, y + 0.5, 2.2 * size, 2.4 * size);
        fillShaded(cr, iris, y - 2, y + 3, 0);
        cairo_move_to(cr, x - 5 * size, y - 0.5);
        cairo_curve_to(cr, x - 2, y - 2.8 * size, x + 2, y - 2.8 * size, x + 5.5 * size, y - 1);
        stroke(cr, kInk, 1.8);
        highlight(-0.8, -0.5, 0.7);
        break;
    }
    default: {  // sclera, iris, pupil and lashes, in several cuts
        double rx = (shape == 2 || shape == 7 ? 5 : 4.3) * size;
        double ry = (shape == 4 ? 5 : shape == 2 ? 3.4 : 4.2) * size;
        ellipse(cr, x, y, rx, ry);
        fillInk(cr, kWhite, 1.0);
        cairo_save(cr);
        ellipse(cr, x, y, rx, ry);
        cairo_clip(cr);
        ellipse(cr, x - 0.3, y + 0.3, 2.9 * size, (shape == 4 ? 4.2 : 3.3) * size);
        fillShaded(cr, iris, y - 4, y + 4, 0);
        ellipse(cr, x - 0.3, y + 0.5, 1.3 * size, 1.6 * size);
        setColor(cr, shade(iris, -0.6));
        cairo_fill(cr);
        cairo_restore(cr);
        highlight(-1.4, -1.5, 1.0 * size);
        if (shape == 4) highlight(1.0, 1.8, 0.6 * size);
        // The upper lash line; cat eyes lift at the outer corner.
        cairo_move_to(cr, x + rx + 0.5, y - 0.5);
        cairo_curve_to(cr, x + rx * 0.5, y - ry - 0.8, x - rx * 0.5, y - ry - 0.8, x - rx - (shape == 7 ? 1.5 : 0.5),
                       y - (shape == 7 ? 2.5 : 0.5));
        stroke(cr, kInk, shape == 1 || shape == 4 ? 2.0 : 1.5);
        if (shape == 6) {  // lower lashes
            cairo_move_to(cr, x - rx + 1, y + ry - 0.5);
            cairo_curve_to(cr, x - 1, y + ry + 0.8, x + 1, y + ry + 0.8, x + rx - 1, y + ry - 0.5);
            stroke(cr, kInk, 1.0);
        }
        break;
    }
    }
    if (sparkles) {
        // Dot eyes are too small to carry the sparkle: it floats beside them,
        // clear of the dot so that no gap closes in between.
        bool dot = shape == 0 || shape == 5;
        if (dot) {
            sparkle(cr, x + 6, y - 5, 2.1);
        } else {
            sparkle(cr, x + 3.2, y - 3.2, 2.6);
        }
        setColor(cr, 0xFFF6B0);
        cairo_fill_preserve(cr);
        stroke(cr, 0xE8B84A, 0.6);
    }
}

void drawEye(cairo_t* cr, int shape, Color iris, int pose) {
    switch (pose) {
    case 0:
        openEye(cr, shape, iris, 1.0, false);
        break;
    case 1:  // half closed: the lid cuts the eye flat at its middle
        cairo_save(cr);
        cairo_rectangle(cr, 0, kEyeY - 0.5, 31, 15);
        cairo_clip(cr);
        openEye(cr, shape, iris, 1.0, false);
        cairo_restore(cr);
        cairo_move_to(cr, kEyeX - 5.5, kEyeY - 0.5);
        cairo_line_to(cr, kEyeX + 5, kEyeY - 1);
        stroke(cr, kInk, 2.0);
        break;
    case 2:  // closed: a soft downward curve with a lash
        cairo_move_to(cr, kEyeX - 5, kEyeY);
        cairo_curve_to(cr, kEyeX - 2, kEyeY + 3, kEyeX + 2, kEyeY + 3, kEyeX + 5, kEyeY);
        stroke(cr, kInk, 1.6);
        break;
    default:  // wide awake and sparkling
        openEye(cr, shape, iris, 1.2, true);
        break;
    }
}

// Mouths are centred at x 31.5, y 7 of each 15-pixel row: row 0 closed,
// 1 small, 2 open smile, 3 shouting or sulking.
const Color kLips[8] = {0xB8483E, 0xC24E4E, 0xA84038, 0xCC5A50, 0xB04A48, 0xC0504A, 0x9E3E36, 0xD06258};

// An open mouth: the closed shape `lips` traces filled with `inside`, what
// `within` draws (teeth, a tongue) clipped to it, then the shape inked.
template <class Lips, class Within>
void openMouth(cairo_t* cr, Color inside, const Lips& lips, const Within& within) {
    lips();
    cairo_close_path(cr);
    setColor(cr, inside);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    within();
    cairo_restore(cr);
    lips();
    cairo_close_path(cr);
    stroke(cr, kInk, 1.3);
}

void drawMouth(cairo_t* cr, int shape, int variant, int pose) {
    const double x = 31.5;
    const double y = 7;
    double w = 4 + shape % 4 + (variant % 3);  // half width
    Color inside = 0x8A2E2E;
    Color line = shade(kLips[variant], -0.45);
    switch (pose) {
    case 0:
        if (shape == 4) {  // cat mouth
            cairo_move_to(cr, x - 4.5, y - 0.5);
            cairo_curve_to(cr, x - 3.5, y + 2.5, x - 0.5, y + 2, x, y);
            cairo_curve_to(cr, x + 0.5, y + 2, x + 3.5, y + 2.5, x + 4.5, y - 0.5);
        } else if (shape == 6) {  // small pout
            ellipse(cr, x, y, 2, 1.4);
            setColor(cr, kLips[variant]);
            cairo_fill_preserve(cr);
        } else {  // a line, a little smile for most
            double curve = shape % 2 == 0 ? 2.2 : 0.6;
            cairo_move_to(cr, x - w, y - 0.5);
            cairo_curve_to(cr, x - w / 2, y + curve, x + w / 2, y + curve, x + w, y - 0.5);
        }
        stroke(cr, line, 1.4);
        break;
    case 1:
        ellipse(cr, x, y, 2.2 + 0.3 * (shape % 3), 2.0);
        fillInk(cr, inside, 1.2);
        break;
    case 2: {  // open smile: flat top, round bottom, teeth and tongue
        double h = 4.5 + (shape % 2);
        openMouth(
            cr, inside,
            [&] {
                cairo_move_to(cr, x - w - 1, y - 2.5);
                cairo_curve_to(cr, x - w, y + h, x + w, y + h, x + w + 1, y - 2.5);
            },
            [&] {
                cairo_rectangle(cr, x - w - 2, y - 3, 2 * w + 4, 2.2);
                setColor(cr, kWhite);
                cairo_fill(cr);
                ellipse(cr, x, y + h, w * 0.6, 2.8);
                setColor(cr, 0xEE7A7A);
                cairo_fill(cr);
            });
        break;
    }
    default: {  // shouting or sulking: round top, flat bottom, teeth at the top
        double hw = w + 0.5;
        openMouth(
            cr, inside,
            [&] {
                cairo_move_to(cr, x - hw, y + 4);
                cairo_curve_to(cr, x - hw, y - 4.5, x + hw, y - 4.5, x + hw, y + 4);
            },
            [&] {
                cairo_rectangle(cr, x - hw, y - 4, 2 * hw, 2.6);
                setColor(cr, kWhite);
                cairo_fill(cr);
            });
        break;
    }
    }
}

// Glasses (type 0: none): eight frames in eight colours, lenses centred on
// the eyes at x 22 and 40 of the 63x15 cell, left clear so the eyes show.
const Color kFrames[8] = {0x3A2A26, 0x8A5030, 0xC83A3A, 0x3A62B0, 0xD0A030, 0xE07090, 0x3A8A4A, 0x9A9AA8};

void lens(cairo_t* cr, int shape, double cx) {
    const double cy = 7;
    switch (shape) {
    case 0: ellipse(cr, cx, cy, 6, 6); break;
    case 1: ellipse(cr, cx, cy, 7.5, 5.2); break;
    case 2: roundRect(cr, cx - 7.5, cy - 5, 15, 10, 1.5); break;
    case 3: roundRect(cr, cx - 8, cy - 4, 16, 8, 3); break;
    case 5:  // cat-eye frames rise at the outer corner
        cairo_move_to(cr, cx - 7, cy - 3);
        cairo_curve_to(cr, cx - 3, cy - 6, cx + 3, cy - 6, cx + 7.5, cy - 5.5);
        cairo_curve_to(cr, cx + 7, cy + 3, cx + 3, cy + 5, cx - 1, cy + 5);
        cairo_curve_to(cr, cx - 5, cy + 5, cx - 7.5, cy + 2, cx - 7, cy - 3);
        cairo_close_path(cr);
        break;
    case 7:  // hearts
        cairo_move_to(cr, cx, cy + 6);
        cairo_curve_to(cr, cx - 10, cy, cx - 6, cy - 8, cx, cy - 3);
        cairo_curve_to(cr, cx + 6, cy - 8, cx + 10, cy, cx, cy + 6);
        cairo_close_path(cr);
        break;
    default: ellipse(cr, cx, cy, 7, 5.5); break;
    }
}

void drawGlassesType(cairo_t* cr, int n) {
    if (n == 0) return;
    int shape = (n - 1) % 8;
    Color frame = kFrames[((n - 1) / 8) % 8];
    const double left = 22;
    const double right = 40;
    // Temples out to the ears and the bridge.
    cairo_move_to(cr, 5, 5);
    cairo_line_to(cr, left - 7, 6);
    cairo_move_to(cr, right + 7, 6);
    cairo_line_to(cr, 57, 5);
    cairo_move_to(cr, left + 5, 5.5);
    cairo_curve_to(cr, 29, 3.5, 33, 3.5, right - 5, 5.5);
    stroke(cr, frame, 1.4);
    for (double cx : {left, right}) {
        if (shape == 6) {  // sunglasses: dark tinted lenses
            lens(cr, 1, cx);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, 13);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.3, 0.32);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.08, 0.1);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            stroke(cr, frame, 1.6);
            cairo_move_to(cr, cx - 4, 5);
            cairo_line_to(cr, cx - 2, 3);
            stroke(cr, 0xD8D8E0, 1.0);
            continue;
        }
        if (shape == 4) {  // half rims: only the top bar
            cairo_move_to(cr, cx - 7.5, 6);
            cairo_curve_to(cr, cx - 5, 1.5, cx + 5, 1.5, cx + 7.5, 6);
            stroke(cr, frame, 2.2);
            continue;
        }
        lens(cr, shape, cx);
        stroke(cr, frame, 1.5);
        if (shape == 7) continue;
        // A glint well inside the rim, so the lens stays one clear opening.
        cairo_move_to(cr, cx + 1.5, 4.5);
        cairo_line_to(cr, cx + 3, 6);
        stroke(cr, 0xF4F8FF, 0.9);
    }
}

}  // namespace

platform::Surface drawBrows() {
    return drawGrid(64, 62, 64, [](cairo_t* cr, int n) {
        for (int row = 0; row < 4; ++row) {
            cairo_save(cr);
            cairo_translate(cr, 0, 16 * row);
            drawMirroredPair(cr, [&](cairo_t* c) { drawBrow(c, n % 8, shade(kHairColors[n / 8], -0.35), kBrowPoses[row]); });
            cairo_restore(cr);
        }
    });
}

platform::Surface drawEyes() {
    return drawGrid(64, 62, 64, [](cairo_t* cr, int n) {
        for (int row = 0; row < 4; ++row) {
            cairo_save(cr);
            cairo_translate(cr, 0, 16 * row);
            drawMirroredPair(cr, [&](cairo_t* c) { drawEye(c, n % 8, kIris[n / 8], row); });
            cairo_restore(cr);
        }
    });
}

platform::Surface drawMouths() {
    return drawGrid(64, 64, 64, [](cairo_t* cr, int n) {
        for (int row = 0; row < 4; ++row) {
            drawInCell(cr, 0, 16 * row, 64, 15, [&] { drawMouth(cr, n % 8, n / 8, row); });
        }
    });
}

platform::Surface drawGlasses() { return drawGrid(16, 63, 15, drawGlassesType); }

}  // namespace pelto::art
