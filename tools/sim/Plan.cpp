/*
 * Turns the text of a teaching plan into a Plan, or stops at the first mistake. parsePlan reads
 * line by line, cuts a 日 line into activities and gives each to an ActivityChecker, which moves
 * through the answers in the order of the questions. A mismatch comes back as a word and a reason,
 * to which parsePlan adds the file and the line number. The players match words with the same
 * namesChoice, so check and play agree on what a word names.
 */
#include "Plan.h"

#include "lessons/Activities.h"
#include "lessons/MenuWords.h"
#include "state/HighSchool.h"
#include "state/Student.h"

#include <sstream>

namespace pelto::sim {
namespace {

using Words = std::vector<std::string>;

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline yields nothing after a final separator, so "a|b|" would give only two parts. The
    // added empty part lets parsePlan refuse the dangling bar.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Compares characters, so `last` can be 9 at most, and "02" is refused for its length.
bool isIndex(const std::string& word, int last) {
    return word.size() == 1 && word[0] >= '0' && word[0] <= '0' + last;
}

// Checks the answers of one activity against the questions it will ask, in
// the order the game asks them, with the activities' own menus. On a
// mismatch `reason` and `word` tell what is wrong (the word is the command
// itself when an answer is missing).
class ActivityChecker {
public:
    explicit ActivityChecker(const PlannedActivity& a) : a_(a) {}

    // Each step uses up one answer, and && stops at the first that fails, so `reason` and `word`
    // describe the first mistake. The order of the steps is the order of the questions and must
    // change with it. end() comes last to refuse leftover answers.
    bool check() {
        using namespace lessons;
        const std::string& c = a_.command;
        if (c == kActivityWords[bar::Kokuban]) return oneOf(kSubjectMenu) && oneOf(kCopyMenu) && end();
        if (c == kActivityWords[bar::ReadBook]) {
            // The place in the menu is compared with the named constants, so both must keep the
            // same order. A failed choice is -1, which the reader >= 0 test below stops with its
            // reason intact.
            const int reader = choose(kReaderMenu);
            if (reader == StudentReads) return student() && end();
            return reader >= 0 && oneOf(kBookMenu) && end();
        }
        if (c == kActivityWords[bar::Kataru]) {
            const int topic = choose(kTopicMenu);
            // These two topics ask for no tone, so a further word after them is an error.
            if (topic == Zatsudan || topic == Joudan) return end();
            return topic >= 0 && oneOf(kToneMenu) && end();
        }
        if (c == kActivityWords[bar::Print]) {
            return oneOf(kSubjectMenu) && range(1, kMostSheets) && oneOf(kDensityMenu) &&
                   end();
        }
        if (c == kActivityWords[bar::Test]) {
            const int kind = choose(testMenu());
            // Only this kind asks for a student, and it does so before the school: the answers are
            // kind, student, school.
            if (kind == OneStudent) return student() && school() && end();
            return kind >= 0 && school() && end();
        }
        if (c == kActivityWords[bar::Mensetsu]) return student() && oneOf(kTalkMenu) && end();
        if (c == kActivityWords[bar::RestTime]) return oneOf(breakMenu()) && end();
        return fail(c, "unknown activity");
    }

    std::string reason;
    std::string word;

private:
    std::string peek() const { return at_ < a_.answers.size() ? a_.answers[at_] : std::string(); }
    bool next() {
        if (at_ < a_.answers.size()) {
            ++at_;
            return true;
        }
        return fail(a_.command, "missing answer");
    }
    bool fail(const std::string& bad, const char* why) {
        word = bad;
        reason = why;
        return false;
    }
    // The place of the menu item the next answer names, or -1 when it names
    // none (or is missing).
    template <typename Menu>
    int choose(const Menu& menu) {
        // Read before next() moves on. Past the last answer it is empty, but next() then fails
        // before it is compared with anything.
        std::string w = peek();
        if (!next()) return -1;
        for (std::size_t i = 0; i < menu.size(); ++i) {
            if (namesChoice(w, menu[i])) return static_cast<int>(i);
        }
        fail(w, "unknown word");
        return -1;
    }
    template <typename Menu>
    bool oneOf(const Menu& menu) {
        return choose(menu) >= 0;
    }
    bool student() { return range(0, state::kStudentCount - 1); }
    bool school() { return range(0, state::kSchoolCount - 1); }
    // Both bounds are compared as characters and must lie within 0 to 9.
    bool range(int first, int last) {
        std::string w = peek();
        if (!next()) return false;
        if (w.size() == 1 && w[0] >= '0' + first && w[0] <= '0' + last) return true;
        return fail(w, "index out of range");
    }
    // When answers are left over, the first of them is the word reported.
    bool end() { return at_ == a_.answers.size() || fail(a_.answers[at_], "unexpected word"); }

    // A reference, so the activity must outlive the check. parsePlan moves it into the day only
    // afterwards.
    const PlannedActivity& a_;
    std::size_t at_ = 0;
};

}  // namespace

// For "個人(10)" the word "個人" fits because "(" follows it, while "個" does not. starts_with has to
// be tested first, since substr throws when the word is longer than the choice.
bool namesChoice(std::string_view word, std::string_view choice) {
    return choice == word || (choice.starts_with(word) && choice.substr(word.size(), 1) == "(");
}

// With two 日 lines, day 0 gets the first and day 5 the second. An empty list makes at() throw, but
// parsePlan returns no plan without a 日 line.
const std::vector<PlannedActivity>& Plan::day(int dayIndex) const {
    return days.at(std::min<std::size_t>(static_cast<std::size_t>(dayIndex), days.size() - 1));
}

std::string PlanError::message() const {
    return file + ":" + std::to_string(line) + ": " + reason + ": " + word;
}

// `error` is written only on failure. Lines may come in any order: a repeated 難易度 or 進路 replaces
// the earlier one, each 日 adds a day, and a setting left out keeps the default in Plan.
std::optional<Plan> parsePlan(const std::string& text, const std::string& file, PlanError& error) {
    Plan plan;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](std::string word, std::string reason) {
        error = PlanError{file, lineNumber, std::move(word), std::move(reason)};
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Words words = splitWords(line);
        // Words read with >> are never empty, so words[0][0] exists. A "#" starts a comment only
        // as the first character of a line's first word.
        if (words.empty() || words[0][0] == '#') continue;
        const std::string& key = words[0];
        if (key == "難易度") {
            if (words.size() != 2) return fail(key, words.size() < 2 ? "missing answer" : "unexpected word");
            if (!isIndex(words[1], 2)) return fail(words[1], "index out of range");
            plan.difficulty = words[1][0] - '0';
        } else if (key == "進路") {
            // The keyword and one digit for each of the six entries of plan.schools.
            if (words.size() != 7) return fail(key, words.size() < 7 ? "missing answer" : "unexpected word");
            for (int i = 0; i < 6; ++i) {
                const std::string& w = words[static_cast<std::size_t>(i) + 1];
                if (!isIndex(w, 4)) return fail(w, "index out of range");
                plan.schools[static_cast<std::size_t>(i)] = w[0] - '0';
            }
        } else if (key == "日") {
            std::vector<PlannedActivity> day;
            // Cuts after the keyword by its length in bytes, as the character can take more than
            // one. The first 日 in the line is the keyword, because it is the first word.
            for (const std::string& part : splitOn(line.substr(line.find("日") + std::string("日").size()), '|')) {
                Words w = splitWords(part);
                // Nothing stands between two bars or after the last one. There is no word to name,
                // so the bar is named instead.
                if (w.empty()) return fail("|", "missing answer");
                PlannedActivity activity{w[0], Words(w.begin() + 1, w.end())};
                ActivityChecker checker(activity);
                if (!checker.check()) return fail(checker.word, checker.reason);
                day.push_back(std::move(activity));
            }
            plan.days.push_back(std::move(day));
        } else {
            return fail(key, "unknown word");
        }
    }
    if (plan.days.empty()) {
        error = PlanError{file, lineNumber, "日", "the plan has no 日 line"};
        return std::nullopt;
    }
    return plan;
}

}  // namespace pelto::sim
