#pragma once

#include "base/Fixed.h"
#include "state/GameState.h"
#include "state/GameView.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "support/ScriptedView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelto::lessons {

// Draws that force a rule: a hit holds every chance, every "1 in n" and
// gives R(a, b) its low end; a miss fails every chance below 100 % and gives
// R(a, b) its high end.
inline constexpr float kHit = 0.0f;
inline constexpr float kMiss = 0.9999f;
// The draw of the display-speed pause between two students.
inline constexpr float kPause = 0.0f;

// The draw that makes R(low, high) come out as value.
constexpr float rr(int low, int high, int value) {
    return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(high - low + 1);
}

// Six present students, a scripted view and a virtual clock: an activity
// runs at once, asks only what the test scripted and never sleeps.
class LessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clearWaitMark();
        platform::seedRandom(20240601);
        freshClass();
    }

    // Six present students with empty values: the start of every case.
    static void freshClass() {
        state::resetState();
        for (int i = 0; i < state::kStudentCount; ++i) {
            student(i).Name = "生徒" + std::to_string(i + 1);
            student(i).Present = true;
        }
    }

    static state::Student& student(int i) {
        return state::state().Students.at(static_cast<std::size_t>(i));
    }

    static void setValues(int i, const char* iq, const char* attitude, const char* motivation) {
        student(i).IQ = *base::Fixed::parse(iq);
        student(i).Attitude = *base::Fixed::parse(attitude);
        student(i).Motivation = *base::Fixed::parse(motivation);
    }
    static void setEveryone(const char* iq, const char* attitude, const char* motivation) {
        for (int i = 0; i < state::kStudentCount; ++i) setValues(i, iq, attitude, motivation);
    }

    // "I 73.8 A 61 M 60 「そうか」": what a rule list left in a student.
    static std::string summary(int i) {
        const state::Student& s = student(i);
        return "I " + s.IQ.toString() + " A " + s.Attitude.toString() + " M " + s.Motivation.toString() +
               " 「" + s.Msg + "」";
    }

    // Runs the activity with the same draws for each of the six students,
    // who start alike. Each must end as expected and the script must be used
    // up exactly: a rule that skips a draw or takes one too many shifts the
    // next student's draws and shows.
    void runAlike(int (*activity)(), const std::vector<float>& perStudent, int minutes,
                  const std::string& expected) {
        std::vector<float> all;
        for (int i = 0; i < state::kStudentCount; ++i) {
            all.insert(all.end(), perStudent.begin(), perStudent.end());
        }
        platform::ScriptedDraws draws(all);
        EXPECT_EQ(activity(), minutes);
        EXPECT_EQ(draws.remaining(), 0u) << "draws left over";
        for (int i = 0; i < state::kStudentCount; ++i) EXPECT_EQ(summary(i), expected) << "student " << i;
    }

    platform::VirtualClock clock_;
    platform::ClockOverride useClock_{clock_};
    pelto::testing::ScriptedView view_;
    state::ViewOverride useView_{view_};
};

}  // namespace pelto::lessons
