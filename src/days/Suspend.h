#pragma once

#include "state/SuspendFile.h"

#include <filesystem>

namespace pelto::days {

// A game is never lost: the day loop hands its place to a keeper at every
// save point, and the keeper is told when the game has ended for good (the
// final screen, a failed morning, "ﾒﾆｭｰへ戻る"). Escape and closing the
// window keep the last place.
class GameKeeper {
public:
    virtual ~GameKeeper() = default;
    virtual void save(state::SavePoint point) = 0;
    virtual void discard() = 0;
};

// The keeper the day loop talks to; none (nothing kept) until one is
// installed: the program keeps games in its folder, the simulator can run
// every game through the save file, tests usually keep nothing.
void keepGame(state::SavePoint point);
void gameEnded();

class KeeperOverride {
public:
    explicit KeeperOverride(GameKeeper& keeper);
    ~KeeperOverride();
    KeeperOverride(const KeeperOverride&) = delete;
    KeeperOverride& operator=(const KeeperOverride&) = delete;

private:
    GameKeeper* previous_;
};

// The program's keeper: the game goes to "Pelto-Save.ini" in AppPath with
// the screen's look; a save that fails leaves the last one and says why on
// standard error, and the game goes on.
class FileKeeper final : public GameKeeper {
public:
    void save(state::SavePoint point) override;
    void discard() override;
};

std::filesystem::path suspendFile();     // AppPath + "Pelto-Save.ini"
std::filesystem::path badSuspendFile();  // AppPath + "Pelto-Save.bad.ini", the newest refused save

// At program start, before anything else: when a suspended game exists the
// principal offers it ("続きから" plays it on from where it was left,
// "新しく始める" asks once more and discards it). A file that cannot be
// played on is moved aside as "Pelto-Save.bad.ini" (the two refused before
// it stay as "Pelto-Save.bad-2.ini" and "-3"), and the scroller says why in
// full, over as many lines as it takes. Returns when the resumed game is
// over, or at once.
void OfferSuspendedGame();

// Puts a suspended game in place (state, generator, screen) and plays on
// from its save point.
void ResumeGame(const state::SuspendedGame& saved);

}  // namespace pelto::days
