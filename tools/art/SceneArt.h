#pragma once

#include "Sheets.h"
#include "view/ChartPalette.h"

#include <cairo.h>

#include <vector>

namespace pelto::art {

// The colours the classroom and the title share: the blackboard, its chalk
// (the game writes in it too) and the wood of the frames and desks.
inline constexpr platform::Color kBoardGreen = 0x29590E;
inline constexpr platform::Color kWood = 0x9A6236;
using view::chart::kChalk;

// The classroom's pictures: the background, the desks and bodies, the
// principal's face parts, the student panels, the balloon and the raised leg.
std::vector<NamedPicture> drawClassroomPictures();
// The principal's face parts: heads by mood, brow, eye and mouth strips.
platform::Surface principalFace();
// A pupil seated at a desk in the 120x152 cell's coordinates, as the desks
// show him under his face (also on the title).
void drawSeatedPupil(cairo_t* cr);

// The buttons' state strips, the tabs and the student-choice banner.
std::vector<NamedPicture> drawButtonPictures();

// The principal's status pages and the info panel's pages, with their
// printed texts.
std::vector<NamedPicture> drawPanelPictures();

// The title and evaluation screens, the editor's bar, menu strip, button
// plate and picker background, and the application icon in six sizes. Faces
// on them are composed from the face parts.
std::vector<NamedPicture> drawScreenPictures(const view::FacePictures& faces);

// The digit strip, the day icons and the board glyphs.
std::vector<NamedPicture> drawGlyphStrips();

}  // namespace pelto::art
