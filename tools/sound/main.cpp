// pelto-make-sounds WAV_FOLDER MID_FOLDER READINGS [CLASS_FILE...]
// Writes the game's sound effects and voices into WAV_FOLDER and its music
// into MID_FOLDER, all made from code. The voices are spoken by espeak-ng
// from the kana in READINGS; where espeak-ng is not installed, or a line
// (a class name added later) has no reading, our own babble voice says it.
// The class files give the class names the principal greets.
#include "CommandLine.h"
#include "Effects.h"
#include "Espeak.h"
#include "Pieces.h"
#include "Readings.h"
#include "Voice.h"
#include "VoiceLines.h"
#include "Wav.h"

#include "core/Ini.h"
#include "platform/Sound.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelto;

namespace {

struct Line {
    std::string text;
    sound::Speaker speaker;
};

// Every recording by its file name. Where a student's line and the
// principal's share a name, the principal's own voice is kept.
std::map<std::string, Line> recordings(const std::vector<std::string>& classNames) {
    std::map<std::string, Line> lines;
    for (const std::string& line : sound::studentLines()) {
        lines.emplace(platform::studentVoiceFile(line), Line{line, sound::Speaker::Student});
    }
    for (const std::string& line : sound::kochoLines(classNames)) {
        lines.insert_or_assign(platform::kochoVoiceFile(line), Line{line, sound::Speaker::Kocho});
    }
    return lines;
}

// The kana espeak-ng says for a recording: its reading, or the line itself
// when it is kana already; empty when only the babble voice can say it.
std::string kanaFor(const sound::Readings& readings, const std::string& file, const std::string& line) {
    auto reading = readings.find(sound::recordingName(file));
    if (reading != readings.end()) return reading->second;
    return sound::isPlainKana(line) ? line : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-make-sounds WAV_FOLDER MID_FOLDER READINGS [CLASS_FILE...]\n";
    if (tools::printedHelp(argc, argv, kUsage)) return 0;
    if (argc < 4) {
        std::cerr << kUsage;
        return 2;
    }
    std::string readingsError;
    std::optional<sound::Readings> readings = sound::readReadings(argv[3], readingsError);
    if (!readings) {
        std::cerr << "pelto-make-sounds: " << readingsError << "\n";
        return 1;
    }
    std::vector<std::string> classNames;
    for (int i = 4; i < argc; ++i) classNames.push_back(core::IniFile(argv[i]).get("DATA", "クラス"));
    const fs::path wavFolder = argv[1];
    const fs::path midFolder = argv[2];
    std::error_code error;
    fs::create_directories(wavFolder, error);
    fs::create_directories(midFolder, error);
    bool ok = true;
    for (const sound::NamedWave& effect : sound::makeEffects()) {
        ok &= sound::writeWav(wavFolder / effect.file, effect.wave);
    }
    const std::map<std::string, Line> lines = recordings(classNames);
    const bool espeak = sound::espeakAvailable();
    if (!espeak) std::cerr << "pelto-make-sounds: espeak-ng not found, voices made by babble\n";
    std::vector<sound::SpeechJob> jobs;
    for (const auto& [file, line] : lines) {
        jobs.push_back({espeak ? kanaFor(*readings, file, line.text) : std::string(), line.speaker});
    }
    std::vector<std::optional<sound::Wave>> spoken = sound::speakAll(jobs);
    int voices = 0;
    int babbled = 0;
    std::size_t index = 0;
    for (const auto& [file, line] : lines) {
        std::optional<sound::Wave>& wave = spoken[index++];
        if (!wave) {
            if (espeak) std::cerr << "pelto-make-sounds: \"" << line.text << "\" has no reading, babbled\n";
            wave = sound::babble(line.text, line.speaker);
            ++babbled;
        }
        if (wave->samples.empty()) continue;
        ok &= sound::writeWav(wavFolder / file, *wave);
        ++voices;
    }
    for (const sound::NamedPiece& piece : sound::makePieces()) {
        ok &= sound::writeBytes(midFolder / piece.file, sound::midiBytes(piece.piece));
    }
    if (!ok) return 1;
    std::cout << "pelto-make-sounds: 5 effects, " << voices << " voices (" << babbled
              << " babbled), 3 pieces\n";
    return 0;
}
