#pragma once

#include "state/FaceParts.h"
#include "platform/pixels/Surface.h"

#include <array>
#include <string>

namespace pelto::view {

// The eight part kinds of a face, in the order of their pictures.
inline constexpr int kFacePartCount = 8;
inline constexpr std::array<const char*, kFacePartCount> kFacePartNames = {
    "輪郭", "髪", "眉", "鼻", "目", "口", "眼鏡", "ETC"};

// Picture number 0..7 of a part name, -1 for any other name.
int PartIndex(const std::string& part);
// The face's type number for a part name, -1 for any other name.
int GetPartType(const state::FaceParts& face, const std::string& part);

// The eight part pictures every face is composed from. A part whose picture
// is missing or too small for a cell is left out of the faces, and said once
// on standard error.
class FacePictures {
public:
    // Reads "<folder>/<part name>.bmp" for each part. A missing or unreadable
    // file leaves that part empty. Returns how many pictures were read.
    int load(const std::string& folder);
    // Replaces one part picture (the tests and the picture generator draw
    // their own).
    void set(int index, platform::Surface picture);
    const platform::Surface& operator[](int index) const;

    // Says on standard error, the first time only, what keeps a part out.
    void reportOnce(int index, const std::string& what) const;

private:
    std::array<platform::Surface, kFacePartCount> pictures_;
    mutable std::array<bool, kFacePartCount> reported_{};
};

// Composes `face` with its top-left at (x, y), pure black transparent: the
// whole face when `wkParts` is "", else only the named part. A pose row
// outside 0..3 is drawn as the nearest of them; `face` itself is only read.
// A part whose cell
// lies outside its picture is skipped, with one line on standard error per
// part kind. `scale` is accepted for the callers' sake; parts are always
// drawn at full size.
void DrawFace(const FacePictures& parts, platform::Surface& target, int x, int y, const state::FaceParts& face,
              double scale = 1.0, const std::string& wkParts = "");

}  // namespace pelto::view
