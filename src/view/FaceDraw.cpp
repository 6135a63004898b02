/*
 * Composes a student's face from eight part pictures, each a sheet of cells eight types wide.
 * FacePictures holds the sheets and remembers which part has already been reported; DrawFace picks
 * a cell for each wanted part from the face's type and pose numbers and copies it over the parts
 * drawn before. Every copy goes through one bounds check, so a bad type number or a missing sheet
 * costs only that part and at most one report until the sheet is replaced.
 */
#include "view/FaceDraw.h"

#include "base/Report.h"
#include "platform/pixels/Bmp.h"
#include "platform/pixels/ReadPictures.h"

#include <algorithm>

namespace pelto::view {

namespace {

// The order must match kFacePartNames, because these values index both the names and the pictures.
enum Part { kRinkaku, kKami, kMayu, kHana, kMe, kKuchi, kMegane, kEtc };

// Type n of a part sits in column n mod 8, row n div 8 of its picture (the
// remainder taken towards zero, so negative types land outside).
platform::Rect cellOf(int type, int rowHeight, int width, int height) {
    // With a row height of 64, type 10 is column 2, row 1: left 128, top 64. Type -3 gives left
    // -192 and type -8 gives top -64, and drawCell turns both away.
    return platform::rectAt(64 * (type % 8), rowHeight * (type / 8), width, height);
}

int poseRow(int pose) { return std::clamp(pose, 0, 3); }

// Copies `from` of the part's picture to (x, y), black transparent.
void drawCell(const FacePictures& parts, platform::Surface& target, int part, const platform::Rect& from, int x,
              int y) {
    const platform::Surface& picture = parts[part];
    // A cell that is only partly inside is skipped whole, because the copy below reads the source
    // rows without a check of its own. An empty picture has no room for any cell and ends here
    // too.
    if (from.left < 0 || from.top < 0 || from.right > picture.width() || from.bottom > picture.height()) {
        parts.reportOnce(part, picture.empty() ? "no picture" : "picture too small for a requested cell");
        return;
    }
    // A plain keyed row copy: a face is ten of these per lip frame.
    platform::Rect to = platform::rectAt(x, y, from.width(), from.height());
    target.forEachSpan(to, [&](int ty, int left, int right) {
        // Shifted so that a target column indexes the source directly: for from.left = 64 and x =
        // 10 the shift is 54, and src[10] is source column 64.
        const platform::Color* src = picture.row(from.top + ty - y) + (from.left - x);
        platform::Color* dst = target.row(ty);
        for (int tx = left; tx < right; ++tx) {
            if (src[tx] != platform::kBlack) dst[tx] = src[tx];
        }
    });
}

// Eyes and brows: the left half of a cell row at (x - spread, y), the right
// half at (x + spread + 31, y); each half 31x15.
void drawPair(const FacePictures& parts, platform::Surface& target, int part, int type, int row, int x, int y, int spread) {
    // The pose rows lie 16 pixels apart inside the type's 64 pixel cell: type 1 in row 2 starts at
    // left 64, top 32.
    platform::Rect cell = cellOf(type, 64, 62, 15).offset(0, 16 * row);
    platform::Rect left{cell.left, cell.top, cell.left + 31, cell.bottom};
    platform::Rect right{cell.left + 31, cell.top, cell.left + 62, cell.bottom};
    drawCell(parts, target, part, left, x - spread, y);
    // A spread of 2 moves each half 2 pixels outwards: the left one ends at x + 29 and this one
    // starts at x + 33, a gap of 4.
    drawCell(parts, target, part, right, x + spread + 31, y);
}

}  // namespace

int PartIndex(const std::string& part) {
    for (int i = 0; i < kFacePartCount; ++i) {
        if (part == kFacePartNames[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
}

int GetPartType(const state::FaceParts& face, const std::string& part) {
    switch (PartIndex(part)) {
    case kRinkaku: return face.Rinkaku;
    case kKami: return face.Kami;
    case kMayu: return face.Mayu;
    case kHana: return face.Hana;
    case kMe: return face.Me;
    case kKuchi: return face.Kuchi;
    case kMegane: return face.Megane;
    case kEtc: return face.Etc;
    default: return -1;
    }
}

int FacePictures::load(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& name : kFacePartNames) paths.push_back(folder + "/" + name + ".bmp");
    // The results are matched to the parts by position, so the paths are listed in the order of
    // kFacePartNames.
    std::vector<std::optional<platform::Surface>> pictures = platform::readPictures(paths, platform::readBmp);
    int loaded = 0;
    for (int i = 0; i < kFacePartCount; ++i) {
        std::optional<platform::Surface>& picture = pictures[static_cast<std::size_t>(i)];
        set(i, picture ? std::move(*picture) : platform::Surface());
        // Moving the surface out leaves the optional engaged, so this still tells whether the file
        // was read.
        if (picture) {
            ++loaded;
        } else {
            // Must follow set(), which clears the part's reported flag. The report made here uses
            // up the part's one line, and later draws stay quiet about it.
            reportOnce(i, "cannot read " + paths[static_cast<std::size_t>(i)]);
        }
    }
    return loaded;
}

void FacePictures::set(int index, platform::Surface picture) {
    pictures_.at(static_cast<std::size_t>(index)) = std::move(picture);
    // A new picture may be reported afresh.
    reported_.at(static_cast<std::size_t>(index)) = false;
}

const platform::Surface& FacePictures::operator[](int index) const {
    return pictures_.at(static_cast<std::size_t>(index));
}

void FacePictures::reportOnce(int index, const std::string& what) const {
    bool& reported = reported_.at(static_cast<std::size_t>(index));
    if (reported) return;
    reported = true;
    base::report("face part " + std::string(kFacePartNames[static_cast<std::size_t>(index)]) + ": " + what +
                     "; the part is left out of every face");
}

void DrawFace(const FacePictures& parts, platform::Surface& target, int x, int y, const state::FaceParts& face,
              double /*scale*/, const std::string& wkParts) {
    bool whole = wkParts.empty();
    // An empty name gives -1 here and `whole` selects the parts instead; an unknown name also
    // gives -1, but then nothing is drawn.
    int only = PartIndex(wkParts);
    auto wanted = [&](int part) { return whole || only == part; };

    // Order matters: the hair covers the brows and the extra item, the glasses
    // cover the eyes, the mouth comes last.
    if (wanted(kRinkaku)) drawCell(parts, target, kRinkaku, cellOf(face.Rinkaku, 64, 63, 63), x, y);
    if (wanted(kMayu)) {
        drawPair(parts, target, kMayu, face.Mayu, poseRow(face.MayuPose), x, y + 16 + face.MayuY, face.MayuX);
    }
    // In a whole face, type 0 means no extra item; asked for by name, the cell of type 0 is drawn.
    // The glasses follow the same rule.
    if (wanted(kEtc) && (!whole || face.Etc > 0)) {
        drawCell(parts, target, kEtc, cellOf(face.Etc, 64, 64, 64), x + face.EtcX, y + face.EtcY);
    }
    if (wanted(kKami)) drawCell(parts, target, kKami, cellOf(face.Kami, 64, 64, 64), x, y + face.KamiY);
    if (wanted(kHana)) drawCell(parts, target, kHana, cellOf(face.Hana, 64, 63, 63), x, y + 2 + face.HanaY);
    if (wanted(kMe)) {
        drawPair(parts, target, kMe, face.Me, poseRow(face.MePose), x, y + 23 + face.MeY, face.MeX);
    }
    if (wanted(kMegane) && (!whole || face.Megane > 0)) {
        // Glasses have no pose rows, so their types are packed 16 pixels apart: type 9 is at left
        // 64, top 16.
        drawCell(parts, target, kMegane, cellOf(face.Megane, 16, 63, 15), x, y + 23 + face.MeganeY);
    }
    if (wanted(kKuchi)) {
        // Mouth poses are rows of the type's cell, as for eyes and brows: pose 2 is 32 pixels
        // below the cell's top.
        platform::Rect row = cellOf(face.Kuchi, 64, 64, 15).offset(0, 16 * poseRow(face.KuchiPose));
        drawCell(parts, target, kKuchi, row, x, y + 38 + face.KuchiY);
    }
}

}  // namespace pelto::view
