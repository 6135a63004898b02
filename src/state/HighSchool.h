#pragma once

#include "base/Fixed.h"

#include <array>
#include <string>

namespace pelto::core {

inline constexpr int kSchoolCount = 5;

inline const std::array<std::string, kSchoolCount> SchoolNames = {
    "極悪高校", "今一高校", "月並高校", "名門高校", "一流高校",
};

// One of the five high schools: what its exam asks of a student's values,
// and what a pass is worth.
struct HighSchool {
    std::string Name;
    Fixed ReqIQ;
    Fixed ReqAttitude;
    Fixed ReqMotivation;
    int PassBonus = 0;
    float PerfectRate = 0.0f;
};

}  // namespace pelto::core
