/*
 * Splits a run into blocks, forks workers that each play a fixed share of them, and gathers the
 * records in the parent. A worker sends each record as a frame down its own pipe; the parent polls
 * the pipes, cuts the bytes back into frames and files each record under its block. Once the pipes
 * have closed it reaps the workers, checks each block's count and joins the blocks in order. A
 * failure on the way clears one flag, which turns the result into nothing after the started
 * workers have been waited for.
 */
#include "Blocks.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <type_traits>

namespace pelto::sim {
namespace {

// A block's seeds step by 1/65536: exact in a double for every seed the
// command line takes (below 2^31), and never another block's.
constexpr double kSeedStep = 1.0 / 65536;
constexpr double kClockStepSeconds = 3600;

// A record travels from a worker as one frame: its size, its block, the
// record's fixed part as it lies in memory (both ends are this program)
// and the students' names, each after its length.
template <typename T>
void put(std::string& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
bool take(std::string_view& bytes, T& value) {
    // The bytes may lie at any alignment within the frame, so the value is copied out, not read
    // through a cast pointer. Too few bytes leave both the view and the value as they were.
    static_assert(std::is_trivially_copyable_v<T>);
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
}

// The order of the fields here is the format: unframe has to take them in the same order and with
// the same types. The leading size counts the payload without its own four bytes.
std::string frame(int block, const GameRecord& r) {
    std::string payload;
    put(payload, block);
    put(payload, r.reachedExam);
    put(payload, r.score);
    put(payload, r.level);
    put(payload, r.school);
    put(payload, r.passed);
    put(payload, r.values);
    put(payload, r.chances);
    for (const std::string& name : r.names) {
        put(payload, static_cast<std::uint32_t>(name.size()));
        payload += name;
    }
    std::string bytes;
    put(bytes, static_cast<std::uint32_t>(payload.size()));
    return bytes + payload;
}

bool unframe(std::string_view payload, int& block, GameRecord& r) {
    bool ok = take(payload, block) && take(payload, r.reachedExam) && take(payload, r.score) &&
              take(payload, r.level) && take(payload, r.school) && take(payload, r.passed) &&
              take(payload, r.values) && take(payload, r.chances);
    // Each length is checked against what is left before the name is cut out. Bytes left over at
    // the end also fail the frame, as they mean that the two sides disagree on the layout.
    for (std::string& name : r.names) {
        std::uint32_t size = 0;
        if (!ok || !take(payload, size) || payload.size() < size) return false;
        name = payload.substr(0, size);
        payload.remove_prefix(size);
    }
    return ok && payload.empty();
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A pipe may accept just part of the bytes, so the loop goes on from where the last write
        // stopped; a write interrupted by a signal is simply tried again.
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The last block takes the remainder: of 120 games, block 2 gets min(50, 120 - 100) = 20.
int blockGames(int games, int block) { return std::min(kBlockGames, games - block * kBlockGames); }

[[noreturn]] void work(int worker, int workers, int blocks, int games, int out,
                       const std::function<void(int, int, const KeepRecord&)>& playBlock) {
    int status = 0;
    try {
        // Blocks are dealt out by stride, so workers need no talk among themselves: with 3 workers
        // and 8 blocks, worker 1 plays 1, 4 and 7. A failed write ends the loop after the current
        // block.
        for (int block = worker; block < blocks && status == 0; block += workers) {
            playBlock(block, blockGames(games, block), [&](const GameRecord& record) {
                if (!writeAll(out, frame(block, record))) status = 1;
            });
        }
    } catch (const std::exception& e) {
        std::cerr << "pelto-sim: " << e.what() << std::endl;
        status = 1;
    }
    // Straight out: the destructors and buffers are the parent's.
    ::_exit(status);
}

// What one worker's pipe has brought so far.
struct Worker {
    int pid = -1;
    int pipe = -1;
    std::string pending;
};

}  // namespace

// Seed 7 gives block 1 the seed 7 + 1/65536. Block 65536 would reach 8, where another run's block
// 0 starts, so runs stay apart below that many blocks.
double blockSeed(unsigned seed, int block) { return seed + block * kSeedStep; }

double blockClockOffsetSeconds(int block) { return block * kClockStepSeconds; }

int availableCores() {
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return std::max(1, CPU_COUNT(&cores));
}

std::optional<std::vector<GameRecord>> playInBlocks(int games, int workers,
                                                    const std::function<void(int, int, const KeepRecord&)>& playBlock,
                                                    const std::function<void(int)>& played) {
    // Rounds up, so 120 games make 3 blocks. There must be at least one game, because clamp needs
    // its upper bound to be no less than 1.
    const int blocks = (games + kBlockGames - 1) / kBlockGames;
    workers = std::clamp(workers, 1, blocks);
    std::vector<std::vector<GameRecord>> byBlock(static_cast<std::size_t>(blocks));
    std::vector<Worker> pool(static_cast<std::size_t>(workers));
    // Text still buffered at the fork would be copied into each child and could come out twice.
    std::fflush(nullptr);
    std::cout.flush();
    bool ok = true;
    for (int w = 0; w < workers && ok; ++w) {
        int ends[2];
        if (::pipe(ends) != 0) {
            ok = false;
            break;
        }
        int pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            // The child inherits the read ends of the workers started before it. Held open here,
            // they would keep those pipes alive even after the parent had gone.
            for (int v = 0; v < w; ++v) ::close(pool[static_cast<std::size_t>(v)].pipe);
            work(w, workers, blocks, games, ends[1], playBlock);
        }
        ::close(ends[1]);
        if (pid < 0) {
            ::close(ends[0]);
            ok = false;
            break;
        }
        // Slots are filled only after a successful fork; the others keep -1 in both fields, which
        // the loops below skip.
        pool[static_cast<std::size_t>(w)] = {pid, ends[0], {}};
    }

    int done = 0;
    std::vector<pollfd> open;
    for (;;) {
        open.clear();
        for (const Worker& worker : pool) {
            if (worker.pipe >= 0) open.push_back({worker.pipe, POLLIN, 0});
        }
        if (open.empty()) break;
        if (::poll(open.data(), open.size(), -1) < 0 && errno != EINTR) ok = false;
        for (Worker& worker : pool) {
            if (worker.pipe < 0) continue;
            auto ready = std::find_if(open.begin(), open.end(), [&](const pollfd& p) { return p.fd == worker.pipe; });
            // After an interrupted poll revents is still 0 from the setup above, so the round
            // reads nothing and polls again.
            if (ready == open.end() || ready->revents == 0) continue;
            char buffer[1 << 16];
            ssize_t n = ::read(worker.pipe, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // End of file comes when the worker has exited and its write end is closed. A half
            // frame left in pending is dropped, and the count check below then finds its record
            // missing.
            if (n <= 0) {
                ::close(worker.pipe);
                worker.pipe = -1;
                continue;
            }
            worker.pending.append(buffer, static_cast<std::size_t>(n));
            std::uint32_t size = 0;
            std::string_view rest = worker.pending;
            // One read may bring several frames or part of one. If 200 bytes of a 300-byte payload
            // are here, the loop stops and pending keeps them along with the size, since take
            // moved only the view.
            while (take(rest, size) && rest.size() >= size) {
                int block = -1;
                GameRecord record;
                if (!unframe(rest.substr(0, size), block, record) || block < 0 || block >= blocks) ok = false;
                else byBlock[static_cast<std::size_t>(block)].push_back(std::move(record));
                rest.remove_prefix(size);
                played(++done);
                // Erasing shifts the string's bytes, so the view has to be taken afresh before the
                // next frame.
                worker.pending.erase(0, worker.pending.size() - rest.size());
                rest = worker.pending;
            }
        }
    }
    // Waiting comes after the pipes are drained: a worker blocked on a full pipe would otherwise
    // never exit. Death by a signal counts as failure too.
    for (const Worker& worker : pool) {
        int status = 0;
        if (worker.pid > 0 && (::waitpid(worker.pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            ok = false;
        }
    }
    std::vector<GameRecord> records;
    for (int block = 0; block < blocks && ok; ++block) {
        std::vector<GameRecord>& mine = byBlock[static_cast<std::size_t>(block)];
        // A block is played by one worker and its pipe keeps order, so a full count means the
        // games stand in the order they were played.
        ok = static_cast<int>(mine.size()) == blockGames(games, block);
        std::move(mine.begin(), mine.end(), std::back_inserter(records));
    }
    if (!ok) return std::nullopt;
    return records;
}

}  // namespace pelto::sim
