// pelto-make-sounds WAV_FOLDER MID_FOLDER READINGS RECORDINGS
// Writes the game's sound effects and voices into WAV_FOLDER and its music
// into MID_FOLDER as MIDI files (which pelto-render-music renders for the
// game to play), all made from code. The voices are the lines listed in
// RECORDINGS (written by pelto-voice-lines), spoken by espeak-ng from the
// kana in READINGS; where espeak-ng is not installed, or a line (a class
// name added later) has no reading, our own babble voice says it. A file is
// rewritten only when its bytes change, and nothing is made at all when the
// list and the readings are those of the last run and this program was not
// built since (the build runs it after every new list, and a new list is
// written whenever the rules change, mostly with the same lines).
#include "base/CommandLine.h"
#include "Effects.h"
#include "Espeak.h"
#include "Pieces.h"
#include "Readings.h"
#include "Recordings.h"
#include "Voice.h"
#include "OutputFiles.h"
#include "Wav.h"


#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelto;

namespace {

// The kana espeak-ng says for a recording: its reading, or the line itself
// when it is kana already; empty when only the babble voice can say it.
std::string kanaFor(const sound::Readings& readings, const std::string& file, const std::string& line) {
    auto reading = readings.find(sound::recordingName(file));
    if (reading != readings.end()) return reading->second;
    return sound::isPlainKana(line) ? line : std::string();
}

// What a run made its sounds from: the list, the readings and the voice
// (espeak-ng or babble). RECORDINGS + ".made" keeps it, followed by the
// files the run wrote.
constexpr std::string_view kWrittenMark = "\n--- written:\n";

std::string madeFrom(const std::string& list, const fs::path& readingsFile, bool espeak) {
    return list + "\n" + tools::readWhole(readingsFile).value_or("") + (espeak ? "\nespeak-ng" : "\nbabble");
}

// True when the last run made the sounds from the same things, every file it
// wrote is still there, and this program was not built since.
bool madeAlready(const fs::path& keyFile, const std::string& key) {
    std::optional<std::string> last = tools::readWhole(keyFile);
    if (!last || !last->starts_with(key + std::string(kWrittenMark))) return false;
    std::string_view written = std::string_view(*last).substr(key.size() + kWrittenMark.size());
    while (!written.empty()) {
        std::size_t end = written.find('\n');
        if (!fs::exists(fs::path(std::string(written.substr(0, end))))) return false;
        written = end == std::string_view::npos ? std::string_view() : written.substr(end + 1);
    }
    std::error_code error;
    fs::file_time_type made = fs::last_write_time(keyFile, error);
    fs::file_time_type built = fs::last_write_time("/proc/self/exe", error);
    return !error && built <= made;
}

// A sound of an earlier run that this one did not make (a line the game no
// longer says, or says from a file of another name) would stay beside the
// others and be installed with them.
void removeOthers(const fs::path& folder, const std::set<fs::path>& written) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".wav" && !written.count(entry.path())) fs::remove(entry.path(), error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-make-sounds WAV_FOLDER MID_FOLDER READINGS RECORDINGS\n";
    if (base::answeredHelpOrVersion(argc, argv, "pelto-make-sounds", kUsage)) return 0;
    if (argc != 5) {
        std::cerr << kUsage;
        return 2;
    }
    std::string readingsError;
    std::optional<sound::Readings> readings = sound::readReadings(argv[3], readingsError);
    if (!readings) {
        std::cerr << "pelto-make-sounds: " << readingsError << "\n";
        return 1;
    }
    std::string listError;
    std::optional<std::string> listText = tools::readWhole(argv[4]);
    std::optional<std::vector<sound::Recording>> lines =
        listText ? sound::parseRecordings(*listText, listError) : std::nullopt;
    if (!lines) {
        std::cerr << "pelto-make-sounds: " << argv[4] << ": " << (listText ? listError : "cannot be read") << "\n";
        return 1;
    }
    const bool espeak = sound::espeakAvailable();
    const fs::path keyFile = std::string(argv[4]) + ".made";
    std::string key = madeFrom(*listText, argv[3], espeak);
    if (madeAlready(keyFile, key)) {
        std::cout << "pelto-make-sounds: the lines, the readings and the synthesiser are as last time\n";
        return 0;
    }
    key += kWrittenMark;
    std::set<fs::path> written;
    auto write = [&key, &written](const fs::path& file, const std::string& bytes) {
        key += file.string() + "\n";
        written.insert(file);
        return tools::writeIfChanged(file, bytes);
    };
    const fs::path wavFolder = argv[1];
    const fs::path midFolder = argv[2];
    std::error_code error;
    fs::create_directories(wavFolder, error);
    fs::create_directories(midFolder, error);
    bool ok = true;
    for (const sound::NamedWave& effect : sound::makeEffects()) {
        ok &= write(wavFolder / effect.file, sound::wavBytes(effect.wave));
    }
    if (!espeak) std::cerr << "pelto-make-sounds: espeak-ng not found, voices made by babble\n";
    std::vector<sound::SpeechJob> jobs;
    for (const sound::Recording& line : *lines) {
        jobs.push_back({espeak ? kanaFor(*readings, line.file, line.text) : std::string(), line.speaker});
    }
    std::vector<std::optional<sound::Wave>> spoken = sound::speakAll(jobs);
    int voices = 0;
    int babbled = 0;
    std::size_t index = 0;
    for (const sound::Recording& line : *lines) {
        std::optional<sound::Wave>& wave = spoken[index++];
        if (!wave) {
            if (espeak) std::cerr << "pelto-make-sounds: \"" << line.text << "\" has no reading, babbled\n";
            wave = sound::babble(line.text, line.speaker);
            ++babbled;
        }
        if (wave->samples.empty()) continue;
        ok &= write(wavFolder / line.file, sound::wavBytes(*wave));
        ++voices;
    }
    for (const sound::NamedPiece& piece : sound::makePieces()) {
        ok &= write(midFolder / piece.file, sound::midiBytes(piece.piece));
    }
    removeOthers(wavFolder, written);
    if (!ok || !tools::writeIfChanged(keyFile, key)) return 1;
    fs::last_write_time(keyFile, fs::file_time_type::clock::now(), error);
    std::cout << "pelto-make-sounds: 5 effects, " << voices << " voices (" << babbled
              << " babbled), 3 pieces\n";
    return 0;
}
