/*
 * Collects the games played with one class and turns them into the figures printed as a text block
 * or a JSON line. Each game passes through add, which counts it and keeps its record only if it
 * reached the exam day. Both outputs start by calling figures, which walks the kept records
 * afresh, so for the same games they print from the same numbers. The text gives rates as
 * percentages, the JSON as fractions from 0 to 1.
 */
#include "Summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace pelto::sim {
namespace {

std::string number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string jsonText(const std::string& text) {
    std::string quoted = "\"";
    // The bytes must be read as unsigned: where char is signed, the bytes of Japanese UTF-8 text
    // would be negative, pass the test for control characters and be escaped one by one.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

// The order must match the indices 0 to 2 that figures fills. The JSON keys are built from these
// names too, such as iq_mean, so renaming one changes the output format.
const char* const kValueNames[] = {"iq", "attitude", "motivation"};

}  // namespace

std::string ClassSummary::studentName(std::size_t i) const {
    // A random class has new students every game: the last game's stand
    // for their seats.
    return finished_.empty() ? "" : finished_.back().names[i];
}

void ClassSummary::add(const GameRecord& game) {
    // Counted before the test, so that games_ minus the size of finished_ gives the morning
    // failures.
    ++games_;
    if (game.reachedExam) finished_.push_back(game);
}

// Mean and population deviation (divided by n, not n - 1): 2 and 4 give mean 3 and deviation 1,
// and a single value gives deviation 0. An empty list returns zeros instead of dividing by zero.
ClassSummary::Stat ClassSummary::stat(const std::vector<double>& values) {
    if (values.empty()) return {};
    double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size()))};
}

ClassSummary::Figures ClassSummary::figures() const {
    Figures f;
    std::vector<double> scores, levels;
    std::array<std::array<std::vector<double>, 3>, state::kStudentCount> values;
    std::array<int, state::kStudentCount> passes{};
    for (const GameRecord& g : finished_) {
        scores.push_back(g.score);
        levels.push_back(g.level);
        // Level 1 goes to index 0 and level 17 to index 16. A level outside that range is left out
        // of this count but still enters the mean.
        if (g.level >= 1 && g.level <= 17) ++f.levels[static_cast<std::size_t>(g.level - 1)];
        for (std::size_t i = 0; i < state::kStudentCount; ++i) {
            values[i][0].push_back(g.values[i].IQ.toDouble());
            values[i][1].push_back(g.values[i].Attitude.toDouble());
            values[i][2].push_back(g.values[i].Motivation.toDouble());
            passes[i] += g.passed[i];
            for (std::size_t k = 0; k < state::kSchoolCount; ++k) f.students[i].chance[k] += g.chances[i][k];
            // A student without a school has -1, which must not become an index. His values,
            // passes and chances are added above this line, so they count in his own figures but
            // in no school's.
            if (g.school[i] < 0) continue;
            auto k = static_cast<std::size_t>(g.school[i]);
            ++f.sent[k];
            ++f.students[i].sent[k];
            f.passed[k] += g.passed[i];
        }
    }
    f.score = stat(scores);
    f.level = stat(levels);
    std::sort(scores.begin(), scores.end());
    std::size_t middle = scores.size() / 2;
    // For 10, 20, 40, 80 the middle index is 2 and the median (20 + 40) / 2 = 30; for three scores
    // it is the one at index 1. The test for empty also keeps middle - 1 from wrapping below zero.
    if (!scores.empty()) f.medianScore = scores.size() % 2 ? scores[middle] : (scores[middle - 1] + scores[middle]) / 2;
    for (std::size_t i = 0; i < state::kStudentCount; ++i) {
        for (int k = 0; k < 3; ++k) f.students[i].values[k] = stat(values[i][static_cast<std::size_t>(k)]);
        // Without a finished game the rates and chances stay 0, as there is nothing to divide by.
        if (finished_.empty()) continue;
        f.students[i].passRate = static_cast<double>(passes[i]) / static_cast<double>(finished_.size());
        // Until here chance holds the sum over the finished games; this makes it the mean.
        for (double& c : f.students[i].chance) c /= static_cast<double>(finished_.size());
    }
    return f;
}

std::string ClassSummary::text(Details details) const {
    Figures f = figures();
    int failures = games_ - static_cast<int>(finished_.size());
    std::string out = "クラス " + className_ + " (" + file_ + ")\n";
    out += "  games " + std::to_string(games_) + ", reached the exam day " + std::to_string(finished_.size()) +
           ", morning failures " + std::to_string(failures) + "\n";
    out += "  score mean " + number(f.score.mean) + ", median " + number(f.medianScore) + "\n";
    out += "  level mean " + number(f.level.mean) + "; games per level:";
    for (std::size_t l = 0; l < f.levels.size(); ++l) {
        out.append(" ").append(std::to_string(l + 1)).append(":").append(std::to_string(f.levels[l]));
    }
    out += "\n  pass rate:";
    for (std::size_t k = 0; k < f.sent.size(); ++k) {
        out += " " + state::SchoolNames[k] + " ";
        // The 100.0 comes first so that the division is not done in integers: 3 passes of 4 sent
        // print as 75.00% of 4. A school nobody was sent to shows a dash.
        out += f.sent[k] ? number(100.0 * f.passed[k] / f.sent[k]) + "% of " + std::to_string(f.sent[k]) : "-";
    }
    out += "\n";
    if (details.schools) {
        for (std::size_t i = 0; i < state::kStudentCount; ++i) {
            out += "  student " + std::to_string(i) + " " + studentName(i) + " chance:";
            for (std::size_t k = 0; k < state::kSchoolCount; ++k) {
                out += " " + state::SchoolNames[k] + " " + number(100.0 * f.students[i].chance[k]) + "%";
            }
            out += "; sent to:";
            for (std::size_t k = 0; k < state::kSchoolCount; ++k) {
                if (f.students[i].sent[k] > 0) out += " " + state::SchoolNames[k] + " " + std::to_string(f.students[i].sent[k]);
            }
            out += "\n";
        }
    }
    if (!details.values) return out;
    for (std::size_t i = 0; i < state::kStudentCount; ++i) {
        out += "  student " + std::to_string(i);
        for (int k = 0; k < 3; ++k) {
            const Stat& s = f.students[i].values[k];
            out += std::string(" ") + kValueNames[k] + " " + number(s.mean) + "±" + number(s.sd);
        }
        out += " passed " + number(100.0 * f.students[i].passRate) + "%\n";
    }
    return out;
}

std::string ClassSummary::json(Details details) const {
    Figures f = figures();
    // Lets the JSON write null for a student's chances and pass rate when no game reached the
    // exam. The means and deviations are still written as 0.00 then, so reached_exam tells whether
    // they rest on any game.
    bool none = finished_.empty();
    std::string out = "{\"class\":" + jsonText(className_) + ",\"file\":" + jsonText(file_);
    out += ",\"games\":" + std::to_string(games_) + ",\"reached_exam\":" + std::to_string(finished_.size());
    out += ",\"morning_failures\":" + std::to_string(games_ - static_cast<int>(finished_.size()));
    out += ",\"mean_score\":" + number(f.score.mean) + ",\"median_score\":" + number(f.medianScore);
    out += ",\"mean_level\":" + number(f.level.mean) + ",\"levels\":[";
    for (std::size_t l = 0; l < f.levels.size(); ++l) out.append(l ? "," : "").append(std::to_string(f.levels[l]));
    out += "],\"pass_rate\":[";
    for (std::size_t k = 0; k < f.sent.size(); ++k) {
        out += k ? "," : "";
        out += f.sent[k] ? number(static_cast<double>(f.passed[k]) / f.sent[k]) : "null";
    }
    out += "]";
    if (details.schools) {
        out += ",\"student_schools\":[";
        for (std::size_t i = 0; i < state::kStudentCount; ++i) {
            // The std::string is needed here, since two plain character pointers cannot be added.
            out += (i ? ",{" : "{") + std::string("\"name\":") + jsonText(studentName(i)) + ",\"pass_chance\":[";
            for (std::size_t k = 0; k < state::kSchoolCount; ++k) {
                out += (k ? "," : "") + (none ? std::string("null") : number(f.students[i].chance[k]));
            }
            out += "],\"sent\":[";
            for (std::size_t k = 0; k < state::kSchoolCount; ++k) out += (k ? "," : "") + std::to_string(f.students[i].sent[k]);
            out += "]}";
        }
        out += "]";
    }
    if (details.values) {
        out += ",\"students\":[";
        for (std::size_t i = 0; i < state::kStudentCount; ++i) {
            out += i ? ",{" : "{";
            for (int k = 0; k < 3; ++k) {
                const Stat& s = f.students[i].values[k];
                out += std::string(k ? "," : "") + "\"" + kValueNames[k] + "_mean\":" + number(s.mean) + ",\"" +
                       kValueNames[k] + "_sd\":" + number(s.sd);
            }
            out += ",\"pass_rate\":" + (none ? std::string("null") : number(f.students[i].passRate)) + "}";
        }
        out += "]";
    }
    return out + "}";
}

}  // namespace pelto::sim
