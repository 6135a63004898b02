#pragma once

#include "Summary.h"

#include <functional>

namespace pelto::sim {

// Many games played in fixed blocks, each from a seed of its own, on as
// many worker processes as there are cores: block b plays the same games
// whichever worker plays it and however many there are, and the records
// come back in block order, so the figures do not depend on the machine.
inline constexpr int kBlockGames = 50;

// The game generator's seed of a block. Block 0 plays from the run's seed
// itself, so a run of one block plays the games an unblocked run plays.
double blockSeed(unsigned seed, int block);
// How far the block's virtual clock starts after the first block's: the
// random class seeds itself from the time of day, so every block draws
// other students.
double blockClockOffsetSeconds(int block);
// The cores this program may run on (its affinity mask, as `taskset`
// sets it).
int availableCores();

// Plays `games` games in blocks on `workers` processes forked from this
// one. playBlock(block, count, keep) plays `count` games of a block in the
// worker and hands each record to keep; played(done) is called in this
// process as records arrive. The records in block order, or nothing when a
// worker failed (it said why on standard error).
using KeepRecord = std::function<void(const GameRecord&)>;
std::optional<std::vector<GameRecord>> playInBlocks(int games, int workers,
                                                    const std::function<void(int, int, const KeepRecord&)>& playBlock,
                                                    const std::function<void(int)>& played);

}  // namespace pelto::sim
