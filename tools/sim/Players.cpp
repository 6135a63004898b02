/*
 * Answers the game's questions in three ways: at random, from a plan, or from a teacher who sees
 * the classroom. For the plan and the teacher, command() fills a queue with the activity's
 * answers, and the menu calls that follow take them from the front, so the queue must match the
 * order of the questions. The difficulty and career menus are recognised first and leave the queue
 * alone. A queued answer that fits no choice throws.
 */
#include "Players.h"

#include "state/GameState.h"
#include "lessons/Activities.h"

#include <stdexcept>

namespace pelto::sim {
namespace {

// Every activity of the bar but "その他", its last.
const std::vector<std::string> kActivities(lessons::kActivityWords.begin(), lessons::kActivityWords.end() - 1);

bool endsWith(std::string_view text, std::string_view tail) {
    // The sizes are compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

int digitOf(const std::string& word) {
    return word.size() == 1 && word[0] >= '0' && word[0] <= '9' ? word[0] - '0' : -1;
}

}  // namespace

bool isDifficultyMenu(const std::vector<std::string>& choices) {
    static const std::vector<std::string> kDifficulties{"初級", "中級", "上級"};
    // The whole list must match in content and order, since the title is no help here.
    return choices == kDifficulties;
}

bool isCareerMenu(const std::string& title) { return endsWith(title, "の進学校は?"); }

int matchAnswer(const std::string& word, const std::string& title, const std::vector<std::string>& choices) {
    int digit = digitOf(word);
    // A digit is never compared with the choice texts. "2" gives place 1 on the sheet menu and
    // place 2 elsewhere, while "0" sheets becomes -1 and is refused.
    if (digit >= 0) {
        // Sheets count from one ("２枚(20分)" is 2); schools are indexes.
        int index = endsWith(title, "を何枚？[10分]") ? digit - 1 : digit;
        return index >= 0 && index < static_cast<int>(choices.size()) ? index : -1;
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (namesChoice(word, choices[i])) return static_cast<int>(i);
    }
    return -1;
}

int RandomPlayer::menu(const std::string& title, const std::vector<std::string>& choices, bool) {
    if (isDifficultyMenu(choices)) return difficulty_;
    if (title == "その他") return 0;  // only the display speed: the random teacher never leaves
    // Never cancels. The list must not be empty, because below() takes a remainder by its size.
    return below(static_cast<int>(choices.size()));
}

int RandomPlayer::student(const std::string&) { return below(state::kStudentCount); }

std::string RandomPlayer::command() {
    // Now and then the "その他" menu, to change the display speed.
    if (below(50) == 0) return "その他";
    return kActivities[static_cast<std::size_t>(below(static_cast<int>(kActivities.size())))];
}

// Without this a second game would start in the middle of a day's list, with answers left over
// from the first.
void PlanPlayer::newGame() {
    day_ = -1;
    nextActivity_ = 0;
    careerStudent_ = 0;
    answers_.clear();
}

std::string PlanPlayer::nextAnswer(const std::string& question) {
    if (answers_.empty()) throw std::runtime_error("the plan has no answer for " + question);
    std::string word = answers_.front();
    answers_.pop_front();
    return word;
}

int PlanPlayer::menu(const std::string& title, const std::vector<std::string>& choices, bool) {
    if (isDifficultyMenu(choices)) return plan_.difficulty;
    // The student is not read from the title: the menus are counted, so they must come in student
    // order. After kStudentCount of them the count starts again with the first student.
    if (isCareerMenu(title)) return plan_.schools[static_cast<std::size_t>(careerStudent_++ % state::kStudentCount)];
    std::string word = nextAnswer("the menu " + title);
    int index = matchAnswer(word, title, choices);
    if (index < 0) throw std::runtime_error("the plan's answer " + word + " is not offered by the menu " + title);
    return index;
}

int PlanPlayer::student(const std::string& title) {
    // parsePlan has already held this word to one digit within the class; digitOf gives -1 for
    // anything else.
    return digitOf(nextAnswer("the student choice " + title));
}

std::string PlanPlayer::command() {
    const state::ClassState& c = state::state().Class;
    // School days already finished: with Days 10 and DaysLeft 7 this is 3, the fourth day of the
    // plan.
    int today = c.Days - c.DaysLeft;
    if (today != day_) {
        day_ = today;
        nextActivity_ = 0;
    }
    const std::vector<PlannedActivity>& activities = plan_.day(today);
    // With three activities, the fourth command of a day gets the first one again.
    const PlannedActivity& a = activities[nextActivity_++ % activities.size()];
    // Replaces the whole queue, so an answer the last activity did not ask for cannot slip into
    // this one.
    answers_.assign(a.answers.begin(), a.answers.end());
    return a.command;
}

void TeacherPlayer::newGame() {
    teacher_.newGame();
    careerStudent_ = 0;
    chosenStudent_ = -1;
    answers_.clear();
}

int TeacherPlayer::menu(const std::string& title, const std::vector<std::string>& choices, bool) {
    if (isDifficultyMenu(choices)) return teacher_.difficulty();
    // Needs a screen set by see(). looksBefore says yes for career menus, so SimView shows one
    // just before this call.
    if (isCareerMenu(title)) return teacher_.school(*screen_, careerStudent_++ % state::kStudentCount);
    if (answers_.empty()) throw std::logic_error("the teacher has no answer for the menu " + title);
    std::string word = answers_.front();
    answers_.pop_front();
    int index = matchAnswer(word, title, choices);
    if (index < 0) throw std::logic_error("the teacher's answer " + word + " is not offered by the menu " + title);
    return index;
}

// Chosen together with the activity in command(), so it takes nothing from the queue, which must
// hold menu answers only.
int TeacherPlayer::student(const std::string&) { return chosenStudent_; }

std::string TeacherPlayer::command() {
    teacher::TeacherMove move = teacher_.nextActivity(*screen_);
    answers_.assign(move.answers.begin(), move.answers.end());
    chosenStudent_ = move.student;
    return move.command;
}

}  // namespace pelto::sim
