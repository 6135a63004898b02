#pragma once

#include "base/Fixed.h"

#include <array>
#include <string>

namespace pelto::state {

inline constexpr int kSchoolCount = 5;

inline const std::array<std::string, kSchoolCount> SchoolNames = {
    "極悪高校", "今一高校", "月並高校", "名門高校", "一流高校",
};

// One of the five high schools: what its exam asks of a student's values,
// and what a pass is worth.
struct HighSchool {
    std::string Name;
    base::Fixed ReqIQ;
    base::Fixed ReqAttitude;
    base::Fixed ReqMotivation;
    int PassBonus = 0;
    float PerfectRate = 0.0f;
};

}  // namespace pelto::state
