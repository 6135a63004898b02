#pragma once

#include "MidiRender.h"

#include <optional>
#include <string>

namespace pelto::sound {

// Ogg Vorbis bytes of a stereo recording at a quality of -0.1..1 (Vorbis's
// own scale; 0.3 is about 112 kbit/s at 44.1 kHz). The same recording makes
// the same bytes. Nothing when the channels differ in length or the encoder
// refuses the rate.
std::optional<std::string> oggVorbisBytes(const StereoSound& sound, float quality);

}  // namespace pelto::sound
