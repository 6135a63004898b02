#include "view/CardFace.h"

#include "lessons/Reactions.h"
#include "platform/pixels/Blit.h"
#include "view/FaceDraw.h"
#include "view/FaceFrames.h"

#include <cstdint>

namespace pelto::view {
namespace {

constexpr int kBodyCellLeft = 240;

}  // namespace

platform::Surface CardFacePicture(const PictureStore& pictures, const state::Student& s, const std::string& words) {
    const state::FaceParts posed = PosedFace(s.Face, lessons::ExpressionOf(words));

    platform::Surface work(240, 152, platform::kWhite);
    const platform::Surface& strip = pictures["PicKocho"];
    platform::DrawTransparent(work, strip, platform::rectAt(kBodyCellLeft, 0, 120, 152), 0, -8,
                              static_cast<std::int32_t>(strip.pixel(kBodyCellLeft, 0)));
    // The posed face alone: the face the student's last balloon left would
    // show through wherever the pose's parts are transparent.
    DrawFace(pictures.faces(), work, 25, 8, posed, 1.0, "");
    return work;
}

}  // namespace pelto::view
