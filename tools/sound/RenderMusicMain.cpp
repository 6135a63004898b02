// pelto-render-music SOUNDFONT MUSIC_FOLDER PIECE.mid...
// Renders each piece the sound generator wrote through FluidSynth with the
// General MIDI soundfont and writes it into MUSIC_FOLDER as Ogg Vorbis under
// its own name with ".ogg" for ".mid" (the game names its pieces by their
// MIDI files, and finds the rendered one beside that name). The game plays
// the rendered files, so it needs neither a synthesiser nor the soundfont.
// A file is rewritten only when its bytes change.
#include "base/CommandLine.h"
#include "MidiRender.h"
#include "OggVorbis.h"
#include "OutputFiles.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;
using namespace pelto;

namespace {

// About 112 kbit/s: the three pieces (2 min 42 s) take 1.8 MB, where their
// 16-bit samples would take 28.6 MB.
constexpr float kQuality = 0.3f;

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kUsage = "usage: pelto-render-music SOUNDFONT MUSIC_FOLDER PIECE.mid...\n";
    if (base::answeredHelpOrVersion(argc, argv, "pelto-render-music", kUsage)) return 0;
    if (argc < 4) {
        std::cerr << kUsage;
        return base::kUsageError;
    }
    const fs::path soundFont = argv[1];
    const fs::path folder = argv[2];
    std::error_code error;
    fs::create_directories(folder, error);
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        const fs::path piece = argv[i];
        std::optional<std::string> midi = tools::readWhole(piece);
        std::string problem = "cannot be read";
        std::optional<sound::StereoSound> sound = midi ? sound::renderMidi(*midi, soundFont, problem) : std::nullopt;
        std::optional<std::string> ogg = sound ? sound::oggVorbisBytes(*sound, kQuality) : std::nullopt;
        if (!ogg) {
            std::cerr << "pelto-render-music: " << piece.string() << ": " << (sound ? "cannot be encoded" : problem)
                      << "\n";
            ok = false;
            continue;
        }
        ok &= tools::writeIfChanged(folder / piece.filename().replace_extension(".ogg"), *ogg);
    }
    return ok ? 0 : 1;
}
