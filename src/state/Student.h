#pragma once

#include "state/FaceParts.h"
#include "base/Fixed.h"

#include <string>

namespace pelto::state {

inline constexpr int kStudentCount = 6;

// One of the six students: his hidden values and the words shown for them,
// his school choice and exam, what he says and shows, and whether he came.
struct Student {
    std::string Name;
    base::Fixed IQ;              // 0 and up
    base::Fixed Attitude;        // 0..200
    std::string AttitudeWord;    // the panel's word for it, as last drawn
    base::Fixed Motivation;      // 0..150
    int TestScore = 0;     // 0..100
    std::string Koukou;    // chosen school index "0".."4", or empty
    int Goukaku = 0;       // 1 passed
    bool Examined = false;
    std::string Msg;       // the balloon text; empty = no balloon
    std::string MsgShown;  // the balloon text last drawn
    int Voice = 0;         // pitch offset of the recorded voice
    std::string Kuse;      // habit
    bool Present = false;
    int LateMinutes = 0;
    FaceParts Face;
    bool Greeted = false;
    std::string LastWord;
};

}  // namespace pelto::state
