// pelto-make-sounds WAV_FOLDER MID_FOLDER [CLASS_FILE...]
// Writes the game's sound effects and voices into WAV_FOLDER and its music
// into MID_FOLDER, all made from code. The class files give the class names
// the principal greets. The same build always writes the same bytes.
#include "Effects.h"
#include "Pieces.h"
#include "Voice.h"
#include "VoiceLines.h"
#include "Wav.h"

#include "core/Ini.h"
#include "platform/Sound.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pelto;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: pelto-make-sounds WAV_FOLDER MID_FOLDER [CLASS_FILE...]\n";
        return 2;
    }
    std::vector<std::string> classNames;
    for (int i = 3; i < argc; ++i) classNames.push_back(core::IniFile(argv[i]).get("DATA", "クラス"));
    const fs::path wavFolder = argv[1];
    const fs::path midFolder = argv[2];
    std::error_code error;
    fs::create_directories(wavFolder, error);
    fs::create_directories(midFolder, error);
    bool ok = true;
    for (const sound::NamedWave& effect : sound::makeEffects()) {
        ok &= sound::writeWav(wavFolder / effect.file, effect.wave);
    }
    int voices = 0;
    for (const std::string& line : sound::studentLines()) {
        sound::Wave wave = sound::babble(line, sound::Speaker::Student);
        if (wave.samples.empty()) continue;
        ok &= sound::writeWav(wavFolder / platform::studentVoiceFile(line), wave);
        ++voices;
    }
    // Written last: where a student's line and the principal's share a
    // recording's name, the principal's own voice is kept.
    for (const std::string& line : sound::kochoLines(classNames)) {
        sound::Wave wave = sound::babble(line, sound::Speaker::Kocho);
        if (wave.samples.empty()) continue;
        ok &= sound::writeWav(wavFolder / platform::kochoVoiceFile(line), wave);
        ++voices;
    }
    for (const sound::NamedPiece& piece : sound::makePieces()) {
        ok &= sound::writeBytes(midFolder / piece.file, sound::midiBytes(piece.piece));
    }
    if (!ok) return 1;
    std::cout << "pelto-make-sounds: 5 effects, " << voices << " voices, 3 pieces\n";
    return 0;
}
