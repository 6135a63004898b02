#pragma once

#include "Players.h"
#include "SimView.h"
#include "Summary.h"

#include "days/Suspend.h"
#include "platform/Clock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace pelto::sim {

// Plays whole games of one class file with no window, no sound and no
// waiting: the game runs on a virtual clock, in a program folder of its own
// (so the player's settings, classes and history are never touched), and
// records no play history unless a history folder is given.
class GameRunner {
public:
    GameRunner(Player& player, std::optional<std::filesystem::path> historyFolder);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Reads the class once to check it; the empty text when it can be
    // played, else one line naming the file and what is wrong.
    std::string check(const std::filesystem::path& classFile);
    // Plays one game of the class from its difficulty choice to its end.
    GameRecord play(const std::filesystem::path& classFile);
    const std::string& className() const { return className_; }
    // Checks the game state's rules after every drawing and activity of the
    // games played from now on.
    void checkWith(InvariantChecker& checker) { view_.setChecker(&checker); }
    // Every game from now on goes through the save file at every save
    // point: written, the whole state thrown away (reset, the generator
    // reseeded with something else), read back, and played on. A game that
    // does not come back throws std::runtime_error.
    void suspendAndResumeEverywhere();
    // Lets virtual time pass before the next game, as if the player had
    // waited that long.
    void passTime(double seconds) { clock_.advance(seconds); }

private:
    // The round trip at each save point.
    class RoundTrip final : public days::GameKeeper {
    public:
        explicit RoundTrip(GameRunner& runner) : runner_(runner) {}
        void save(state::SavePoint point) override;
        void discard() override {}

    private:
        GameRunner& runner_;
    };

    bool load(const std::filesystem::path& classFile, std::string& problem);

    platform::VirtualClock clock_;
    platform::ClockOverride useClock_;
    SimView view_;
    state::ViewOverride useView_;
    std::filesystem::path programFolder_;
    std::string className_;
    // The class as the loader left it, so that a game of a fixed class
    // starts from memory instead of reading the file again. A random class
    // is read anew for every game: each reading draws new students.
    std::filesystem::path loadedFile_;
    RoundTrip roundTrip_{*this};
    std::optional<days::KeeperOverride> keeping_;
    bool randomClass_ = false;
    state::ClassState loadedClass_;
    std::array<state::Student, state::kStudentCount> loadedStudents_;
};

}  // namespace pelto::sim
