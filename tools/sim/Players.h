#pragma once

#include "Plan.h"
#include "teacher/Teacher.h"
#include "teacher/VisibleClassroom.h"

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace pelto::sim {

// Whoever answers the game's questions in the simulator: a strategy or a
// teaching plan. Menus are identified by their titles and choice texts, the
// way a player reads them.
class Player {
public:
    virtual ~Player() = default;
    virtual void newGame() {}
    // A player who looks at the classroom is shown it, as the game has drawn
    // it, before every answer. Keeping that picture costs time, so players
    // who decide without looking say no.
    virtual bool looks() const { return false; }
    // Whether he looks before answering this menu or student choice (he
    // always looks before choosing an activity). Drawing up the picture of
    // the classroom is most of what looking costs.
    virtual bool looksBefore(const std::string& /*title*/) const { return looks(); }
    virtual void see(const teacher::VisibleClassroom&) {}
    // The chosen index, or -1 to cancel (only where cancelling is allowed).
    virtual int menu(const std::string& title, const std::vector<std::string>& choices, bool noCancel) = 0;
    virtual int student(const std::string& title) = 0;
    virtual std::string command() = 0;
};

// The difficulty menu asks with the class name as its title; every career
// choice menu ends in "の進学校は?".
bool isDifficultyMenu(const std::vector<std::string>& choices);
bool isCareerMenu(const std::string& title);

// Finds the choice a plan word names (namesChoice), a school index on the
// school menu, or the number of sheets on the sheet menu. -1 when nothing
// fits.
int matchAnswer(const std::string& word, const std::string& title, const std::vector<std::string>& choices);

// Picks activities and answers at random, never leaving the game. It has a
// generator of its own so that its choices do not shift the game's draws.
class RandomPlayer : public Player {
public:
    RandomPlayer(unsigned seed, int difficulty) : random_(seed), difficulty_(difficulty) {}
    int menu(const std::string& title, const std::vector<std::string>& choices, bool noCancel) override;
    int student(const std::string& title) override;
    std::string command() override;

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    std::mt19937 random_;
    int difficulty_;
};

// Plays a checked teaching plan.
class PlanPlayer : public Player {
public:
    explicit PlanPlayer(Plan plan) : plan_(std::move(plan)) {}
    void newGame() override;
    int menu(const std::string& title, const std::vector<std::string>& choices, bool noCancel) override;
    int student(const std::string& title) override;
    std::string command() override;

private:
    std::string nextAnswer(const std::string& question);

    Plan plan_;
    int day_ = -1;
    std::size_t nextActivity_ = 0;
    int careerStudent_ = 0;
    std::deque<std::string> answers_;
};

// The sensible teacher of Teacher.h, answering the game's questions from
// what it sees of the classroom.
class TeacherPlayer : public Player {
public:
    explicit TeacherPlayer(int difficulty) : teacher_(difficulty) {}
    void newGame() override;
    bool looks() const override { return true; }
    // Only the career choice is decided on the spot; every other answer was
    // chosen with the activity.
    bool looksBefore(const std::string& title) const override { return isCareerMenu(title); }
    // The screen stays up while its question is answered.
    void see(const teacher::VisibleClassroom& screen) override { screen_ = &screen; }
    int menu(const std::string& title, const std::vector<std::string>& choices, bool noCancel) override;
    int student(const std::string& title) override;
    std::string command() override;

private:
    teacher::Teacher teacher_;
    const teacher::VisibleClassroom* screen_ = nullptr;
    int careerStudent_ = 0;
    int chosenStudent_ = -1;
    std::deque<std::string> answers_;
};

}  // namespace pelto::sim
