/*
 * Reads the simulator's JSON into EstimateFigures and words the result as a short Japanese
 * verdict. readEstimateFigures drives a JsonCursor that only moves forward, so the keys must come
 * in the order they are asked for, and one missing or malformed value rejects the whole text. The
 * wording functions work from the filled figures alone.
 */
#include "editor/EstimateFigures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace pelto::editor {
namespace {

// The simulator's JSON is one flat object with a list of student objects:
// enough to find a key after a place and read the value that follows.
class JsonCursor {
public:
    // Only a view is held: the text must outlive the cursor.
    explicit JsonCursor(std::string_view text) : text_(text) {}

    // Moves just past `"key":`; false when there is no such key from here.
    bool find(std::string_view key) {
        // The colon must follow the key directly, and the readers skip no blanks, so the JSON has
        // to be compact. A failed search leaves the place unchanged.
        std::string quoted = "\"" + std::string(key) + "\":";
        std::size_t at = text_.find(quoted, at_);
        if (at == std::string_view::npos) return false;
        at_ = at + quoted.size();
        return true;
    }
    // A number, or null (read as 0).
    bool number(double& value) {
        if (text_.substr(at_, 4) == "null") {
            at_ += 4;
            value = 0;
            return true;
        }
        const char* begin = text_.data() + at_;
        auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (error != std::errc()) return false;
        at_ += static_cast<std::size_t>(end - begin);
        return true;
    }
    template <typename T, std::size_t N>
    bool numbers(std::array<T, N>& values) {
        // Takes exactly N values: [1,2] fails for N = 3 at the missing comma. Values read before a
        // failure stay in the array, so the caller must drop it.
        if (!take('[')) return false;
        for (std::size_t i = 0; i < N; ++i) {
            double v = 0;
            if ((i > 0 && !take(',')) || !number(v)) return false;
            values[i] = static_cast<T>(v);
        }
        return take(']');
    }
    bool text(std::string& value) {
        if (!take('"')) return false;
        value.clear();
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c == '\\' && at_ < text_.size()) {
                char escaped = text_[at_++];
                // The simulator escapes only quotes, backslashes and control
                // characters ("\u001f").
                if (escaped == 'u' && at_ + 4 <= text_.size()) {
                    unsigned code = 0;
                    std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
                    value += static_cast<char>(code);
                    at_ += 4;
                    continue;
                }
                c = escaped;
            }
            value += c;
        }
        return take('"');
    }

private:
    // Moves on only when the character matches; the bounds check makes a text that was cut short
    // fail instead of being read past its end.
    bool take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    std::string_view text_;
    std::size_t at_ = 0;
};

const char* const kDifficultyNames[] = {"初級", "中級", "上級"};

std::string joinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names A, B, C become A、BとC; a single name stands alone.
        if (i > 0) joined += i + 1 == names.size() ? "と" : "、";
        joined += names[i];
    }
    return joined;
}

}  // namespace

int EstimateFigures::Student::recommended() const {
    int best = -1;
    for (int k = 0; k < state::kSchoolCount; ++k) {
        int n = sent[static_cast<std::size_t>(k)];
        // >= lets the later school win a tie: counts 2, 5, 5 give index 2. A student never sent
        // anywhere gets -1.
        if (n > 0 && (best < 0 || n >= sent[static_cast<std::size_t>(best)])) best = k;
    }
    return best;
}

std::optional<EstimateFigures> readEstimateFigures(std::string_view json) {
    if (!json.starts_with('{')) return std::nullopt;
    EstimateFigures f;
    JsonCursor c(json);
    double games = 0, reached = 0, failures = 0;
    bool ok = c.find("games") && c.number(games) && c.find("reached_exam") && c.number(reached) &&
              c.find("morning_failures") && c.number(failures) && c.find("mean_score") && c.number(f.meanScore) &&
              c.find("mean_level") && c.number(f.meanLevel) && c.find("levels") && c.numbers(f.levels);
    // Moves past this key first, so the names and chances that follow are read from the student
    // list.
    ok = ok && c.find("student_schools");
    // Every student needs an entry: after the first failure ok stays false and the remaining reads
    // are skipped.
    for (EstimateFigures::Student& s : f.students) {
        ok = ok && c.find("name") && c.text(s.name) && c.find("pass_chance") && c.numbers(s.chance) &&
             c.find("sent") && c.numbers(s.sent);
    }
    if (!ok) return std::nullopt;
    f.games = static_cast<int>(games);
    f.reachedExam = static_cast<int>(reached);
    f.morningFailures = static_cast<int>(failures);
    return f;
}

std::string MeanLevelText(const EstimateFigures& f) {
    std::array<char, 32> text{};
    // One decimal: 2.46 becomes 2.5.
    std::snprintf(text.data(), text.size(), "%.1f", f.meanLevel);
    return text.data();
}

std::string EstimateSentence(const EstimateFigures& f, int difficulty) {
    // A difficulty outside 0 to 2 is worded as 初級.
    const std::string d = kDifficultyNames[difficulty < 0 || difficulty > 2 ? 0 : difficulty];
    // With no game at the exam there are no results to word, so the sentence ends here.
    if (f.reachedExam == 0) return d + "では朝に生徒がそろわず、試験の日まで進めない。";
    std::string sentence = d + "なら平均レベル" + MeanLevelText(f) + "。";
    // The best school that some students pass more often than not, and who.
    for (int k = state::kSchoolCount - 1; k >= 0; --k) {
        std::vector<std::string> able;
        for (const EstimateFigures::Student& s : f.students) {
            // A chance of exactly 0.5 counts as able.
            if (s.chance[static_cast<std::size_t>(k)] >= 0.5) able.push_back(s.name);
        }
        if (able.empty()) {
            // Reached only when no school down to the lowest had an able student, as the first
            // school found ends the loop.
            if (k == 0) sentence += "どの生徒も合格は難しい。";
            continue;
        }
        const std::string& school = state::SchoolNames[static_cast<std::size_t>(k)];
        std::string who = able.size() == f.students.size() ? "六人とも" : joinedNames(able) + "は";
        bool everyone = able.size() == f.students.size();
        // The two lowest schools are worded as a pass, the higher ones as within reach; を or も
        // depends on whether all the students are able.
        sentence += who + school + (k < 2 ? "なら受かる。" : everyone ? "を狙える。" : "も狙える。");
        break;
    }
    // Rounded before the test: a share of 0.046 becomes 5 and is mentioned, 0.044 becomes 4 and is
    // not.
    int failedPercent = static_cast<int>(std::lround(100 * f.failedShare()));
    if (failedPercent >= 5) sentence += "朝に生徒がそろわず終わる回が" + std::to_string(failedPercent) + "%ある。";
    return sentence;
}

}  // namespace pelto::editor
