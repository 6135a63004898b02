#pragma once

#include "platform/pixels/Surface.h"
#include "view/FaceDraw.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::view {

// Every picture of the game, read once at start from the generated picture
// folders: the built-in pictures of the screens (button strips, digit and
// glyph strips, the principal's parts, desk cells, the balloon, the
// backgrounds) by name, and the eight face-part pictures the faces are
// composed from.
class PictureStore {
public:
    // Every picture the screens use, by name; each is "<name>.png".
    static const std::vector<std::string_view>& names();

    // Reads every picture from folder. A missing or unreadable picture stays
    // empty (what would show it is left empty) and is named once on standard
    // error. Returns how many were read.
    int load(const std::string& folder);
    // The picture of that name; an empty surface for an unknown or missing one.
    const platform::Surface& operator[](std::string_view name) const;
    // Puts a picture in (tests draw their own).
    void set(std::string_view name, platform::Surface picture);

    // The face parts, read with faces().load.
    FacePictures& faces() { return faces_; }
    const FacePictures& faces() const { return faces_; }

private:
    std::map<std::string, platform::Surface, std::less<>> pictures_;
    FacePictures faces_;
};

}  // namespace pelto::view
