#include "ArtKit.h"
#include "FaceArt.h"

#include <cmath>

namespace pelto::art {

namespace {

// Extra items (type 0: none). Sixteen designs in four colour sets. The hair
// is drawn over them, so each sits where most styles leave it visible.
const Color kItemColors[4] = {0xE8506A, 0x4A86D8, 0xF2C230, 0x5DB05A};

void drawExtra(cairo_t* cr, int n) {
    if (n == 0) return;
    int design = (n - 1) % 16;
    Color c = kItemColors[((n - 1) / 16) % 4];
    const double cx = 31.5;
    switch (design) {
    case 0:  // freckles
        for (int side : {-1, 1})
            for (int k = 0; k < 4; ++k) ellipse(cr, cx + side * (12 + 2.6 * k), 38 + (k % 2) * 1.6, 0.8, 0.8);
        setColor(cr, 0xB0683E);
        cairo_fill(cr);
        break;
    case 1:  // a plaster on the cheek
        cairo_save(cr);
        cairo_translate(cr, cx + 14, 40);
        cairo_rotate(cr, -0.5);
        roundRect(cr, -6, -2.5, 12, 5, 2.2);
        fillInk(cr, 0xF5D6A8, 1.0);
        cairo_rectangle(cr, -2, -2, 4, 4);
        setColor(cr, 0xE8B98A);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    case 2:  // a bow at the top right
        cairo_move_to(cr, 52, 8);
        cairo_line_to(cr, 44, 1);
        cairo_line_to(cr, 44, 14);
        cairo_close_path(cr);
        cairo_move_to(cr, 52, 8);
        cairo_line_to(cr, 61, 1);
        cairo_line_to(cr, 61, 15);
        cairo_close_path(cr);
        fillShaded(cr, c, 1, 15, 1.2);
        ellipse(cr, 52, 8, 2.5, 2.5);
        fillInk(cr, shade(c, -0.2), 1.0);
        break;
    case 3:  // a pencil behind the ear
        cairo_save(cr);
        cairo_translate(cr, 57, 30);
        cairo_rotate(cr, 1.25);
        cairo_rectangle(cr, -13, -2, 22, 4);
        fillInk(cr, c, 1.0);
        cairo_move_to(cr, 9, -2);
        cairo_line_to(cr, 14, 0);
        cairo_line_to(cr, 9, 2);
        cairo_close_path(cr);
        fillInk(cr, 0xF3D9A8, 1.0);
        cairo_restore(cr);
        break;
    case 4:  // a flower over the left ear
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            ellipse(cr, 7 + 3.6 * std::cos(a), 14 + 3.6 * std::sin(a), 2.6, 2.6);
            fillInk(cr, c, 1.0);
        }
        ellipse(cr, 7, 14, 2, 2);
        fillInk(cr, 0xFFE070, 1.0);
        break;
    case 5:  // a star clip at the top left
        sparkle(cr, 9, 7, 6);
        fillInk(cr, 0xFFD84A, 1.0);
        break;
    case 6:  // a beauty mark
        ellipse(cr, cx + 9, 49, 0.9, 0.9);
        setColor(cr, 0x5A3426);
        cairo_fill(cr);
        break;
    case 7:  // a plaster across the nose
        roundRect(cr, cx - 6, 33, 12, 4, 1.8);
        fillInk(cr, 0xF5D6A8, 1.0);
        break;
    case 8:  // a drop of sweat
        cairo_move_to(cr, 55, 16);
        cairo_curve_to(cr, 58, 21, 59, 24, 55, 25);
        cairo_curve_to(cr, 51, 24, 52, 21, 55, 16);
        fillInk(cr, 0xA8DDF5, 1.0);
        break;
    case 9:  // earrings
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * 24, 41, 1.8, 1.8);
            fillInk(cr, c, 0.9);
        }
        break;
    case 10:  // heart stickers on the cheeks
        for (int side : {-1, 1}) {
            double x = cx + side * 15;
            cairo_move_to(cr, x, 42);
            cairo_curve_to(cr, x - 5, 38, x - 2, 35, x, 37.5);
            cairo_curve_to(cr, x + 2, 35, x + 5, 38, x, 42);
            fillInk(cr, c, 0.8);
        }
        break;
    case 11:  // whisker marks
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, cx + side * 11, 38 + 2 * k);
                cairo_line_to(cr, cx + side * 18, 37 + 3 * k);
            }
        stroke(cr, 0x8A5A4A, 0.9);
        break;
    case 12:  // a leaf on the crown
        cairo_move_to(cr, 33, 3);
        cairo_curve_to(cr, 36, -2, 44, -1, 45, 2);
        cairo_curve_to(cr, 41, 6, 36, 6, 33, 3);
        fillInk(cr, 0x6CBF4A, 1.0);
        break;
    case 13:  // cat ears
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 10, 4);
            cairo_line_to(cr, cx + side * 22, -1);
            cairo_line_to(cr, cx + side * 22, 11);
            cairo_close_path(cr);
            fillInk(cr, c, 1.1);
        }
        break;
    case 14:  // a cherry hairpin at the right temple
        cairo_move_to(cr, 55, 14);
        cairo_curve_to(cr, 56, 18, 58, 20, 59, 23);
        cairo_move_to(cr, 55, 14);
        cairo_curve_to(cr, 54, 18, 52, 21, 52, 24);
        stroke(cr, 0x4E8A3A, 1.0);
        ellipse(cr, 59, 24, 2.3, 2.3);
        ellipse(cr, 52, 25, 2.3, 2.3);
        fillInk(cr, 0xE03A3A, 0.9);
        break;
    default:  // ear muffs
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * 25, 33, 5, 6);
            fillShaded(cr, c, 27, 39, 1.1);
        }
        break;
    }
}

}  // namespace

platform::Surface drawExtras() { return drawGrid(64, 64, 64, drawExtra); }

}  // namespace pelto::art
