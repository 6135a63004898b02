#include "Espeak.h"

#include "Readings.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace pelto::sound {

namespace {

// The students' voice is a little above the engine's own pitch at a calm
// pace; the principal's is low and slow, an old man's.
struct VoiceSettings {
    const char* pitch;  // 0..99
    const char* speed;  // words a minute
};
VoiceSettings settingsOf(Speaker speaker) {
    return speaker == Speaker::Student ? VoiceSettings{"55", "150"} : VoiceSettings{"15", "115"};
}

// Runs the program with `input` on its standard input and returns what it
// writes on its standard output; nothing when it cannot be started or fails.
std::optional<std::string> run(const std::vector<std::string>& arguments, const std::string& input) {
    int toChild[2];
    int fromChild[2];
    // Close-on-exec, so a process started meanwhile by another thread does
    // not hold these pipes open (its child would never see the input end).
    if (pipe2(toChild, O_CLOEXEC) != 0) return std::nullopt;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return std::nullopt;
    }
    // The kana of one line are far below a pipe's buffer: written whole
    // before the answer is read.
    bool written = write(toChild[1], input.data(), input.size()) == static_cast<ssize_t>(input.size());
    close(toChild[1]);
    std::string output;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fromChild[0], buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(fromChild[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

std::vector<std::string> argumentsFor(Speaker speaker) {
    VoiceSettings settings = settingsOf(speaker);
    return {"espeak-ng", "-v", "ja", "-b", "1", "-p", settings.pitch, "-s", settings.speed,
            "--stdout", "--stdin"};
}

// Written to a pipe, the engine cannot go back to fill in its header's
// sizes, so they are set from the bytes actually received.
std::optional<Wave> parseStreamedWav(std::string bytes) {
    constexpr std::size_t kHeader = 44;
    if (bytes.size() < kHeader || bytes.compare(36, 4, "data") != 0) return std::nullopt;
    auto putLe = [&](std::size_t at, std::size_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<char>(value >> (8 * i));
        }
    };
    std::size_t data = (bytes.size() - kHeader) & ~std::size_t{1};
    bytes.resize(kHeader + data);
    putLe(4, bytes.size() - 8);
    putLe(40, data);
    return parseWav(bytes);
}

// Cuts the near-silent lead-in and tail the engine adds, keeping a breath.
void trimSilence(Wave& wave) {
    constexpr float kQuiet = 0.01f;
    auto loud = [](float s) { return std::fabs(s) > kQuiet; };
    auto first = std::find_if(wave.samples.begin(), wave.samples.end(), loud);
    if (first == wave.samples.end()) return;
    auto last = std::find_if(wave.samples.rbegin(), wave.samples.rend(), loud).base();
    auto margin = static_cast<std::ptrdiff_t>(wave.rate / 50);
    first -= std::min(margin, first - wave.samples.begin());
    last += std::min(margin, wave.samples.end() - last);
    wave.samples = std::vector<float>(first, last);
}

}  // namespace

bool espeakAvailable() {
    return speakKana("あ", Speaker::Student).has_value();
}

std::optional<Wave> speakKana(const std::string& kana, Speaker speaker) {
    if (!isPlainKana(kana)) return std::nullopt;
    std::optional<std::string> bytes = run(argumentsFor(speaker), kana);
    if (!bytes) return std::nullopt;
    std::optional<Wave> wave = parseStreamedWav(std::move(*bytes));
    if (!wave || wave->samples.empty()) return std::nullopt;
    trimSilence(*wave);
    if (measure(*wave).peak <= 0) return std::nullopt;
    finish(*wave, speaker == Speaker::Student ? 0.6f : 0.65f, 0.005, 0.03);
    return wave;
}

std::vector<std::optional<Wave>> speakAll(const std::vector<SpeechJob>& jobs) {
    std::vector<std::optional<Wave>> waves(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            waves[i] = speakKana(jobs[i].kana, jobs[i].speaker);
        }
    };
    // The engine spends much of each run starting up; a few at once keep
    // the build short even on a small machine.
    unsigned count = std::clamp(std::thread::hardware_concurrency() * 2, 2u, 8u);
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return waves;
}

}  // namespace pelto::sound
