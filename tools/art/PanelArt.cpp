#include "ArtKit.h"
#include "SceneArt.h"

#include "state/GameState.h"
#include "rules/Schools.h"

#include <cmath>
#include <cstdio>

namespace pelto::art {

namespace {

using view::chart::kHeading;

const state::HighSchool& school(int i) { return state::state().Schools[static_cast<std::size_t>(i)]; }

void page(cairo_t* cr, double x, double w, double h) {
    cairo_rectangle(cr, x, 0, w, h);
    fillShaded(cr, view::chart::kBoard, 0, h, 0);
    roundRect(cr, x + 2, 2, w - 4, h - 4, 5);
    stroke(cr, 0x4A8A3A, 1.2);
}

// The principal panel's two status pages, 120x176 each: the page of the
// colour legend of the students' values, and the schools with the intelligence they ask (the
// numbers are written at run time at x 72). The bottom 24 rows carry the
// captions of the three tabs.
platform::Surface statusPages() {
    Canvas canvas(240, 176);
    cairo_t* cr = canvas.cr();
    for (int p = 0; p < 2; ++p) {
        page(cr, 120 * p, 120, 152);
        cairo_rectangle(cr, 120 * p, 152, 120, 24);
        fillShaded(cr, 0x5A3A22, 152, 176, 0);
        const char* tabs[3] = {"塾長", "高校", "色別"};
        for (int k = 0; k < 3; ++k) text(cr, tabs[k], 120 * p + 40 * k + 20, 164, 12, kChalk, true, true);
    }
    // The legend's heading; its rows are drawn by the game from the very
    // colours the student panels use.
    text(cr, "色の見方", 60, 16, 13, kHeading, true, true);
    text(cr, "高校", 120 + 30, 16, 13, kHeading, true, true);
    text(cr, "知能", 120 + 86, 16, 13, kHeading, true, true);
    for (int i = 0; i < state::kSchoolCount; ++i) text(cr, school(i).Name, 120 + 6, 28 + 24 * i + 16, 13, kChalk);
    return canvas.over(view::chart::kBoard);
}

// The info panel's three pages, 248x176 each: the school's emblem, the
// reference table (numbers written at run time at x 100, 150 and 198) and
// the table of pass points and perfect multipliers.
platform::Surface dataPages() {
    Canvas canvas(744, 176);
    cairo_t* cr = canvas.cr();
    for (int p = 0; p < 3; ++p) page(cr, 248 * p, 248, 176);

    // Emblem: a cherry blossom over an open book, with the school's name.
    const double ex = 124;
    const double ey = 74;
    ellipse(cr, ex, ey, 44, 44);
    fillShaded(cr, 0xF2C230, ey - 44, ey + 44, 1.6);
    for (int k = 0; k < 5; ++k) {
        double a = -M_PI / 2 + k * 2 * M_PI / 5;
        ellipse(cr, ex + 16 * std::cos(a), ey - 4 + 16 * std::sin(a), 10, 10);
        fillInk(cr, 0xF8B8C8, 1.2);
    }
    ellipse(cr, ex, ey - 4, 7, 7);
    fillInk(cr, 0xE8506A, 1.2);
    text(cr, "ペルト塾", ex, 146, 20, kChalk, true, true);
    text(cr, "（クリックで次へ）", ex, 166, 11, 0xA8C8A0, false, true);

    // Reference table.
    const double rx = 248;
    text(cr, "参考資料", rx + 124, 16, 15, kHeading, true, true);
    const char* heads[3] = {"知能", "態度", "意欲"};
    const double columns[3] = {100, 150, 198};
    for (int c = 0; c < 3; ++c) text(cr, heads[c], rx + columns[c] + 12, 38, 13, kHeading, true, true);
    for (int i = 0; i < state::kSchoolCount; ++i) {
        double y = 52 + 24 * i;
        cairo_move_to(cr, rx + 6, y - 2);
        cairo_line_to(cr, rx + 242, y - 2);
        stroke(cr, 0x2E6A2A, 1.0);
        text(cr, school(i).Name, rx + 8, y + 15, 13, kChalk);
    }

    // Bonus table: every figure is printed here.
    const double bx = 496;
    text(cr, "合格時得点加算表", bx + 124, 16, 15, kHeading, true, true);
    text(cr, "合格点", bx + 140, 38, 13, kHeading, true, true);
    text(cr, "全員合格", bx + 206, 38, 13, kHeading, true, true);
    for (int i = 0; i < state::kSchoolCount; ++i) {
        double y = 52 + 24 * i;
        cairo_move_to(cr, bx + 6, y - 2);
        cairo_line_to(cr, bx + 242, y - 2);
        stroke(cr, 0x2E6A2A, 1.0);
        text(cr, school(i).Name, bx + 8, y + 15, 13, kChalk);
        text(cr, std::to_string(school(i).PassBonus) + "点", bx + 140, y + 10, 13, kChalk, true, true);
        char rate[16];
        std::snprintf(rate, sizeof rate, "×%g", static_cast<double>(school(i).PerfectRate));
        text(cr, rate, bx + 206, y + 10, 13, kChalk, true, true);
    }
    return canvas.over(view::chart::kBoard);
}

}  // namespace

std::vector<NamedPicture> drawPanelPictures() {
    rules::MakeSchoolTable(0);
    return {{"PicStatus", statusPages()}, {"PicData", dataPages()}};
}

}  // namespace pelto::art
