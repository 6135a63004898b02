/*
 * Turns the list of recordings into tab-separated lines and back. A file name must hold no tab or
 * line break and a spoken line no line break, or the text will not parse back to the same list.
 */
#include "Recordings.h"

namespace pelto::sound {

std::string recordingsText(const std::vector<Recording>& recordings) {
    std::string text;
    for (const Recording& r : recordings) {
        text += r.file + '\t' + (r.speaker == Speaker::Kocho ? 'K' : 'S') + '\t' + r.text + '\n';
    }
    return text;
}

std::optional<std::vector<Recording>> parseRecordings(std::string_view text, std::string& error) {
    std::vector<Recording> recordings;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its line break; the rest then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        std::size_t first = line.find('\t');
        std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        std::string_view who = second == std::string_view::npos ? std::string_view() : line.substr(first + 1, second - first - 1);
        // A missing tab leaves `who` empty, so the test stops before `second` is used. Blank lines
        // are errors too.
        if (first == 0 || (who != "S" && who != "K") || second + 1 >= line.size()) {
            error = "line " + std::to_string(number) + " is not \"file<TAB>S or K<TAB>line\"";
            return std::nullopt;
        }
        recordings.push_back({std::string(line.substr(0, first)), std::string(line.substr(second + 1)),
                              who == "K" ? Speaker::Kocho : Speaker::Student});
    }
    return recordings;
}

}  // namespace pelto::sound
