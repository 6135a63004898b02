#include "platform/pixels/Blit.h"
#include "state/GameState.h"
#include "platform/pixels/Draw.h"
#include "platform/Random.h"
#include "platform/pixels/Rect.h"
#include "platform/Wait.h"
#include "view/FaceDraw.h"
#include "view/FaceFrames.h"
#include "view/StudentDesks.h"

#include <algorithm>

namespace pelto::view {

using platform::rectAt;

namespace {

constexpr int kCellWidth = 120;
constexpr int kCellHeight = 152;
constexpr int kEmptyDeskCell = 0;
constexpr int kSeatedCell = 2;
constexpr int kBodyTop = 80;
// The 64x64 face is shown enlarged to 100x100 over the body's neck.
constexpr int kFaceX = 6;
constexpr int kFaceY = 68;
constexpr int kFaceSize = 100;
// The raised leg of the leg-shaking habit, over the left leg of the desk.
constexpr int kLegX = 28;
constexpr int kLegY = 186;
constexpr int kLegWidth = 29;
constexpr int kLegHeight = 46;

void setPoses(state::FaceParts& face, int mayu, int me, int kuchi) {
    face.MayuPose = mayu;
    face.MePose = me;
    face.KuchiPose = kuchi;
}

}  // namespace

void StudentDesks::drawFace(int f, const state::FaceParts& face) {
    platform::fillRect(faceWork_, faceWork_.bounds(), platform::kBlack);
    DrawFace(context_.pictures.faces(), faceWork_, 0, 0, face);
    platform::DrawTransparent(desks_[f].surface(), faceWork_, faceWork_.bounds(), kFaceX, kFaceY,
                              platform::kBlack, kFaceSize, kFaceSize);
}

void StudentDesks::WriteStudentFace(int f, const state::FaceParts& face, bool legRaised) {
    const state::Student& s = state::studentAt(f);
    platform::Control& desk = desks_[f];
    platform::Surface& out = desk.surface();
    desk.copyBackgroundBeneath();
    // The cell runs below the desk picture's bottom edge and is cut there.
    int cell = s.Present ? kSeatedCell : kEmptyDeskCell;
    platform::DrawTransparent(out, context_.pictures["PicKocho"],
                              rectAt(cell * kCellWidth, 0, kCellWidth, kCellHeight), 0, kBodyTop,
                              platform::kBlack);
    if (s.Present) drawFace(f, face);
    if (legRaised) {
        // The resting leg is painted out with the board beneath the desk.
        platform::Rect legArea = rectAt(kLegX, kLegY, kLegWidth, kLegHeight);
        platform::copy(out, kLegX, kLegY, context_.background(),
                       legArea.offset(desk.screenX(), desk.screenY()));
        const platform::Surface& leg = context_.pictures["PicBinbo"];
        platform::DrawTransparent(out, leg, leg.bounds(), kLegX, kLegY, platform::kBlack);
    }
    desk.setVisible(true);
    presentNow(desk);
}

std::optional<state::FaceParts> StudentDesks::PlayFace(int f, int n) {
    const FaceFrameList& frames = FaceFrames(f);
    if (frames.empty()) return std::nullopt;
    n = std::clamp(n, 0, static_cast<int>(frames.size()) - 1);
    for (int k = 0; k < n; ++k) {
        drawFace(f, frames[static_cast<std::size_t>(k)]);
        platform::WaitSeconds(base::Fixed::fromFloat(frames[static_cast<std::size_t>(k)].FrameTime));
        context_.showNow(desks_[f]);
    }
    return frames[static_cast<std::size_t>(n)];
}

// The idle tick draws its chances from a generator of its own and leaves
// the student's face in its last pose, which the save file keeps.
void StudentDesks::animate() {
    platform::SideDraws aside;
    int s = platform::RandomRange(0, 5);
    const state::Student& st = state::studentAt(s);
    if (!st.Present) return;
    bool c1 = platform::Chance(90);
    bool c2 = platform::Chance(90);
    bool c3 = platform::Chance(90);
    bool blink = platform::OneIn(10);
    // A student who is talking keeps the face of the speech.
    if (!st.Msg.empty()) return;

    if (platform::Chance(60) && st.Kuse == "貧乏ゆすり") {
        for (bool raised : {true, false, true, false}) {
            WriteStudentFace(s, st.Face, raised);
            platform::WaitSeconds(base::Fixed::fromDouble(0.03));
        }
    }

    bool c4 = platform::Chance(30);
    state::FaceParts face = st.Face;
    if (st.Kuse == "睡眠不足" && c4) {
        setPoses(face, 1, 1, 4);
    } else if (blink) {
        for (int eyes : {0, 1, 2, 1, 0}) {
            face.MePose = eyes;
            WriteStudentFace(s, face);
            platform::WaitSeconds(base::Fixed::fromDouble(0.01));
        }
    } else if ((st.Motivation < 40 && c2) || (st.Attitude > 80 && c3)) {
        setPoses(face, 1, 1, 4);
    } else if (st.Attitude < 40 && c1) {
        setPoses(face, 1, 1, 3);
    } else {
        setPoses(face, 0, 0, 0);
    }
    state::KeepIdlePose(s, face);
    WriteStudentFace(s, st.Face);
}

}  // namespace pelto::view
