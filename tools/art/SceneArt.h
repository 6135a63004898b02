#pragma once

#include "Sheets.h"

#include <vector>

namespace pelto::art {

// The classroom's pictures: the background, the desks and bodies, the
// principal's face parts, the student panels, the balloon and the raised leg.
std::vector<NamedPicture> drawClassroomPictures();

// The buttons' state strips, the tabs and the student-choice banner.
std::vector<NamedPicture> drawButtonPictures();

// The principal's status pages and the info panel's pages, with their
// printed texts.
std::vector<NamedPicture> drawPanelPictures();

// The title and evaluation screens, the editor's bar, menu strip, button
// plate and picker background, and the application icon in six sizes. Faces
// on them are composed from the face store's pictures.
std::vector<NamedPicture> drawScreenPictures();

// The digit strip, the day icons and the board glyphs.
std::vector<NamedPicture> drawGlyphStrips();

}  // namespace pelto::art
