#include "ArtKit.h"
#include "SceneArt.h"

#include <cmath>

namespace pelto::art {

namespace {

constexpr Color kWhiteHair = 0xE2DED6;
constexpr Color kAngerRed = 0xC82020;
constexpr Color kTear = 0x9AD4F4;

// The "about to burst" mark of a cartoon temper: four bent strokes around a
// point.
void angerMark(cairo_t* cr, double cx, double cy, double r) {
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            cairo_move_to(cr, cx + sx * r * 0.3, cy + sy * r);
            cairo_curve_to(cr, cx + sx * r * 0.35, cy + sy * r * 0.35, cx + sx * r * 0.35, cy + sy * r * 0.35,
                           cx + sx * r, cy + sy * r * 0.3);
        }
    }
    stroke(cr, kAngerRed, 1.8);
}

// One head by mood in its 64x64 cell, centred at x 32. The eyes come at
// y 28, the brows just above, the mouth at y 46 under the moustache.
void head(cairo_t* cr, int mood) {
    // Cells by mood: normal, very angry, angry, pleased, happy, delighted.
    const Color skins[6] = {0xF4C8A0, 0xE87060, 0xF09C80, 0xF6CCA4, 0xF8D0A8, 0xFAD6B0};
    const double blush[6] = {0, 0, 0, 0.35, 0.6, 0.85};
    const Color skin = skins[mood];
    for (int side : {-1, 1}) {  // ears
        ellipse(cr, 32 + side * 25, 33, 5, 7);
        fillInk(cr, skin, 1.2);
    }
    ellipse(cr, 32, 32, 24.5, 29);
    fillShaded(cr, skin, 3, 61, 1.5);
    // A shiny bald crown, bushy white tufts over the ears.
    ellipse(cr, 24, 11, 7.5, 3.5);
    setColor(cr, shade(skin, mood == 5 ? 0.75 : 0.6));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        ellipse(cr, 32 + side * 23, 21, 5.5, 9.5);
        fillInk(cr, kWhiteHair, 1.0);
        cairo_move_to(cr, 32 + side * 21, 15);
        cairo_curve_to(cr, 32 + side * 24, 19, 32 + side * 24, 23, 32 + side * 22, 27);
        stroke(cr, 0xB8B2A8, 1.0);
    }
    if (blush[mood] > 0) {
        for (int side : {-1, 1}) {
            ellipse(cr, 32 + side * 16, 34.5, 4.5, 2.6);
            setColor(cr, 0xF07A70, blush[mood]);
            cairo_fill(cr);
        }
    }
    // A round nose and a big white moustache under it.
    ellipse(cr, 32, 33, 3.8, 3.2);
    fillInk(cr, shade(skin, -0.08), 1.0);
    cairo_move_to(cr, 32, 37);
    cairo_curve_to(cr, 26, 34, 19, 36, 18, 41);
    cairo_curve_to(cr, 23, 40, 28, 41, 32, 40);
    cairo_curve_to(cr, 36, 41, 41, 40, 46, 41);
    cairo_curve_to(cr, 45, 36, 38, 34, 32, 37);
    fillInk(cr, kWhiteHair, 1.0);
    if (mood == 1) {
        angerMark(cr, 48, 11, 4.5);
        angerMark(cr, 17, 16, 3.5);
    } else if (mood == 2) {
        angerMark(cr, 47, 11, 4);
    } else if (mood >= 4) {
        sparkle(cr, 58, 6, mood == 5 ? 5 : 4);
        if (mood == 5) sparkle(cr, 6, 9, 4);
        fillInk(cr, 0xFFE27A, 0.8);
    }
}

// The brows over the eyes in a 64x16 strip (the strip's y 8 is the head's
// y 23): a bushy white brow per side from its inner end (x 32 ± 5) to its
// outer end (x 32 ± 18). Heights are the strip's y of both ends; `arch`
// lifts the middle.
struct BrowPose {
    double inner, outer, arch;
};

void brow(cairo_t* cr, double x0, int side, const BrowPose& p) {
    const double xi = x0 + 32 + side * 5;
    const double xo = x0 + 32 + side * 18;
    const double xm = (xi + xo) / 2;
    const double ym = (p.inner + p.outer) / 2 - p.arch;
    cairo_move_to(cr, xo, p.outer);
    cairo_curve_to(cr, xm, ym - 1.5, xm, ym - 1.5, xi, p.inner - 2);
    cairo_line_to(cr, xi, p.inner + 2);
    cairo_curve_to(cr, xm, ym + 2, xm, ym + 2, xo, p.outer + 1);
    cairo_close_path(cr);
    fillInk(cr, kWhiteHair, 1.0);
}

void brows(cairo_t* cr) {
    // Left and right side of each cell: neutral, raised and earnest,
    // furious (drawn down together), drooping (sad, troubled), one up and
    // one down (doubting, menacing), high (astonished).
    const BrowPose poses[6][2] = {
        {{8, 8, 1.5}, {8, 8, 1.5}},   {{5, 6, 3}, {5, 6, 3}},         {{12, 3, -0.5}, {12, 3, -0.5}},
        {{3, 10, 0.5}, {3, 10, 0.5}}, {{3, 5, 3}, {11, 8, 0}},        {{3, 4, 2.5}, {3, 4, 2.5}},
    };
    for (int k = 0; k < 6; ++k) {
        brow(cr, 64 * k, -1, poses[k][0]);
        brow(cr, 64 * k, 1, poses[k][1]);
    }
}

// One eye of the principal at (x, y), by the strip's cell: open, closed,
// wide, hollow (given up), moved (shining, a tear), glaring.
void eye(cairo_t* cr, int k, double x, double y, int side) {
    switch (k) {
    case 0:
        ellipse(cr, x, y, 2.6, 3.4);
        setColor(cr, kInk);
        cairo_fill(cr);
        ellipse(cr, x - 0.8, y - 1.3, 0.9, 0.9);
        setColor(cr, kWhite);
        cairo_fill(cr);
        break;
    case 1:
        cairo_move_to(cr, x - 5, y - 1);
        cairo_curve_to(cr, x - 2, y + 2.5, x + 2, y + 2.5, x + 5, y - 1);
        stroke(cr, kInk, 2.0);
        break;
    case 2:
        ellipse(cr, x, y, 4.2, 4.2);
        fillInk(cr, kWhite, 1.2);
        ellipse(cr, x, y, 1.7, 1.7);
        setColor(cr, kInk);
        cairo_fill(cr);
        break;
    case 3:
        ellipse(cr, x, y - 0.5, 3.4, 4);
        fillInk(cr, kWhite, 1.2);
        ellipse(cr, x, y, 0.9, 0.9);
        setColor(cr, kInk);
        cairo_fill(cr);
        for (double dx : {-2.5, 0.0, 2.5}) {  // gloom under the eyes
            cairo_move_to(cr, x + dx, y + 5);
            cairo_line_to(cr, x + dx, y + 7.5);
        }
        stroke(cr, 0x5A6AB0, 1.0);
        break;
    case 4:
        ellipse(cr, x, y, 3.2, 4);
        setColor(cr, kInk);
        cairo_fill(cr);
        ellipse(cr, x - 1, y - 1.5, 1.2, 1.2);
        ellipse(cr, x + 1.2, y + 1.4, 0.7, 0.7);
        setColor(cr, kWhite);
        cairo_fill(cr);
        cairo_move_to(cr, x + side * 4, y + 1);  // a tear at the outer corner
        cairo_curve_to(cr, x + side * 6.5, y + 5, x + side * 5.5, y + 7, x + side * 4, y + 7);
        cairo_curve_to(cr, x + side * 2.5, y + 7, x + side * 2.5, y + 5, x + side * 4, y + 1);
        fillInk(cr, kTear, 0.8);
        break;
    default: {
        // The upper lid slants down towards the nose over a half-hidden eye.
        const double xi = x - side * 4.5;
        const double xo = x + side * 4.5;
        cairo_move_to(cr, xo, y - 3);
        cairo_line_to(cr, xi, y);
        cairo_curve_to(cr, x, y + 3.5, x, y + 3.5, xo, y);
        cairo_close_path(cr);
        fillInk(cr, kWhite, 1.0);
        ellipse(cr, x, y + 0.8, 1.7, 1.7);
        setColor(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, xo + side * 0.5, y - 3.5);
        cairo_line_to(cr, xi - side * 0.5, y + 0.3);
        stroke(cr, kInk, 2.2);
        break;
    }
    }
}

// The three speaking mouths in 64x16 strips (the strip's y 9 is the head's
// y 46): closed, half open, open with teeth and tongue.
void mouth(cairo_t* cr, int k) {
    const double x = 64 * k + 32;
    const double y = 96 + 9;
    if (k == 0) {
        cairo_move_to(cr, x - 5, y - 0.5);
        cairo_curve_to(cr, x - 2, y + 1, x + 2, y + 1, x + 5, y - 0.5);
        stroke(cr, kInk, 1.6);
        return;
    }
    const double rx = k == 1 ? 3.8 : 5.2;
    const double ry = k == 1 ? 2.6 : 4.4;
    ellipse(cr, x, y, rx, ry);
    setColor(cr, 0x7A2626);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    ellipse(cr, x, y + ry * 0.8, rx * 0.7, ry * 0.5);
    setColor(cr, 0xE87880);
    cairo_fill(cr);
    if (k == 2) {
        cairo_rectangle(cr, x - rx, y - ry, 2 * rx, 1.8);
        setColor(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ellipse(cr, x, y, rx, ry);
    stroke(cr, kInk, 1.2);
}

}  // namespace

// The principal's face parts: six heads by mood (very angry, angry, normal,
// pleased, happy, delighted: cells 1, 2, 0, 3, 4, 5), six brow and six eye
// strips, three mouth strips for speaking.
platform::Surface principalFace() {
    Canvas canvas(384, 128);
    cairo_t* cr = canvas.cr();
    for (int k = 0; k < 6; ++k) drawInCell(cr, 64 * k, 0, 64, 64, [&] { head(cr, k); });
    cairo_save(cr);
    cairo_translate(cr, 0, 64);
    brows(cr);
    cairo_restore(cr);
    for (int k = 0; k < 6; ++k) {
        for (int side : {-1, 1}) eye(cr, k, 64 * k + 32 + side * 10, 80 + 8, side);
    }
    for (int k = 0; k < 3; ++k) mouth(cr, k);
    return canvas.keyed();
}

}  // namespace pelto::art
