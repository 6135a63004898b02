#include "ArtKit.h"
#include "SceneArt.h"

#include "state/RandomFaces.h"
#include "platform/pixels/Blit.h"
#include "platform/Random.h"
#include "view/FaceDraw.h"

#include <string>

namespace pelto::art {

namespace {

constexpr Color kCream = 0xFFF8E6;

// The title: the game's name chalked on the board over six pupils at their
// desks, placed as in the classroom. It shows while the game loads, so its
// only words at the foot say just that.
platform::Surface titleScreen(const view::FacePictures& faces) {
    constexpr int kPupilTop = 280;  // where a desk picture of the classroom would begin
    constexpr int kFloor = 488;
    platform::Surface screen(800, 600);
    {
        SurfaceCairo c(screen);
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, 800, kFloor);
        fillShaded(cr, 0x5A4232, 0, kFloor, 0);
        cairo_rectangle(cr, 0, kFloor, 800, 600 - kFloor);
        fillShaded(cr, 0x7A5434, kFloor, 600, 0);
        for (int k = 1; k < 5; ++k) {  // floor boards running away from us
            double y = kFloor + 6 * k * k;
            cairo_move_to(cr, 0, y + 0.5);
            cairo_line_to(cr, 800, y + 0.5);
        }
        stroke(cr, 0x5A3C24, 1.0);
        roundRect(cr, 40, 22, 720, 316, 6);
        fillShaded(cr, kWood, 22, 338, 1.5);
        cairo_rectangle(cr, 52, 34, 696, 292);
        fillShaded(cr, kBoardGreen, 34, 326, 1.2);
        text(cr, "ペルト", 400, 146, 120, 0x1C3C0A, true, true);
        text(cr, "ペルト", 396, 142, 120, kChalk, true, true);
        text(cr, "～ 塾の先生になって六人の生徒を合格させよう ～", 400, 262, 24, 0xFFE27A, true, true);
        sparkle(cr, 150, 96, 14);
        sparkle(cr, 660, 206, 10);
        setColor(cr, 0xFFE27A);
        cairo_fill(cr);
        // The chalk tray under the board.
        roundRect(cr, 160, 332, 480, 8, 2);
        fillShaded(cr, kWood, 332, 340, 1.0);
        roundRect(cr, 220, 327, 22, 5, 2);
        fillInk(cr, kChalk, 0.8);
        roundRect(cr, 560, 327, 16, 5, 2);
        fillInk(cr, 0xF2A0A0, 0.8);
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 24 + 128 * i, kPupilTop + 80);
            drawSeatedPupil(cr);
            cairo_restore(cr);
        }
    }
    platform::seedRandom(7);
    for (int i = 0; i < 6; ++i) placeFace(faces, screen, state::MakeRandomFace(), 30 + 128 * i, kPupilTop + 68, 100);
    SurfaceCairo c(screen);
    text(c.cr(), "読み込み中…", 400, 572, 16, 0xE8D8B8, true, true);
    return screen;
}

// The final evaluation: a graduation certificate with a frame for each of
// the six cards and the level and score area at the bottom.
platform::Surface evaluationScreen() {
    Canvas canvas(800, 600);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillShaded(cr, 0xF2E6C8, 0, 600, 0);
    roundRect(cr, 6, 6, 788, 588, 8);
    stroke(cr, 0xB88A3A, 4);
    roundRect(cr, 14, 14, 772, 572, 6);
    stroke(cr, 0xD8B060, 1.5);
    // Plates over the frame for the graduation date and the class name,
    // written centred in x 28..388 and 428..806 at y 8..28.
    roundRect(cr, 28, 5, 360, 26, 6);
    roundRect(cr, 446, 5, 342, 26, 6);
    fillShaded(cr, 0xFFF4D8, 5, 31, 1.2);
    for (int i = 0; i < 6; ++i) {
        double x0 = (i % 2) * 408 + 40;
        double y0 = (i / 2) * 176 + 39;
        roundRect(cr, x0 - 5, y0 - 5, 338, 162, 6);
        fillShaded(cr, kCream, y0 - 5, y0 + 157, 1.2);
        cairo_rectangle(cr, x0, y0, 120, 112);
        fillInk(cr, 0xDCE8D0, 1.0);
        // The value rows start right of the pass stamp (x0 + 120..216); the
        // values are written right-aligned up to x0 + 306.
        for (int r = 0; r < 3; ++r) {
            cairo_move_to(cr, x0 + 220, y0 + 36 + 20 * r);
            cairo_line_to(cr, x0 + 306, y0 + 36 + 20 * r);
        }
        stroke(cr, 0xC8B890, 1.0);
        text(cr, "知能", x0 + 222, y0 + 33, 12, 0x8A6A3A);
        text(cr, "態度", x0 + 222, y0 + 53, 12, 0x8A6A3A);
        text(cr, "意欲", x0 + 222, y0 + 73, 12, 0x8A6A3A);
    }
    // The "Level:" and "Score:" line is written at y 555 from x 60.
    roundRect(cr, 40, 551, 300, 34, 6);
    fillShaded(cr, 0xFFF4D8, 551, 585, 1.2);
    sparkle(cr, 720, 560, 16);
    fillInk(cr, 0xF2C230, 1.2);
    return canvas.over(0xF2E6C8);
}

// The editor's 24-pixel top bar and its menu strip: four buttons of 55x18
// at x 110 + 55 i (顔リスト, リセット, 保存, 終了), three states stacked.
platform::Surface editorTopBar() {
    Canvas canvas(800, 24);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 800, 24);
    fillShaded(cr, 0x4A3628, 0, 24, 0);
    text(cr, "ペルト　クラス編集", 10, 17, 14, kChalk);
    cairo_move_to(cr, 0, 23.5);
    cairo_line_to(cr, 800, 23.5);
    stroke(cr, 0xD8A060, 1);
    return canvas.over(0x4A3628);
}

platform::Surface editorMenuStrip() {
    const char* words[5] = {"試算", "顔リスト", "リセット", "保存", "終了"};
    const Color faces[3] = {0x6A4A32, 0xA8703A, 0x3A2A1E};
    Canvas canvas(330, 54);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 330, 54);
    fillShaded(cr, 0x4A3628, 0, 54, 0);
    for (int state = 0; state < 3; ++state) {
        for (int i = 0; i < 5; ++i) {
            double x = 55 + 55 * i;
            double y = 18 * state;
            roundRect(cr, x + 1, y + 1, 53, 16, 3);
            fillShaded(cr, faces[state], y, y + 18, 1.0);
            Color word = state == 1 ? 0xFFFF60 : state == 2 ? 0xA89880 : 0xFFFFFF;
            text(cr, words[i], x + 27.5, y + 9, 11, word, true, true);
        }
    }
    return canvas.over(0x4A3628);
}

// The 72x32 plate of the face editor's buttons, three states stacked.
platform::Surface smallButton() {
    const Color faces[3] = {0x2E5A22, 0x4A8A34, 0x1C3A16};
    Canvas canvas(72, 96);
    cairo_t* cr = canvas.cr();
    for (int state = 0; state < 3; ++state) {
        roundRect(cr, 1, 32 * state + 1, 70, 30, 5);
        fillShaded(cr, faces[state], 32 * state, 32 * state + 32, 1.2);
        roundRect(cr, 2.5, 32 * state + 2.5, 67, 27, 4);
        stroke(cr, state == 1 ? 0xFFE27A : 0x8AC870, 1.0);
    }
    return canvas.over(0x102010);
}

// The face picker's background, 800x400: a soft board with a faint grid
// under the 11 columns of candidates and a darker strip for the buttons.
platform::Surface pickerBackground() {
    Canvas canvas(800, 400);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, 800, 400);
    fillShaded(cr, 0x1E3A18, 0, 400, 0);
    cairo_rectangle(cr, 0, 0, 84, 400);
    fillShaded(cr, 0x3A2A1E, 0, 400, 0);
    for (int k = 0; k < 66; ++k) {
        double x = 88 + 64 * (k % 11);
        double y = 8 + 64 * (k / 11);
        cairo_rectangle(cr, x + 0.5, y + 0.5, 63, 63);
    }
    stroke(cr, 0x2E5426, 1.0);
    return canvas.over(0x1E3A18);
}

// The application icon at one size: a small chalkboard with ペ on it.
platform::Surface appIcon(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, size / 64.0, size / 64.0);
    roundRect(cr, 2, 4, 60, 56, 8);
    fillShaded(cr, kWood, 4, 60, 2);
    roundRect(cr, 8, 10, 48, 40, 4);
    fillShaded(cr, kBoardGreen, 10, 50, 1.2);
    text(cr, "ペ", 32, 30, 34, kChalk, true, true);
    return canvas.over(0x000000);
}

}  // namespace

std::vector<NamedPicture> drawScreenPictures(const view::FacePictures& faces) {
    std::vector<NamedPicture> pictures = {
        {"Title", titleScreen(faces)},         {"Evaluation", evaluationScreen()},
        {"EditorTopBar", editorTopBar()}, {"EditorMenu", editorMenuStrip()},
        {"PicButton72", smallButton()},   {"PickerBack", pickerBackground()},
    };
    for (int size : {16, 32, 48, 64, 128, 256}) pictures.emplace_back("icon-" + std::to_string(size), appIcon(size));
    return pictures;
}

}  // namespace pelto::art
