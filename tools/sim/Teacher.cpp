#include "Players.h"

#include "core/GameState.h"

#include <algorithm>

namespace pelto::sim {
namespace {

using core::Fixed;
using core::state;

struct ClassAverages {
    double iq = 0, attitude = 0, motivation = 0;
};

ClassAverages averages() {
    ClassAverages a;
    for (const core::Student& s : state().Students) {
        a.iq += s.IQ.toDouble() / core::kStudentCount;
        a.attitude += s.Attitude.toDouble() / core::kStudentCount;
        a.motivation += s.Motivation.toDouble() / core::kStudentCount;
    }
    return a;
}

// The student who most needs a word in private: the lowest attitude.
int neediestStudent() {
    const auto& students = state().Students;
    auto lowest = std::min_element(students.begin(), students.end(),
                                   [](const core::Student& a, const core::Student& b) { return a.Attitude < b.Attitude; });
    return static_cast<int>(lowest - students.begin());
}

// The best school the student can still make by the exam. A class that is
// kept keen gains about ten points of intelligence a day, and an exam score
// above 97 needs about 85 % of the school's asked intelligence once attitude
// and motivation are high; the top schools also ask for high attitude and
// motivation, which only students who already show them will reach.
int realisticSchool(const core::Student& s) {
    double daysLeft = state().Class.DaysLeft;
    double projectedIQ = s.IQ.toDouble() + 10.0 * daysLeft;
    double keenness = s.Attitude.toDouble() + s.Motivation.toDouble();
    for (int k = core::kSchoolCount - 1; k > 0; --k) {
        const core::HighSchool& school = state().Schools[static_cast<std::size_t>(k)];
        bool bright = projectedIQ >= 0.85 * (school.ReqIQ.toDouble() + daysLeft);
        bool keen = k < 3 || keenness >= 180;
        if (bright && keen) return k;
    }
    return 0;
}

}  // namespace

void TeacherPlayer::newGame() {
    careerStudent_ = 0;
    handouts_ = 0;
    answers_.clear();
}

int TeacherPlayer::menu(const std::string& title, const std::vector<std::string>& choices, bool) {
    if (isDifficultyMenu(choices)) return difficulty_;
    if (isCareerMenu(title)) {
        int i = careerStudent_++ % core::kStudentCount;
        return realisticSchool(state().Students[static_cast<std::size_t>(i)]);
    }
    if (answers_.empty()) return 0;
    std::string word = answers_.front();
    answers_.pop_front();
    return std::max(0, matchAnswer(word, title, choices));
}

int TeacherPlayer::student(const std::string&) {
    if (!answers_.empty()) answers_.pop_front();
    return neediestStudent();
}

// Reading a moving book lifts attitude and motivation like nothing else;
// once the class is keen, short breaks and dense handouts keep it learning.
std::string TeacherPlayer::command() {
    ClassAverages a = averages();
    int minutesLeft = state().Class.MinutesLeft;
    if (minutesLeft > 5 && (a.attitude < 130 || a.motivation < 120)) {
        answers_ = {"先生が読む", "感動する本"};
        return "本";
    }
    if (minutesLeft > 10 && ++handouts_ % 2 == 0) {
        answers_ = {"応用", "1", "ビッシリ"};
        return "プリント";
    }
    answers_ = {"5分"};
    return "休憩";
}

}  // namespace pelto::sim
