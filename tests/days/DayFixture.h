#pragma once

#include "state/GameState.h"
#include "state/GameView.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Wait.h"
#include "support/ScriptedView.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace pelto::days {

// A fresh program on a virtual clock with a scripted view: nothing sleeps,
// nothing is drawn, and every wait and every line shown is recorded. The
// program folder is an empty temporary one (no classes, no settings, no
// history) until a test puts files there. Table tests call SetUp() again
// for every case to start from scratch.
class DayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        state::resetState();
        view_ = pelto::testing::ScriptedView{};
        clock_ = platform::VirtualClock{};
        platform::clearWaitMark();
        platform::seedRandom(1);
        folder_.emplace();
        state::GameState& g = state::state();
        g.AppPath = programFolder().string() + "/";
        g.SettingsFile = g.AppPath + "Pelto.ini";
        g.LogPath = g.AppPath + "Pelto-Log/";
    }

    const std::filesystem::path& programFolder() const { return folder_->path(); }

    state::Student& student(int i) { return state::state().Students[static_cast<std::size_t>(i)]; }

    // Six students with the same values and names 生徒0..生徒5.
    void setStudents(base::Fixed iq, base::Fixed attitude, base::Fixed motivation) {
        for (int i = 0; i < state::kStudentCount; ++i) {
            student(i).Name = "生徒" + std::to_string(i);
            student(i).IQ = iq;
            student(i).Attitude = attitude;
            student(i).Motivation = motivation;
        }
    }

    // A class of `days` days on the morning of school day `day` (1 = first).
    void setDay(int days, int day) {
        state::ClassState& c = state::state().Class;
        c.Days = days;
        c.DaysLeft = days - day + 1;
        c.DayMinutes = 120;
        c.MinutesLeft = 120;
        c.KochoMood = 50;
    }

    std::optional<pelto::testing::TempFolder> folder_;
    platform::VirtualClock clock_;
    platform::ClockOverride useClock_{clock_};
    pelto::testing::ScriptedView view_;
    state::ViewOverride useView_{view_};
};

// Draws that decide a chance: kYes passes any chance above 0 %, kNo fails
// any below 100 %.
inline constexpr float kYes = 0.0f;
inline constexpr float kNo = 0.999f;

inline void append(std::vector<float>& draws, std::initializer_list<float> more) {
    draws.insert(draws.end(), more);
}
inline void append(std::vector<float>& draws, const std::vector<float>& more) {
    draws.insert(draws.end(), more.begin(), more.end());
}

// The draws of one morning step: the principal's chance when he is not in
// yet, then for each student still absent (in desk order) five study chances
// (all failing) and the arrival chance.
inline std::vector<float> morningStep(std::optional<bool> principal, const std::vector<bool>& arrivals) {
    std::vector<float> draws;
    if (principal) draws.push_back(*principal ? kYes : kNo);
    for (bool arrives : arrivals) {
        append(draws, {kNo, kNo, kNo, kNo, kNo});
        draws.push_back(arrives ? kYes : kNo);
    }
    return draws;
}

}  // namespace pelto::days
