/*
 * Lays pictures out on labelled sheets: one of composed faces, one of the named pictures a caller
 * passes in. Each face goes through placeFace, which composes it small and enlarges it onto the
 * target. facesSheet works through the shared random generator and game state, reseeding the one
 * and overwriting student 0 in the other. contactSheet works in two passes, because the sheet's
 * height is known once each picture has its place.
 */
#include "Sheets.h"

#include "ArtKit.h"
#include "state/GameState.h"
#include "state/RandomFaces.h"
#include "platform/pixels/Blit.h"
#include "platform/Random.h"
#include "view/FaceDraw.h"
#include "view/FaceFrames.h"

#include <algorithm>

namespace pelto::art {

namespace {

// Between the pictures: a colour no part uses, so a keyed hole shows.
constexpr Color kSheetBackground = 0x7A8AA0;
constexpr int kFaceZoom = 2;
constexpr int kFaceSize = 64 * kFaceZoom;
// The pitch is 128 pixels of face plus a gap of 8, so 136; eleven columns and the left margin make
// 1504.
constexpr int kFaceCell = kFaceSize + 8;

// Faces that push every offset to a limit, with glasses and items.
std::vector<state::FaceParts> extremeFaces() {
    std::vector<state::FaceParts> faces;
    for (int i = 0; i < 11; ++i) {
        state::FaceParts f;
        f.Rinkaku = (i * 9) % 64;
        f.Kami = (i * 13 + 3) % 64;
        f.Mayu = (i * 5 + 1) % 64;
        f.Me = (i * 7 + 2) % 64;
        f.Hana = (i * 11) % 64;
        f.Kuchi = (i * 3 + 5) % 64;
        // Even faces get glasses (1, 7, 13 and so on) and odd ones an item (3, 9, 15), so no face
        // has both.
        f.Megane = i % 2 == 0 ? i * 3 + 1 : 0;
        f.Etc = i % 2 == 1 ? i * 3 : 0;
        int sign = i % 2 == 0 ? -3 : 3;
        f.MeY = sign;
        f.MayuY = -sign;
        f.HanaY = sign;
        f.KuchiY = -sign;
        f.MeX = i % 4;
        f.MayuX = 3 - i % 4;
        faces.push_back(f);
    }
    return faces;
}

}  // namespace

void placeFace(const view::FacePictures& faces, platform::Surface& target, state::FaceParts face, int x, int y,
               int size) {
    // A new work surface for each call keeps the previous face's pixels out of this one.
    platform::Surface work(64, 64);
    view::DrawFace(faces, work, 0, 0, face);
    platform::DrawTransparent(target, work, work.bounds(), x, y, 0, size, size);
}

platform::Surface facesSheet(const view::FacePictures& faces) {
    const int columns = 11;
    const int labelHeight = 22;
    platform::Surface sheet(columns * kFaceCell + 8, 8 * kFaceCell + 3 * labelHeight + 8, kSheetBackground);
    SurfaceCairo cairo(sheet);

    // Seeding comes right before the draws; another draw in between would change the 66 faces and
    // random[4] below.
    platform::seedRandom(2026);
    std::vector<state::FaceParts> random;
    for (int k = 0; k < 66; ++k) random.push_back(state::MakeRandomFace());
    text(cairo.cr(), "MakeRandomFace (seed 2026)", 8, 17, 15, 0xFFFFFF);
    for (int k = 0; k < 66; ++k) {
        placeFace(faces, sheet, random[static_cast<std::size_t>(k)], 8 + kFaceCell * (k % columns),
                  labelHeight + kFaceCell * (k / columns), kFaceSize);
    }

    int top = labelHeight + 6 * kFaceCell;
    const char* words[9] = {"普通", "眠い", "笑顔", "怒る", "悲しい", "困る", "頑張る", "嫌味", "目覚めた"};
    // Student 0 keeps this face and the last expression after the return.
    state::Student& student = state::state().Students[0];
    student.Face = random[4];
    for (int i = 0; i < 9; ++i) {
        // The frame is read back before the next word rebuilds the expression of the same student.
        view::BuildExpression(0, words[i], "");
        placeFace(faces, sheet, view::FaceFrames(0)[0], 8 + kFaceCell * i, top + labelHeight, kFaceSize);
        text(cairo.cr(), words[i], 8 + kFaceCell * i + kFaceCell / 2.0, top + 10, 15, 0xFFFFFF, true, true);
    }

    top += labelHeight + kFaceCell;
    text(cairo.cr(), "offsets at their limits, glasses and items", 8, top + 17, 15, 0xFFFFFF);
    std::vector<state::FaceParts> extremes = extremeFaces();
    for (std::size_t i = 0; i < extremes.size(); ++i) {
        placeFace(faces, sheet, extremes[i], 8 + kFaceCell * static_cast<int>(i), top + labelHeight, kFaceSize);
    }
    return sheet;
}

platform::Surface contactSheet(const std::vector<NamedPicture>& pictures) {
    const int maxWidth = 1640;
    const int gap = 10;
    const int labelHeight = 20;
    // Shelf packing: pictures left to right, a new shelf when one is full.
    struct Placed {
        int x;
        int y;
    };
    std::vector<Placed> places;
    int x = gap;
    int y = gap;
    int shelf = 0;
    for (const NamedPicture& p : pictures) {
        int w = p.second.width();
        // A picture too wide for the rest of the shelf starts a new one, unless it is the first
        // there, which avoids an empty shelf. Two pictures 800 wide fit (820 + 800 + 10 = 1630); a
        // third wraps.
        if (x + w + gap > maxWidth && x > gap) {
            x = gap;
            y += shelf + labelHeight + gap;
            shelf = 0;
        }
        places.push_back({x, y});
        // Narrow pictures still take 120 pixels, to leave room for the label.
        x += std::max(w, 120) + gap;
        shelf = std::max(shelf, p.second.height());
    }
    platform::Surface sheet(maxWidth, y + shelf + labelHeight + gap, kSheetBackground);
    SurfaceCairo cairo(sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const platform::Surface& picture = pictures[i].second;
        std::string label = pictures[i].first + " " + std::to_string(picture.width()) + "x" +
                            std::to_string(picture.height());
        text(cairo.cr(), label, places[i].x, places[i].y + 14, 13, 0xFFFFFF);
        platform::copy(sheet, places[i].x, places[i].y + labelHeight, picture, picture.bounds());
    }
    return sheet;
}

}  // namespace pelto::art
