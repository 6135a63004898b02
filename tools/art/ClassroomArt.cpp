#include "ArtKit.h"
#include "SceneArt.h"

#include "platform/pixels/RegionData.h"

#include <cmath>
#include <array>
#include <optional>

namespace pelto::art {

namespace {

constexpr Color kWall = 0x4A3628;
constexpr Color kPanel = 0x1E2A1A;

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

constexpr Color kSkin = 0xF6CDA8;
constexpr Color kUniform = 0x2E4A7A;
constexpr Color kTrousers = 0x32466E;
constexpr Color kDeskWood = 0xD8A060;

// A school desk seen from the front in a 120x152 cell: the top's surface at
// y 92..97, its front edge down to y 106, steel legs at both ends. Under the
// top, x 28..57 stays free for the pupil's left leg: the leg-shaking habit
// repaints that area and draws the raised leg there.
void desk(cairo_t* cr) {
    for (double x : {8.0, 106.0}) {
        cairo_rectangle(cr, x, 104, 6, 40);
        fillShaded(cr, 0x9AA0A8, 104, 144, 1.0);
        roundRect(cr, x - 1, 142, 8, 5, 1.5);
        fillInk(cr, 0x4A4A50, 1.0);
    }
    roundRect(cr, 3, 92, 114, 14, 2.5);
    fillShaded(cr, kDeskWood, 92, 106, 1.3);
    // The top's surface seen from a little above, and the grain of the edge.
    cairo_rectangle(cr, 4.5, 93.5, 111, 3.5);
    setColor(cr, shade(kDeskWood, 0.35));
    cairo_fill(cr);
    cairo_move_to(cr, 12, 101);
    cairo_curve_to(cr, 30, 99.5, 44, 102.5, 60, 101);
    cairo_move_to(cr, 70, 102.5);
    cairo_curve_to(cr, 84, 101, 96, 103.5, 108, 102);
    stroke(cr, shade(kDeskWood, -0.2), 0.8);
}

// The torso of a pupil in a navy blazer with a white collar and a red
// ribbon, from the neck at `top` (hidden under the chin) to `bottom`.
void uniform(cairo_t* cr, double top, double bottom) {
    const double cx = 56;
    cairo_move_to(cr, cx - 34, bottom);
    cairo_curve_to(cr, cx - 35, top + 10, cx - 26, top + 2, cx - 12, top);
    cairo_line_to(cr, cx + 12, top);
    cairo_curve_to(cr, cx + 26, top + 2, cx + 35, top + 10, cx + 34, bottom);
    cairo_close_path(cr);
    fillShaded(cr, kUniform, top, bottom, 1.4);
    cairo_move_to(cr, cx - 11, top);
    cairo_line_to(cr, cx, top + 14);
    cairo_line_to(cr, cx + 11, top);
    cairo_close_path(cr);
    fillInk(cr, kWhite, 1.1);
    for (int side : {-1, 1}) {  // the ribbon's two loops and its knot
        cairo_move_to(cr, cx, top + 11);
        cairo_line_to(cr, cx + side * 6, top + 8);
        cairo_line_to(cr, cx + side * 6, top + 15);
        cairo_close_path(cr);
        fillInk(cr, 0xD8403A, 1.0);
    }
    ellipse(cr, cx, top + 11.5, 1.8, 1.8);
    fillInk(cr, 0xB02A28, 0.8);
}

// A pupil seated at the desk: shoulders under the face, the arms folded on
// the desk's top, legs and indoor shoes beneath it (the left leg inside the
// leg-shaking area, the right one outside).
void seatedPupil(cairo_t* cr) {
    const double cx = 56;
    uniform(cr, 74, 100);
    for (int side : {-1, 1}) {
        const double x = cx + side * 14;
        cairo_rectangle(cr, x - 7, 104, 14, 34);
        fillShaded(cr, kTrousers, 104, 138, 1.2);
        roundRect(cr, x - 8.5, 135, 17, 8.5, 3.5);
        fillInk(cr, kWhite, 1.1);
        cairo_rectangle(cr, x - 8, 139, 16, 3.5);
        setColor(cr, 0x3A7AD8);
        cairo_fill(cr);
    }
    desk(cr);
    for (int side : {-1, 1}) {
        // A sleeve lying along the desk's top, its cuff and hand in the middle.
        roundRect(cr, side < 0 ? cx - 38 : cx + 6, 86, 32, 10, 5);
        fillShaded(cr, kUniform, 86, 96, 1.2);
        cairo_rectangle(cr, side < 0 ? cx - 10 : cx + 6, 86.5, 4, 9);
        fillInk(cr, kWhite, 0.9);
        ellipse(cr, cx + side * 3, 91, 5, 4);
        fillInk(cr, kSkin, 1.1);
    }
}

// The seat of an absent pupil: the desk with its chair pushed in beneath it.
// Nothing rises above the desk's top, where a present pupil's face would be.
void emptySeat(cairo_t* cr) {
    const double cx = 56;
    for (int side : {-1, 1}) {
        cairo_rectangle(cr, cx + side * 18 - 2, 110, 4, 34);
        fillShaded(cr, 0x9AA0A8, 110, 144, 1.0);
    }
    roundRect(cr, cx - 24, 106, 48, 6, 2);
    fillShaded(cr, 0xB07A48, 106, 112, 1.1);
    desk(cr);
}

// The standing pupil: the torso to the cell's foot with the arms along it.
void standingPupil(cairo_t* cr) {
    uniform(cr, 78, 152);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 56 + side * 28, 90);
        cairo_line_to(cr, 56 + side * 32, 140);
        stroke(cr, kInk, 1.2);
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
    cairo_move_to(cr, 6, 110);
    cairo_curve_to(cr, 30, 108, 60, 112, 114, 109);
    cairo_move_to(cr, 8, 126);
    cairo_curve_to(cr, 40, 128, 80, 124, 112, 127);
    stroke(cr, shade(0xA86A3A, -0.22), 0.9);
    roundRect(cr, 40, 108, 40, 14, 2);
    fillInk(cr, 0xF2D890, 1.0);
    text(cr, "塾長", 60, 115, 11, kInk, true, true);
    // His cup of tea on one side, the day's papers on the other.
    roundRect(cr, 6, 88, 12, 13, 3);
    fillShaded(cr, 0x5A8A6A, 88, 101, 1.1);
    ellipse(cr, 12, 89, 6, 1.6);
    fillInk(cr, 0x8AB86A, 0.9);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, 96 + k * 0.8, 92 - 3 * k, 18, 3);
        fillInk(cr, k == 1 ? 0xF4F0DC : kWhite, 0.9);
    }
}

platform::Surface kochoCells() {
    Canvas canvas(480, 152);
    cairo_t* cr = canvas.cr();
    const std::array<void (*)(cairo_t*), 4> cells = {emptySeat, principalAtDesk, seatedPupil, standingPupil};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        drawInCell(cr, 120.0 * static_cast<double>(i), 0, 120, 152, [&] { cells[i](cr); });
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

// The seated pupil's left leg with its heel lifted, drawn over the leg-shaking
// area (x 28..57 under the desk): the shoe comes up seven pixels from where
// it rests, with a pair of jiggle marks.
platform::Surface raisedLeg() {
    Canvas canvas(29, 46);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 7, -2, 14, 28);
    fillShaded(cr, kTrousers, 0, 26, 1.2);
    cairo_save(cr);
    cairo_translate(cr, 14, 27);
    cairo_rotate(cr, 0.18);
    roundRect(cr, -8.5, -4, 17, 8.5, 3.5);
    fillInk(cr, kWhite, 1.1);
    cairo_rectangle(cr, -8, 0, 16, 3.5);
    setColor(cr, 0x3A7AD8);
    cairo_fill(cr);
    cairo_restore(cr);
    for (int side : {-1, 1}) {
        const double x = 14 + side * 12;
        cairo_move_to(cr, x, 16);
        cairo_curve_to(cr, x + side * 2, 20, x + side * 2, 24, x, 28);
    }
    stroke(cr, kInk, 1.2);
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

void drawSeatedPupil(cairo_t* cr) { seatedPupil(cr); }

std::vector<NamedPicture> drawClassroomPictures() {
    return {
        {"Classroom", classroom()},   {"PicKocho", kochoCells()}, {"PicJyuFace", principalFace()},
        {"PicPlay", playPanels()},    {"PicFuki", balloon()},     {"PicBinbo", raisedLeg()},
        {"PicStamp", passStamp()},
    };
}

}  // namespace pelto::art
