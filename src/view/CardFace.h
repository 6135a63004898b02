#pragma once

#include "platform/pixels/Rect.h"
#include "platform/pixels/Surface.h"
#include "state/Student.h"
#include "view/PictureStore.h"

#include <string>

namespace pelto::view {

// A student's face as the final screen's cards show it: his seated body
// (cell 2 of the principal strip) behind his face posed for `words`, on a
// white 240x152 work picture. The part kCardFaceCut around the head is what
// a card shows, stretched into its frame.
inline constexpr platform::Rect kCardFaceCut{13, 0, 103, 80};
platform::Surface CardFacePicture(const PictureStore& pictures, const state::Student& student, const std::string& words);

}  // namespace pelto::view
