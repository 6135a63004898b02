#pragma once

#include "state/FaceParts.h"

#include <array>
#include <string_view>

namespace pelto::state {

// One face value of a student as class files name it: the field of the
// face it is, and the range the editor's arrow keys step it through.
struct FaceKey {
    std::string_view key;
    int state::FaceParts::*field;
    int min;
    int max;
};

// The eighteen face values, in the order class files hold them (the loader
// reads and the writer writes them in this order).
inline constexpr std::array<FaceKey, 18> kFaceKeys = {{
    {"髪", &state::FaceParts::Kami, 0, 63},
    {"輪郭", &state::FaceParts::Rinkaku, 0, 63},
    {"口", &state::FaceParts::Kuchi, 0, 63},
    {"眉", &state::FaceParts::Mayu, 0, 63},
    {"目", &state::FaceParts::Me, 0, 63},
    {"鼻", &state::FaceParts::Hana, 0, 63},
    {"ETC", &state::FaceParts::Etc, 0, 63},
    {"眼鏡", &state::FaceParts::Megane, 0, 63},
    {"髪Y", &state::FaceParts::KamiY, -8, 8},
    {"眉Y", &state::FaceParts::MayuY, -8, 8},
    {"目Y", &state::FaceParts::MeY, -8, 8},
    {"鼻Y", &state::FaceParts::HanaY, -8, 8},
    {"口Y", &state::FaceParts::KuchiY, -8, 8},
    {"眼鏡Y", &state::FaceParts::MeganeY, -8, 8},
    {"ETCY", &state::FaceParts::EtcY, -8, 8},
    {"ETCX", &state::FaceParts::EtcX, -8, 8},
    {"眉X", &state::FaceParts::MayuX, 0, 8},
    {"目X", &state::FaceParts::MeX, 0, 8},
}};

// The face value of that name (letter case ignored), or nullptr.
const FaceKey* faceKey(std::string_view key);

}  // namespace pelto::state
