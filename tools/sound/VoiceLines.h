#pragma once

#include "Recordings.h"

#include <string>
#include <vector>

namespace pelto::sound {

// Everything a student can say, as shown in his balloon (after the attitude
// variant), each once, in a stable order. Read from the game's own tables
// (phrase groups, expressions, arrivals, career answers) plus the lines the
// game's code says outside any table.
std::vector<std::string> studentLines();
// Everything the principal can say with a recording behind it; he also names
// the chosen class ("ひだまり組か。"), so the shipped classes' names are given.
std::vector<std::string> kochoLines(const std::vector<std::string>& classNames = {});

// Every recording by its file name, in file-name order. Where a student's
// line and the principal's share a file name, the principal's own voice is
// kept.
std::vector<Recording> recordings(const std::vector<std::string>& classNames);

// The lines said outside the game's tables, listed by hand: the ones a
// change of the game's code can leave without a voice.
const std::vector<std::string>& studentLinesOutsideTables();
const std::vector<std::string>& kochoLinesOutsideTables();

}  // namespace pelto::sound
