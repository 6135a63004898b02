#include "ArtKit.h"
#include "SceneArt.h"

#include "platform/RegionData.h"

#include <cmath>
#include <optional>

namespace pelto::art {

namespace {

constexpr Color kBoardGreen = 0x29590E;
constexpr Color kWood = 0x9A6236;
constexpr Color kWall = 0x4A3628;
constexpr Color kPanel = 0x1E2A1A;
constexpr Color kChalk = 0xF4F0E0;

// A raised wooden frame around `inner`, `width` pixels wide.
void woodFrame(cairo_t* cr, double x, double y, double w, double h, double width) {
    cairo_rectangle(cr, x - width, y - width, w + 2 * width, h + 2 * width);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillShaded(cr, kWood, y - width, y + h + width, 1.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Classroom background, 800x600: the board behind the desks, the bar for the
// menu and the day status, the three lower panels.
platform::Surface classroom() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillShaded(cr, kWall, 0, 600, 0);
    // The board: flat board green (the desks' leg area is repainted from it).
    woodFrame(cr, 8, 8, 784, 344, 6);
    cairo_rectangle(cr, 8, 8, 784, 344);
    setColor(cr, kBoardGreen);
    cairo_fill(cr);
    // The bar: the menu's half stays dark, the day status' half carries its
    // fixed words around the counters drawn at run time.
    roundRect(cr, 8, 360, 424, 48, 4);
    fillInk(cr, kPanel, 1.2);
    roundRect(cr, 440, 360, 352, 48, 4);
    fillShaded(cr, 0x3A5A2A, 360, 408, 1.2);
    text(cr, "試験まで", 450, 392, 22, kChalk);
    text(cr, "日", 146 + 440, 392, 22, kChalk);
    text(cr, "残り", 440 + 210, 360 + 19, 17, kChalk);
    text(cr, "時間", 440 + 265, 360 + 19, 17, kChalk);
    text(cr, "分", 440 + 335, 360 + 19, 16, kChalk);
    text(cr, "本日残り", 440 + 216, 360 + 43, 17, kChalk);
    text(cr, "分", 440 + 336, 360 + 43, 16, kChalk);
    // The lower panels.
    for (auto [x, w] : {std::pair{8, 248}, std::pair{264, 400}, std::pair{672, 120}}) {
        woodFrame(cr, x, 416, w, 176, 4);
        cairo_rectangle(cr, x, 416, w, 176);
        fillShaded(cr, kPanel, 416, 592, 0);
    }
    return canvas.over(kWall);
}

// A school desk seen from the front in a 120x152 cell: the top at y 96..108,
// legs at both ends, the space beneath left clear (the raised leg of a
// fidgeting pupil is drawn there).
void desk(cairo_t* cr) {
    for (double x : {10.0, 104.0}) {
        cairo_rectangle(cr, x, 104, 6, 48);
        fillShaded(cr, 0x8A8F96, 104, 152, 1.0);
    }
    roundRect(cr, 3, 96, 114, 12, 2);
    fillShaded(cr, 0xD8A060, 96, 108, 1.3);
}

// Shoulders and arms of a pupil in a school uniform, under the face.
void pupilBody(cairo_t* cr, bool seated) {
    const double cx = 56;
    double top = seated ? 80 : 78;
    double bottom = seated ? 100 : 152;
    cairo_move_to(cr, cx - 30, bottom);
    cairo_curve_to(cr, cx - 31, top + 8, cx - 22, top, cx - 10, top);
    cairo_line_to(cr, cx + 10, top);
    cairo_curve_to(cr, cx + 22, top, cx + 31, top + 8, cx + 30, bottom);
    cairo_close_path(cr);
    fillShaded(cr, 0x2E4A7A, top, bottom, 1.4);
    // Collar and a red neckerchief.
    cairo_move_to(cr, cx - 10, top);
    cairo_line_to(cr, cx, top + 10);
    cairo_line_to(cr, cx + 10, top);
    fillInk(cr, kWhite, 1.1);
    cairo_move_to(cr, cx - 4, top + 6);
    cairo_line_to(cr, cx + 4, top + 6);
    cairo_line_to(cr, cx, top + 14);
    cairo_close_path(cr);
    fillInk(cr, 0xD8403A, 1.0);
    if (seated) {
        // Hands resting on the desk and the legs beneath it.
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * 18, 97, 6, 4);
            fillInk(cr, 0xF6CDA8, 1.1);
        }
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, cx + side * 10 - 6, 114, 12, 38);
            fillShaded(cr, 0x32466E, 114, 152, 1.2);
        }
    } else {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 28, top + 12);
            cairo_line_to(cr, cx + side * 32, 140);
            stroke(cr, kInk, 1.2);
        }
    }
}

// The principal seated at his desk: a dark suit, his head's place (x 25..89,
// y 3..67 of the cell, where the panel draws it) left free.
void principalAtDesk(cairo_t* cr) {
    const double cx = 57;
    cairo_move_to(cr, cx - 40, 140);
    cairo_curve_to(cr, cx - 42, 80, cx - 30, 64, cx - 12, 62);
    cairo_line_to(cr, cx + 12, 62);
    cairo_curve_to(cr, cx + 30, 64, cx + 42, 80, cx + 40, 140);
    cairo_close_path(cr);
    fillShaded(cr, 0x4A3A5A, 62, 140, 1.4);
    cairo_move_to(cr, cx - 9, 62);
    cairo_line_to(cr, cx, 84);
    cairo_line_to(cr, cx + 9, 62);
    fillInk(cr, kWhite, 1.1);
    cairo_move_to(cr, cx - 3, 66);
    cairo_line_to(cr, cx + 3, 66);
    cairo_line_to(cr, cx + 4, 84);
    cairo_line_to(cr, cx, 90);
    cairo_line_to(cr, cx - 4, 84);
    cairo_close_path(cr);
    fillInk(cr, 0xC83A3A, 1.0);
    // A big teacher's desk with a name plate.
    roundRect(cr, 2, 100, 116, 52, 3);
    fillShaded(cr, 0xA86A3A, 100, 152, 1.4);
    roundRect(cr, 40, 108, 40, 14, 2);
    fillInk(cr, 0xF2D890, 1.0);
    text(cr, "塾長", 60, 115, 11, kInk, true, true);
}

platform::Surface kochoCells() {
    Canvas canvas(480, 152);
    cairo_t* cr = canvas.cr();
    for (int cell = 0; cell < 4; ++cell) {
        cairo_save(cr);
        cairo_translate(cr, 120 * cell, 0);
        cairo_rectangle(cr, 0, 0, 120, 152);
        cairo_clip(cr);
        switch (cell) {
        case 0: desk(cr); break;
        case 1: principalAtDesk(cr); break;
        case 2:
            pupilBody(cr, true);
            desk(cr);
            for (int side : {-1, 1}) {  // hands come over the desk's top
                ellipse(cr, 56 + side * 18, 98, 6, 4);
                fillInk(cr, 0xF6CDA8, 1.1);
            }
            break;
        default: pupilBody(cr, false); break;
        }
        cairo_restore(cr);
    }
    return canvas.keyed();
}

// The principal's face parts: six heads by mood (very angry, angry, normal,
// pleased, happy, delighted: cells 1, 2, 0, 3, 4, 5), six brow and six eye
// strips, three mouth strips for speaking.
platform::Surface principalFace() {
    Canvas canvas(384, 128);
    cairo_t* cr = canvas.cr();
    const Color heads[6] = {0xF4C8A0, 0xE88070, 0xF0A080, 0xF6CCA4, 0xF8D0A8, 0xFAD4AC};
    for (int k = 0; k < 6; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 64 * k, 0);
        cairo_rectangle(cr, 0, 0, 64, 64);
        cairo_clip(cr);
        for (int side : {-1, 1}) {  // ears
            ellipse(cr, 32 + side * 25, 32, 5, 7);
            fillInk(cr, heads[k], 1.2);
        }
        ellipse(cr, 32, 32, 25, 29);
        fillShaded(cr, heads[k], 3, 61, 1.5);
        // Shiny bald crown with grey tufts at the sides and a moustache.
        ellipse(cr, 25, 12, 7, 3.5);
        setColor(cr, shade(heads[k], 0.6));
        cairo_fill(cr);
        for (int side : {-1, 1}) {
            ellipse(cr, 32 + side * 23, 20, 4.5, 8);
            fillInk(cr, 0xD8D4CC, 1.0);
        }
        cairo_move_to(cr, 32, 35);
        cairo_curve_to(cr, 24, 31, 17, 37, 20, 39);
        cairo_curve_to(cr, 25, 37, 29, 37, 32, 38);
        cairo_curve_to(cr, 35, 37, 39, 37, 44, 39);
        cairo_curve_to(cr, 47, 37, 40, 31, 32, 35);
        fillInk(cr, 0xE4E0D8, 1.0);
        if (k == 1 || k == 2) {  // anger veins
            cairo_move_to(cr, 46, 8);
            cairo_line_to(cr, 50, 12);
            cairo_move_to(cr, 50, 8);
            cairo_line_to(cr, 46, 12);
            stroke(cr, 0xC02020, 1.6);
        }
        if (k >= 3) {  // rosy cheeks when pleased
            for (int side : {-1, 1}) {
                ellipse(cr, 32 + side * 14, 32, 4, 2.2);
                setColor(cr, 0xF08A80);
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
    }
    // Brows (row y 64): neutral, stern, furious, drooping, worried, raised.
    const double browTilt[6] = {0, 2, 4, -2, -3, -1};
    const double browLift[6] = {0, 1, 2, 0, -1, -3};
    for (int k = 0; k < 6; ++k) {
        for (int side : {-1, 1}) {
            double inner = 32 + side * 4;
            double outer = 32 + side * 16;
            double y = 64 + 8 + browLift[k];
            cairo_move_to(cr, 64 * k + outer, y - browTilt[k]);
            cairo_line_to(cr, 64 * k + inner, y + browTilt[k]);
            stroke(cr, 0xB8B4AC, 3);
        }
    }
    // Eyes (row y 80): open, shut tight, wide, squinting, tearful, glaring.
    for (int k = 0; k < 6; ++k) {
        for (int side : {-1, 1}) {
            double x = 64 * k + 32 + side * 10;
            double y = 80 + 8;
            switch (k) {
            case 0:
            case 4:
                ellipse(cr, x, y, 2.2, 3);
                setColor(cr, kInk);
                cairo_fill(cr);
                if (k == 4) {
                    ellipse(cr, x + side * 3, y + 4, 1.4, 2);
                    fillInk(cr, 0x9AD0F0, 0.8);
                }
                break;
            case 1:
                cairo_move_to(cr, x - 4, y - 2);
                cairo_line_to(cr, x + 4 * side, y);
                cairo_line_to(cr, x - 4, y + 2);
                stroke(cr, kInk, 1.6);
                break;
            case 2:
                ellipse(cr, x, y, 4, 4);
                fillInk(cr, kWhite, 1.2);
                ellipse(cr, x, y, 1.5, 1.5);
                setColor(cr, kInk);
                cairo_fill(cr);
                break;
            case 3:
                cairo_move_to(cr, x - 4, y + 1);
                cairo_curve_to(cr, x - 2, y - 2, x + 2, y - 2, x + 4, y + 1);
                stroke(cr, kInk, 1.6);
                break;
            default:
                cairo_move_to(cr, x - 4, y - 1 - side);
                cairo_line_to(cr, x + 4, y - 1 + side);
                stroke(cr, kInk, 2);
                ellipse(cr, x, y + 1.5, 1.6, 1.3);
                setColor(cr, kInk);
                cairo_fill(cr);
                break;
            }
        }
    }
    // Mouths (row y 96): closed, half open, open.
    for (int k = 0; k < 3; ++k) {
        double x = 64 * k + 32;
        double y = 96 + 8;
        if (k == 0) {
            cairo_move_to(cr, x - 5, y);
            cairo_line_to(cr, x + 5, y);
            stroke(cr, kInk, 1.5);
        } else {
            ellipse(cr, x, y, 4 + k, 1.5 + 2 * k);
            fillInk(cr, 0x8A2E2E, 1.3);
        }
    }
    return canvas.keyed();
}

// Student panels: normal dark green, highlighted brown with a light green
// frame.
platform::Surface playPanels() {
    Canvas canvas(240, 112);
    cairo_t* cr = canvas.cr();
    roundRect(cr, 1, 1, 118, 110, 6);
    fillShaded(cr, 0x24481C, 0, 112, 1.4);
    roundRect(cr, 121, 1, 118, 110, 6);
    fillShaded(cr, 0x6A4226, 0, 112, 0);
    roundRect(cr, 122, 2, 116, 108, 6);
    stroke(cr, 0x9CE07A, 2.5);
    return canvas.over(0x101810);
}

// The balloon: a light grey body within the balloon outline's rows 0..61 and
// its tail at x 82..94 pointing down.
platform::Surface balloon() {
    Canvas canvas(120, 72);
    cairo_t* cr = canvas.cr();
    roundRect(cr, 3, 1.5, 114, 57.5, 16);
    cairo_move_to(cr, 84, 55);
    cairo_line_to(cr, 84, 71);
    cairo_line_to(cr, 93, 55);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 60);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.97, 0.97, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.84, 0.84, 0.82);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    stroke(cr, 0x5A5650, 1.4);
    // The balloon window shows only its outline's pixels; what the soft edge
    // put outside would never be seen, so the picture leaves it black.
    platform::Surface picture = canvas.keyed();
    std::optional<platform::Region> outline = platform::regionFromData(platform::regionResource("FUKI"));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (outline && !outline->contains(x, y)) picture.setPixel(x, y, platform::kBlack);
    return picture;
}

// A raised leg in blue trousers with a white sock and an indoor shoe.
platform::Surface raisedLeg() {
    Canvas canvas(29, 46);
    cairo_t* cr = canvas.cr();
    cairo_move_to(cr, 4, 1);
    cairo_line_to(cr, 22, 1);
    cairo_line_to(cr, 20, 34);
    cairo_line_to(cr, 7, 34);
    cairo_close_path(cr);
    fillShaded(cr, 0x32508A, 0, 34, 1.2);
    cairo_rectangle(cr, 7, 33, 13, 5);
    fillInk(cr, kWhite, 1.0);
    roundRect(cr, 5, 37, 22, 8, 3);
    fillShaded(cr, 0xE8E4DA, 37, 45, 1.2);
    return canvas.keyed();
}

// The pass stamp pressed on a card of the final screen: a red 合格 seal with
// a double rim, slightly worn, on black.
platform::Surface passStamp() {
    Canvas canvas(96, 96);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, 48, 48);
    cairo_rotate(cr, -0.2);
    ellipse(cr, 0, 0, 45, 45);
    setColor(cr, 0xFFF4EA);
    cairo_fill(cr);
    ellipse(cr, 0, 0, 44, 44);
    stroke(cr, 0xD02A22, 4);
    ellipse(cr, 0, 0, 37, 37);
    stroke(cr, 0xD02A22, 1.6);
    text(cr, "合格", 0, -1, 30, 0xD02A22, true, true);
    cairo_restore(cr);
    return canvas.keyed();
}

}  // namespace

std::vector<NamedPicture> drawClassroomPictures() {
    return {
        {"Classroom", classroom()},   {"PicKocho", kochoCells()}, {"PicJyuFace", principalFace()},
        {"PicPlay", playPanels()},    {"PicFuki", balloon()},     {"PicBinbo", raisedLeg()},
        {"PicStamp", passStamp()},
    };
}

}  // namespace pelto::art
