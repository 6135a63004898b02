/*
 * Draws the game's button pictures with Cairo and hands them back as named surfaces. Nearly all go
 * through one strip builder, which paints a plate for each column and state and then calls a
 * callback to draw that cell's content. The callback gets the cell's corner in whole-strip
 * coordinates, so a strip with several columns recovers its column by dividing x by the cell
 * width. That divisor must stay equal to the width given to the builder. The student banner alone
 * bypasses the builder: it has no state rows and is colour-keyed instead of opaque.
 */
#include "ArtKit.h"
#include "SceneArt.h"

#include <functional>

namespace pelto::art {

namespace {

// The three button states stacked downwards: normal, hover (lit), pressed
// (darker and sunk by a pixel).
constexpr Color kStateFaces[3] = {0x7A5232, 0xB07A3E, 0x4E3420};
// Indexed by state like the faces; the chevrons of the push prompts take their colour from here
// too.
constexpr Color kStateRims[3] = {0xE8C890, 0xFFE880, 0x8A6A48};

using Content = std::function<void(cairo_t*, int state, double x, double y, double w, double h)>;

// A strip of `columns` buttons of w x h in three state rows, each a rounded
// wooden plate with `content` drawn on it.
platform::Surface buttonStrip(int columns, int w, int h, double radius, const Content& content) {
    Canvas canvas(columns * w, 3 * h);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, columns * w, 3 * h);
    setColor(cr, 0x201810);
    cairo_fill(cr);
    for (int state = 0; state < 3; ++state) {
        for (int c = 0; c < columns; ++c) {
            double x = c * w;
            double y = state * h;
            // Sinking moves the top left corner by a pixel and takes that pixel off the size, so
            // the right and bottom edges stay put: with w = 53 the plate spans 1..52 normally and
            // 2..52 pressed.
            double sink = state == 2 ? 1 : 0;
            roundRect(cr, x + 1 + sink, y + 1 + sink, w - 2 - sink, h - 2 - sink, radius);
            fillShaded(cr, kStateFaces[state], y, y + h, 1.0);
            // The rim lies one pixel inside the plate, so its radius is one smaller to keep the
            // corners parallel, but never below 1.
            roundRect(cr, x + 2 + sink, y + 2 + sink, w - 4 - sink, h - 4 - sink, radius > 1 ? radius - 1 : 1);
            stroke(cr, kStateRims[state], 1.0);
            cairo_save(cr);
            // The shift goes into the Cairo matrix, not into x and y, so callbacks can still
            // divide x exactly. Content is not clipped to its cell and must keep within it by
            // itself.
            cairo_translate(cr, sink, sink);
            content(cr, state, x, y, w, h);
            cairo_restore(cr);
        }
    }
    return canvas.over(0x201810);
}

Color wordColor(int state) { return state == 1 ? 0xFFFF60 : state == 2 ? 0xB0A090 : 0xFFFFFF; }

// The day menu's eight activity icons with their words under them.
void activityIcon(cairo_t* cr, int k, double x, double y) {
    // Half of the 53-pixel cell; the icon is centred 17 pixels down, which leaves the foot of the
    // cell to the caption.
    const double cx = x + 26.5;
    const double cy = y + 17;
    switch (k) {
    case 0:  // blackboard
        cairo_rectangle(cr, cx - 13, cy - 9, 26, 17);
        fillInk(cr, 0x29590E, 1.2);
        cairo_move_to(cr, cx - 9, cy - 4);
        cairo_line_to(cr, cx + 3, cy - 4);
        cairo_move_to(cr, cx - 9, cy + 1);
        cairo_line_to(cr, cx + 7, cy + 1);
        stroke(cr, 0xF4F0E0, 1.2);
        break;
    case 1:  // book
        cairo_move_to(cr, cx, cy - 6);
        cairo_curve_to(cr, cx - 6, cy - 10, cx - 12, cy - 9, cx - 14, cy - 8);
        cairo_line_to(cr, cx - 14, cy + 8);
        cairo_curve_to(cr, cx - 10, cy + 6, cx - 5, cy + 6, cx, cy + 9);
        cairo_curve_to(cr, cx + 5, cy + 6, cx + 10, cy + 6, cx + 14, cy + 8);
        cairo_line_to(cr, cx + 14, cy - 8);
        cairo_curve_to(cr, cx + 12, cy - 9, cx + 6, cy - 10, cx, cy - 6);
        cairo_close_path(cr);
        fillInk(cr, 0xFFF4DA, 1.2);
        cairo_move_to(cr, cx, cy - 6);
        cairo_line_to(cr, cx, cy + 9);
        stroke(cr, kInk, 1.0);
        break;
    case 2:  // speech
        roundRect(cr, cx - 13, cy - 10, 26, 15, 6);
        // The tail is left open: filling closes it, but the outline draws no line along its top
        // edge, which lies inside the bubble.
        cairo_move_to(cr, cx - 4, cy + 4);
        cairo_line_to(cr, cx - 8, cy + 10);
        cairo_line_to(cr, cx + 2, cy + 4);
        fillInk(cr, 0xFFFDF6, 1.2);
        for (int i = -1; i <= 1; ++i) ellipse(cr, cx + 6 * i, cy - 2.5, 1.5, 1.5);
        setColor(cr, kInk);
        cairo_fill(cr);
        break;
    case 3:  // handout
    case 4:  // test paper with a red circle
        cairo_rectangle(cr, cx - 9, cy - 11, 18, 22);
        fillInk(cr, 0xFFFDF6, 1.2);
        // Four ruled lines at cy - 6, -1, +4 and +9, inside a sheet that reaches from cy - 11 to
        // cy + 11.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, cx - 6, cy - 6 + 5 * i);
            cairo_line_to(cr, cx + 6, cy - 6 + 5 * i);
        }
        stroke(cr, 0x8A8A9A, 1.0);
        if (k == 4) {
            ellipse(cr, cx + 4, cy - 4, 6, 5);
            stroke(cr, 0xE03030, 1.6);
        }
        break;
    case 5:  // interview: two chairs facing
        // Each side is a head over a body, mirrored about cx; the bodies cover cx - 14..cx - 2 and
        // cx + 2..cx + 14, and only their colours differ.
        for (int side : {-1, 1}) {
            ellipse(cr, cx + side * 8, cy - 5, 4.5, 4.5);
            fillInk(cr, 0xF6CDA8, 1.1);
            roundRect(cr, cx + side * 8 - 6, cy + 1, 12, 10, 3);
            fillInk(cr, side < 0 ? 0x4A6AA8 : 0x5A4A6A, 1.1);
        }
        break;
    case 6:  // tea break
        cairo_move_to(cr, cx - 10, cy - 5);
        cairo_line_to(cr, cx + 8, cy - 5);
        cairo_curve_to(cr, cx + 8, cy + 6, cx + 4, cy + 9, cx - 1, cy + 9);
        cairo_curve_to(cr, cx - 6, cy + 9, cx - 10, cy + 6, cx - 10, cy - 5);
        cairo_close_path(cr);
        fillInk(cr, 0xFFFDF6, 1.2);
        // The angles are radians around the rightward direction, so the arc bulges right and its
        // open side meets the cup.
        cairo_arc(cr, cx + 9, cy, 3.5, -1.4, 1.4);
        stroke(cr, kInk, 1.3);
        for (int i : {-4, 2}) {
            cairo_move_to(cr, cx + i, cy - 8);
            cairo_curve_to(cr, cx + i - 2, cy - 10, cx + i + 2, cy - 12, cx + i, cy - 14);
        }
        stroke(cr, 0xFFFDF6, 1.0);
        break;
    default:  // the rest: three dots
        for (int i = -1; i <= 1; ++i) {
            ellipse(cr, cx + 8 * i, cy, 3, 3);
            fillInk(cr, 0xFFE27A, 1.0);
        }
        break;
    }
}

platform::Surface mainButtons() {
    // The order must match the cases of activityIcon, since one index picks both icon and word.
    const char* words[8] = {"黒板", "本", "語る", "プリント", "テスト", "面接", "休憩", "その他"};
    return buttonStrip(8, 53, 48, 5, [&](cairo_t* cr, int state, double x, double y, double, double) {
        // x is a whole multiple of 53, so the division is exact: 159 gives 3.
        int k = static_cast<int>(x) / 53;
        activityIcon(cr, k, x, y);
        // size() counts bytes, and each of these characters takes three in UTF-8: three characters
        // make 9 and keep size 11, while the four of プリント make 12 and drop to 10.
        double size = std::string(words[k]).size() > 9 ? 10 : 11;
        text(cr, words[k], x + 26.5, y + 39.5, size, wordColor(state), true, true);
    });
}

// Plates whose caption the button itself writes.
platform::Surface plainButtons(int w, int h, double radius) {
    return buttonStrip(1, w, h, radius, [](cairo_t*, int, double, double, double, double) {});
}

platform::Surface backButton() {
    return buttonStrip(1, 27, 27, 4, [](cairo_t* cr, int state, double x, double y, double, double) {
        text(cr, "戻", x + 13.5, y + 13.5, 16, wordColor(state), true, true);
    });
}

platform::Surface principalTabs() {
    const char* tabs[3] = {"塾長", "高校", "色別"};
    // The 40 here is also the divisor below: x = 80 picks the third tab.
    return buttonStrip(3, 40, 24, 3, [&](cairo_t* cr, int state, double x, double y, double, double) {
        text(cr, tabs[static_cast<int>(x) / 40], x + 20, y + 12, 13, wordColor(state), true, true);
    });
}

// The push prompts: a bar and a big panel with a pointing hand.
platform::Surface pushPicture(int w, int h) {
    return buttonStrip(1, w, h, 8, [](cairo_t* cr, int state, double x, double y, double w, double h) {
        for (int i = 0; i < 3; ++i) {
            double ax = x + 14 + 9 * i;
            double ay = y + h / 2;
            cairo_move_to(cr, ax, ay - 6);
            cairo_line_to(cr, ax + 6, ay);
            cairo_line_to(cr, ax, ay + 6);
            stroke(cr, kStateRims[state], 2.2);
            // 2x + w - ax mirrors ax about the plate's middle: in the 424-pixel bar at x = 0, 14
            // becomes 410. Both groups of three chevrons point inwards.
            cairo_move_to(cr, x + w - ax + x, ay - 6);
            cairo_line_to(cr, x + w - ax + x - 6, ay);
            cairo_line_to(cr, x + w - ax + x, ay + 6);
            stroke(cr, kStateRims[state], 2.2);
        }
    });
}

// The banner asking the player to pick a student.
platform::Surface selectStudentBanner() {
    Canvas canvas(366, 46);
    cairo_t* cr = canvas.cr();
    roundRect(cr, 1, 1, 364, 44, 10);
    fillShaded(cr, 0xF2C230, 0, 46, 1.5);
    roundRect(cr, 4, 4, 358, 38, 8);
    stroke(cr, 0xFFF4B0, 1.2);
    text(cr, "生徒をクリックして選んでください", 183, 23, 20, kInk, true, true);
    // Keying turns the area outside the rounded corners into #000000, the transparent colour.
    return canvas.keyed();
}

}  // namespace

// Each name becomes a PNG's file name in ArtMain.cpp, so it must be unique among all the pictures
// written there; the order here is also their order on the contact sheet.
std::vector<NamedPicture> drawButtonPictures() {
    return {
        {"PicMainBtn", mainButtons()},      {"PicSubBtn", plainButtons(248, 32, 4)},
        {"PicSubCancel", backButton()},     {"PicPush", pushPicture(424, 48)},
        {"PicPushB", pushPicture(248, 176)}, {"picBtnLR", plainButtons(180, 32, 6)},
        {"PicSelect", principalTabs()},     {"PicSelectStudent", selectStudentBanner()},
    };
}

}  // namespace pelto::art
