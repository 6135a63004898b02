#pragma once

namespace pelto::state {

// The largest a face value (a part type or an offset) may be either way in a
// class, and so in a save: far beyond any part or offset there is, yet small
// enough for the picture arithmetic.
inline constexpr int kFaceLimit = 9999;

// Seconds each lip frame of a speech stays, the longest a face's frame time
// is: a face fresh from a class file has none.
inline constexpr float kLipFrameSeconds = 0.03f;

// A cartoon face: the type number of each part (a cell of that part's
// picture), the pose rows of the brows, eyes and mouth, and each part's
// offset from its place. Students, the face picker and the class files all
// speak of faces in these numbers.
struct FaceParts {
    int Rinkaku = 0;  // outline type
    int Kami = 0;     // hair type
    int Mayu = 0;     // eyebrow type
    int MayuPose = 0; // eyebrow row 0..3
    int Hana = 0;     // nose type
    int Me = 0;       // eye type
    int MePose = 0;   // eye row 0..3
    int Kuchi = 0;    // mouth type
    int KuchiPose = 0;// mouth row 0..3
    int HanaY = 0;
    int MeY = 0;
    int KuchiY = 0;
    int MayuY = 0;
    int KamiY = 0;
    int MeX = 0;      // each eye moves this far outward
    int MayuX = 0;
    int Megane = 0;   // glasses type, 0 = none
    int MeganeY = 0;
    int Etc = 0;      // extra part type, 0 = none
    int EtcX = 0;
    int EtcY = 0;
    float FrameTime = 0.0f;  // seconds this face stays as an animation frame

    friend bool operator==(const FaceParts&, const FaceParts&) = default;
};

}  // namespace pelto::state
