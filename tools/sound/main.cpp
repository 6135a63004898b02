// pelto-make-sounds WAV_FOLDER MID_FOLDER READINGS RECORDINGS
// Writes the game's sound effects and voices into WAV_FOLDER and its music
// into MID_FOLDER, all made from code. The voices are the lines listed in
// RECORDINGS (written by pelto-voice-lines), spoken by espeak-ng from the
// kana in READINGS; where espeak-ng is not installed, or a line (a class
// name added later) has no reading, our own babble voice says it. A file is
// rewritten only when its bytes change.
#include "CommandLine.h"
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

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-make-sounds WAV_FOLDER MID_FOLDER READINGS RECORDINGS\n";
    if (tools::printedHelp(argc, argv, kUsage)) return 0;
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
    const fs::path wavFolder = argv[1];
    const fs::path midFolder = argv[2];
    std::error_code error;
    fs::create_directories(wavFolder, error);
    fs::create_directories(midFolder, error);
    bool ok = true;
    for (const sound::NamedWave& effect : sound::makeEffects()) {
        ok &= sound::writeWav(wavFolder / effect.file, effect.wave);
    }
    const bool espeak = sound::espeakAvailable();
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
        ok &= sound::writeWav(wavFolder / line.file, *wave);
        ++voices;
    }
    for (const sound::NamedPiece& piece : sound::makePieces()) {
        ok &= tools::writeIfChanged(midFolder / piece.file, sound::midiBytes(piece.piece));
    }
    if (!ok) return 1;
    std::cout << "pelto-make-sounds: 5 effects, " << voices << " voices (" << babbled
              << " babbled), 3 pieces\n";
    return 0;
}
