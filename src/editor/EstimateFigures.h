#pragma once

#include "state/HighSchool.h"
#include "state/Student.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pelto::editor {

// How many games of a class the estimate plays, and the seed it plays
// them from: the same class gives the same estimate, and an edit changes
// it only by what the edit does.
inline constexpr int kEstimateGames = 2000;
inline constexpr int kEstimateSeed = 5;

// What the simulator's teacher made of a class in many games: the figures
// of `pelto-sim --strategy teacher --json`, which the estimate shows.
struct EstimateFigures {
    int games = 0;
    int reachedExam = 0;
    int morningFailures = 0;
    double meanScore = 0;
    double meanLevel = 0;
    std::array<int, 17> levels{};  // games that ended at level 1..17
    struct Student {
        std::string name;
        // His chance to pass each school with the values he reached.
        std::array<double, state::kSchoolCount> chance{};
        // How often the teacher chose each school for him.
        std::array<int, state::kSchoolCount> sent{};
        // The school the teacher chose most often, -1 when no game got so far.
        int recommended() const;
    };
    std::array<Student, state::kStudentCount> students;

    double failedShare() const { return games > 0 ? static_cast<double>(morningFailures) / games : 0.0; }
};

// Reads one line of the simulator's JSON; nothing when it is not one.
std::optional<EstimateFigures> readEstimateFigures(std::string_view json);

// One plain sentence on how the class goes at a difficulty (0..2):
// "中級なら平均レベル9.4。ミキとタロウは一流高校も狙える。"
std::string EstimateSentence(const EstimateFigures& figures, int difficulty);

// The mean level as the panel shows it, to one decimal ("9.6"): the figure
// and the sentence under it say the same number.
std::string MeanLevelText(const EstimateFigures& figures);

}  // namespace pelto::editor
