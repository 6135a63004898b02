#pragma once

#include "Wav.h"

#include <string_view>

namespace pelto::sound {

enum class Speaker {
    Student,  // a bright, young cartoon voice; the game lowers it by the student's offset
    Kocho,    // the principal: low, slow and a little shaky
};

// A cartoon "babble" voice saying text: one Japanese-like syllable per kana
// (its own consonant and vowel), two made-up syllables per kanji, made by a
// pulse source through vowel formants. The same text always gives the same
// recording. A line of dots is a hum; a text with nothing to say (empty, or
// only marks) gives an empty wave.
Wave babble(std::string_view text, Speaker speaker);

}  // namespace pelto::sound
