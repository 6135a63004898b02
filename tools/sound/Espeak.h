#pragma once

#include "Voice.h"
#include "Wav.h"

#include <optional>
#include <string>
#include <vector>

namespace pelto::sound {

// Speech from the espeak-ng program's Japanese voice. It is run directly
// (no shell) with the kana on its standard input, so a line's text is never
// read as a command or an option.

// True when espeak-ng can be run and speaks Japanese.
bool espeakAvailable();

// The kana said by the speaker's voice: the students' one neutral voice
// (the game lowers it by each student's offset) or the principal's lower,
// slower one. Trimmed of its silent ends, centred, faded and normalised like
// the other sounds. Nothing when the text is not plain kana or the program
// fails.
std::optional<Wave> speakKana(const std::string& kana, Speaker speaker);

struct SpeechJob {
    std::string kana;
    Speaker speaker;
};
// Runs the jobs a few at a time (each is a separate process); the results
// are in the jobs' order.
std::vector<std::optional<Wave>> speakAll(const std::vector<SpeechJob>& jobs);

}  // namespace pelto::sound
