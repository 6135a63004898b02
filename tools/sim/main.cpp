// pelto-sim: plays whole games of Pelto's classes without a window and prints
// how they went, for class designers and for our own tests.
//
//   pelto-sim [--class FILE]... [--games N] [--seed S] [--difficulty 0|1|2]
//             [--strategy random|teacher] [--plan FILE] [--json] [--history DIR] [--check]
//             [--suspend-resume] [--progress] [--blocks [--jobs N]]
//
// --progress prints "progress N" after every 50 games played, for a program
// that shows how far the games have come (the class editor's estimate).
//
// --check watches every game for broken rules of the game state (values out
// of bounds, time lost outside the activities, a negative score, a school
// that does not exist) and exits with 4 when one was found.
//
// --suspend-resume sends every game through the save file at every save
// point (written, the state thrown away, read back): the output must be the
// same as without it, byte for byte. A game that does not come back ends
// the run with 5.
//
// --blocks plays the games in blocks of 50, each from a seed of its own
// (block 0 from --seed itself), on one worker process per core this program
// may run on (--jobs N says how many): the output is the same for any number
// of workers, and differs from an unblocked run's beyond the first block. A
// worker that fails ends the run with 6. The class editor's estimate plays
// this way; --history, --check and --suspend-resume play unblocked only.

#include "Blocks.h"
#include "GameRunner.h"
#include "Plan.h"
#include "Players.h"
#include "Summary.h"

#include "base/CommandLine.h"
#include "platform/Random.h"
#include "state/FolderNames.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace pelto;

constexpr int kInputError = 3;
constexpr int kBrokenRule = 4;
constexpr int kNotResumed = 5;
constexpr int kWorkerFailed = 6;
constexpr int kProgressStep = 50;

struct Options {
    std::vector<fs::path> classes;
    int games = 100;
    unsigned seed = 1;
    int difficulty = 0;
    std::string strategy = "random";
    std::optional<fs::path> planFile;
    std::optional<fs::path> history;
    bool json = false;
    bool check = false;
    bool suspendResume = false;
    bool progress = false;
    bool blocks = false;
    std::optional<int> jobs;
};

constexpr std::string_view kUsage =
    "usage: pelto-sim [--class FILE]... [--games N] [--seed S] [--difficulty 0|1|2]\n"
    "                 [--strategy random|teacher] [--plan FILE] [--json] [--history DIR]\n"
    "                 [--check] [--suspend-resume] [--progress] [--blocks [--jobs N]]\n"
    "       pelto-sim --help | --version\n";

[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "pelto-sim: " << problem << "\n" << kUsage;
    std::exit(base::kUsageError);
}

int wholeNumber(const std::string& text, const std::string& option, int low, int high) {
    try {
        std::size_t used = 0;
        long value = std::stol(text, &used);
        if (used == text.size() && value >= low && value <= high) return static_cast<int>(value);
    } catch (const std::exception&) {
    }
    usage(option + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high));
}

Options parse(int argc, char** argv) {
    if (base::answeredHelpOrVersion(argc, argv, "pelto-sim", kUsage)) std::exit(0);
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--class") o.classes.emplace_back(value());
        else if (arg == "--games") o.games = wholeNumber(value(), arg, 1, 100'000'000);
        else if (arg == "--seed") o.seed = static_cast<unsigned>(wholeNumber(value(), arg, 0, 2'147'483'647));
        else if (arg == "--difficulty") o.difficulty = wholeNumber(value(), arg, 0, 2);
        else if (arg == "--strategy") {
            o.strategy = value();
            if (o.strategy != "random" && o.strategy != "teacher") usage("unknown strategy " + o.strategy);
        } else if (arg == "--plan") o.planFile = value();
        else if (arg == "--history") o.history = value();
        else if (arg == "--json") o.json = true;
        else if (arg == "--check") o.check = true;
        else if (arg == "--suspend-resume") o.suspendResume = true;
        else if (arg == "--progress") o.progress = true;
        else if (arg == "--blocks") o.blocks = true;
        else if (arg == "--jobs") o.jobs = wholeNumber(value(), arg, 1, 1024);
        else usage("unknown option " + arg);
    }
    if (o.jobs && !o.blocks) usage("--jobs needs --blocks");
    if (o.blocks && (o.history || o.check || o.suspendResume)) {
        usage("--blocks plays without --history, --check and --suspend-resume");
    }
    return o;
}

// The shipped classes: every class file in the class folder beside this
// program (in the build tree), or else in an installed copy's data folder,
// in the order of the class list.
std::vector<fs::path> shippedClasses() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    std::error_code error;
    fs::path folder = programs / state::kClassFolderName;
    if (!fs::is_directory(folder, error)) folder = programs / PELTO_DATA_FROM_BINARY / state::kClassFolderName;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".ini") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The random player's own generator starts from `seed`.
std::unique_ptr<sim::Player> makePlayer(const Options& o, const std::optional<sim::Plan>& plan, unsigned seed) {
    if (plan) return std::make_unique<sim::PlanPlayer>(*plan);
    if (o.strategy == "teacher") return std::make_unique<sim::TeacherPlayer>(o.difficulty);
    return std::make_unique<sim::RandomPlayer>(seed, o.difficulty);
}

void sayProgress(const Options& o, int gamesPlayed) {
    if (o.progress && gamesPlayed % kProgressStep == 0) std::cout << "progress " << gamesPlayed << std::endl;
}

// The games of one class in blocks (--blocks): each block plays with a
// player, a runner and a game generator of its own. False when a worker
// failed.
bool playInBlocks(const Options& o, const std::optional<sim::Plan>& plan, const fs::path& file,
                  sim::ClassSummary& summary) {
    auto playBlock = [&](int block, int count, const sim::KeepRecord& keep) {
        std::unique_ptr<sim::Player> player = makePlayer(o, plan, o.seed + static_cast<unsigned>(block));
        sim::GameRunner runner(*player, std::nullopt);
        runner.passTime(sim::blockClockOffsetSeconds(block));
        runner.check(file);
        platform::seedRandom(sim::blockSeed(o.seed, block));
        for (int g = 0; g < count; ++g) keep(runner.play(file));
    };
    std::optional<std::vector<sim::GameRecord>> records = sim::playInBlocks(
        o.games, o.jobs.value_or(sim::availableCores()), playBlock, [&](int played) { sayProgress(o, played); });
    if (!records) return false;
    for (const sim::GameRecord& record : *records) summary.add(record);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parse(argc, argv);
    std::optional<sim::Plan> plan;
    if (o.planFile) {
        std::ifstream in(*o.planFile, std::ios::binary);
        if (!in) {
            std::cerr << "pelto-sim: " << o.planFile->string() << ": cannot read the plan\n";
            return kInputError;
        }
        std::stringstream text;
        text << in.rdbuf();
        sim::PlanError error;
        plan = sim::parsePlan(text.str(), o.planFile->string(), error);
        if (!plan) {
            std::cerr << "pelto-sim: " << error.message() << "\n";
            return kInputError;
        }
    }
    if (o.classes.empty()) o.classes = shippedClasses();
    if (o.classes.empty()) {
        std::cerr << "pelto-sim: no class files found (give one with --class)\n";
        return kInputError;
    }

    int status = 0;
    for (const fs::path& file : o.classes) {
        std::unique_ptr<sim::Player> player = makePlayer(o, plan, o.seed);
        sim::GameRunner runner(*player, o.history);
        sim::InvariantChecker checker;
        if (o.check) runner.checkWith(checker);
        if (o.suspendResume) runner.suspendAndResumeEverywhere();
        if (std::string problem = runner.check(file); !problem.empty()) {
            std::cerr << "pelto-sim: " << problem << "\n";
            status = kInputError;
            continue;
        }
        sim::ClassSummary summary(runner.className(), file.filename().string());
        if (o.blocks && !playInBlocks(o, plan, file, summary)) {
            std::cerr << "pelto-sim: " << file.string() << ": a worker did not finish its games\n";
            return kWorkerFailed;
        }
        try {
            platform::seedRandom(o.seed);
            for (int g = 0; g < o.games && !o.blocks; ++g) {
                summary.add(runner.play(file));
                sayProgress(o, g + 1);
            }
        } catch (const std::runtime_error& e) {
            std::cerr << "pelto-sim: " << e.what() << "\n";
            return kNotResumed;
        }
        sim::ClassSummary::Details details{plan.has_value(), !plan && o.strategy == "teacher"};
        std::cout << (o.json ? summary.json(details) + "\n" : summary.text(details));
        std::cout.flush();
        if (checker.problemCount() > 0) {
            std::cerr << "pelto-sim: " << file.string() << ": " << checker.problemCount() << " broken rules\n";
            for (const std::string& problem : checker.problems()) std::cerr << "  " << problem << "\n";
            status = kBrokenRule;
        }
    }
    return status;
}
