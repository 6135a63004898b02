#pragma once

#include "SimView.h"

#include <array>
#include <string>
#include <vector>

namespace pelto::sim {

// What one game left behind, read from the state when it ended.
struct GameRecord {
    bool reachedExam = false;
    double score = 0;
    int level = 0;
    std::array<int, state::kStudentCount> school{};  // -1 when the student had none
    std::array<bool, state::kStudentCount> passed{};
    std::array<FinalValues, state::kStudentCount> values{};
    SchoolChances chances{};
    std::array<std::string, state::kStudentCount> names;
};

// The figures of many games of one class. Scores, levels and pass rates
// count only the games that reached the exam day; a failed morning ends a
// game unrecorded and counts only as a morning failure.
class ClassSummary {
public:
    ClassSummary(std::string className, std::string file) : className_(std::move(className)), file_(std::move(file)) {}

    void add(const GameRecord& game);

    // What the outputs hold beside the class's figures: each student's
    // final values and pass rate (for a plan), and each student's chance at
    // every school and the schools he was sent to (for the teacher).
    struct Details {
        bool values = false;
        bool schools = false;
    };
    // Human-readable block.
    std::string text(Details details) const;
    // One JSON object on one line.
    std::string json(Details details) const;

private:
    struct Stat {
        double mean = 0, sd = 0;
    };
    struct StudentFigures {
        Stat values[3];  // IQ, Attitude, Motivation
        double passRate = 0;
        std::array<double, state::kSchoolCount> chance{};
        std::array<int, state::kSchoolCount> sent{};
    };
    // Everything both outputs print, counted once.
    struct Figures {
        Stat score, level;
        double medianScore = 0;
        std::array<int, 17> levels{};
        std::array<int, state::kSchoolCount> sent{}, passed{};
        std::array<StudentFigures, state::kStudentCount> students{};
    };
    static Stat stat(const std::vector<double>& values);
    std::string studentName(std::size_t i) const;
    Figures figures() const;

    std::string className_;
    std::string file_;
    int games_ = 0;
    std::vector<GameRecord> finished_;  // the games that reached the exam day
};

}  // namespace pelto::sim
