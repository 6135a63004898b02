#pragma once

#include "state/FaceParts.h"

#include <array>
#include <string_view>

namespace pelto::core {

// One face value of a student as class files name it: the field of the
// face it is, and the range the editor's arrow keys step it through.
struct FaceKey {
    std::string_view key;
    int core::FaceParts::*field;
    int min;
    int max;
};

// The eighteen face values, in the order class files hold them (the loader
// reads and the writer writes them in this order).
inline constexpr std::array<FaceKey, 18> kFaceKeys = {{
    {"髪", &core::FaceParts::Kami, 0, 63},
    {"輪郭", &core::FaceParts::Rinkaku, 0, 63},
    {"口", &core::FaceParts::Kuchi, 0, 63},
    {"眉", &core::FaceParts::Mayu, 0, 63},
    {"目", &core::FaceParts::Me, 0, 63},
    {"鼻", &core::FaceParts::Hana, 0, 63},
    {"ETC", &core::FaceParts::Etc, 0, 63},
    {"眼鏡", &core::FaceParts::Megane, 0, 63},
    {"髪Y", &core::FaceParts::KamiY, -8, 8},
    {"眉Y", &core::FaceParts::MayuY, -8, 8},
    {"目Y", &core::FaceParts::MeY, -8, 8},
    {"鼻Y", &core::FaceParts::HanaY, -8, 8},
    {"口Y", &core::FaceParts::KuchiY, -8, 8},
    {"眼鏡Y", &core::FaceParts::MeganeY, -8, 8},
    {"ETCY", &core::FaceParts::EtcY, -8, 8},
    {"ETCX", &core::FaceParts::EtcX, -8, 8},
    {"眉X", &core::FaceParts::MayuX, 0, 8},
    {"目X", &core::FaceParts::MeX, 0, 8},
}};

// The face value of that name (letter case ignored), or nullptr.
const FaceKey* faceKey(std::string_view key);

}  // namespace pelto::core
