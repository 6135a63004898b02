#pragma once

#include "Voice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelto::sound {

// One voice recording of the game: the file the game plays it from, the line
// as shown, and who says it.
struct Recording {
    std::string file;
    std::string text;
    Speaker speaker;

    friend bool operator==(const Recording&, const Recording&) = default;
};

// The recordings of the build, passed from pelto-voice-lines (which reads
// them from the game's rules) to pelto-make-sounds (which speaks them) as a
// text: one "file<TAB>S or K<TAB>line" per line, by file name. Keeping the
// list in a file of its own lets a change of the rules that changes no line
// leave every voice as it is.
std::string recordingsText(const std::vector<Recording>& recordings);
// Nothing, with the line's number in `error`, for a line that is not in
// that form.
std::optional<std::vector<Recording>> parseRecordings(std::string_view text, std::string& error);

}  // namespace pelto::sound
