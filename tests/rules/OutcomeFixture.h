#pragma once

#include "state/GameState.h"
#include "state/GameView.h"
#include "rules/Schools.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "support/ScriptedView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pelto::rules::testing {

// Draws that decide a chance: kYes passes any chance above 0 %, kNo fails
// any below 100 %. As a RandomRange draw kYes gives the low end, kNo the high.
inline constexpr float kYes = 0.0f;
inline constexpr float kNo = 0.999f;

// A value written as the class files write it: fixed("70.0001").
inline base::Fixed fixed(const char* text) { return *base::Fixed::parse(text); }

// A fresh game on a virtual clock with a scripted view: nothing sleeps and
// every wait and every line shown is recorded. The school table is built for
// difficulty 0; the students are named 生徒0..生徒5 with middling values.
class OutcomeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        state::resetState();
        view_ = pelto::testing::ScriptedView{};
        clock_ = platform::VirtualClock{};
        platform::clearWaitMark();
        platform::seedRandom(1);
        MakeSchoolTable(0);
        setStudents(50, 50, 50);
    }

    state::Student& student(int i) { return state::state().Students[static_cast<std::size_t>(i)]; }

    void setStudents(base::Fixed iq, base::Fixed attitude, base::Fixed motivation) {
        for (int i = 0; i < state::kStudentCount; ++i) {
            student(i).Name = "生徒" + std::to_string(i);
            student(i).IQ = iq;
            student(i).Attitude = attitude;
            student(i).Motivation = motivation;
        }
    }

    // How many waits so far asked for `seconds`. A millisecond sleep takes
    // exactly its length; a timed wait ends half a ten-thousandth early (it
    // counts time taken to four decimals), so the clock records 0.00995 s
    // for a wait of 0.01 s, give or take its tick.
    long waitsOf(double seconds) const {
        long n = 0;
        for (double s : clock_.sleeps()) {
            n += std::abs(s - seconds) < 1.5e-6 || std::abs(s + 0.00005 - seconds) < 1.5e-6;
        }
        return n;
    }

    platform::VirtualClock clock_;
    platform::ClockOverride useClock_{clock_};
    pelto::testing::ScriptedView view_;
    state::ViewOverride useView_{view_};
};

}  // namespace pelto::rules::testing
