#include "rules/Schools.h"

#include "state/GameState.h"
#include "base/Numbers.h"
#include "state/GameView.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pelto::rules {
namespace {

using base::Fixed;

constexpr int kPassBonus[state::kSchoolCount] = {500, 800, 1000, 1500, 2000};
constexpr float kPerfectRate[state::kSchoolCount] = {1.2f, 1.5f, 1.8f, 2.0f, 2.5f};

// An answer band holds the IQ values above the previous band's bound up to
// and including its own; the first band takes everything below it too.
struct AnswerBand {
    Fixed upTo;
    const char* answer;
};

struct SchoolAnswers {
    std::string_view school;
    std::vector<AnswerBand> bands;
};

// Too easy a school insults a bright student as much as too hard a one
// frightens a weak one. "今一高校" has no "楽勝だ" band: its "いいねぇ" band
// runs straight into "やってやる".
const std::vector<SchoolAnswers>& answerTable() {
    static const std::vector<SchoolAnswers> table = {
        {"極悪高校", {{20, "わかりました"}, {30, "楽勝だ"}, {40, "やってやる"}, {base::Fixed::max(), "ふざけんな"}}},
        {"今一高校", {{20, "ふざけんな"}, {30, "自信がない"}, {40, "うーむ"}, {50, "わかりました"},
                      {60, "いいねぇ"}, {70, "やってやる"}, {base::Fixed::max(), "ふざけんな"}}},
        {"月並高校", {{40, "ふざけんな"}, {50, "自信がない"}, {60, "うーむ"}, {70, "わかりました"},
                      {75, "いいねぇ"}, {80, "楽勝だ"}, {90, "やってやる"}, {base::Fixed::max(), "ふざけんな"}}},
        {"名門高校", {{60, "ふざけんな"}, {70, "自信がない"}, {80, "うーむ"}, {90, "わかりました"},
                      {95, "いいねぇ"}, {99, "楽勝だ"}, {110, "やってやる"}, {base::Fixed::max(), "ふざけんな"}}},
        {"一流高校", {{base::Fixed::max(), "やってやる"}}},
    };
    return table;
}

}  // namespace

state::HighSchool SchoolRow(int i, int Difficulty) {
    const int d = Difficulty;
    // The two lower schools ask the same attitude; the top two ask what the
    // formula gives, but never more than 120 attitude and 130 motivation.
    int attitude = i <= 1 ? 2 * d + 40 : i == 2 ? 2 * d + 65 : 20 * i + 2 * d + 68;
    int motivation = i == 0 ? 2 * d + 39 : i == 1 ? 2 * d + 70 : i == 2 ? 2 * d + 65 : 20 * i + 2 * d + 68;
    state::HighSchool h;
    h.Name = state::SchoolNames[static_cast<std::size_t>(i)];
    h.ReqIQ = 20 * i + 2 * d + 70;
    h.ReqAttitude = std::min(attitude, 120);
    h.ReqMotivation = std::min(motivation, 130);
    h.PassBonus = kPassBonus[i];
    h.PerfectRate = kPerfectRate[i];
    return h;
}

void MakeSchoolTable(int Difficulty) {
    for (int i = 0; i < state::kSchoolCount; ++i) {
        state::state().Schools[static_cast<std::size_t>(i)] = SchoolRow(i, Difficulty);
    }
}

std::string SinroAnswer(std::string_view schoolName, Fixed IQ) {
    for (const SchoolAnswers& row : answerTable()) {
        if (row.school != schoolName) continue;
        for (const AnswerBand& band : row.bands) {
            if (IQ <= band.upTo) return band.answer;
        }
    }
    return "";
}

void ApplySinroAnswer(state::Student& s, std::string_view answer) {
    using platform::RandomRange;
    if (answer == "ふざけんな") {
        s.Attitude -= RandomRange(1, 10);
        s.Motivation -= RandomRange(1, 8);
    } else if (answer == "自信がない") {
        s.Attitude -= RandomRange(1, 2);
        s.Motivation -= RandomRange(1, 2);
    } else if (answer == "うーむ") {
        s.Attitude += RandomRange(1, 3);
        s.Motivation += RandomRange(0, 2);
    } else if (answer == "わかりました" || answer == "いいねぇ") {
        s.Attitude += RandomRange(1, 3);
        s.Motivation += RandomRange(1, 2);
    } else if (answer == "楽勝だ") {
        s.Attitude += RandomRange(2, 6);
        s.Motivation += RandomRange(1, 3);
    } else if (answer == "やってやる") {
        // Keenness lifts attitude only so far: a student above 110 comes
        // down to it.
        s.Attitude = std::min(s.Attitude + RandomRange(3, 25), Fixed{110});
        s.Motivation += RandomRange(3, 10);
    }
}

std::optional<int> ChosenSchool(std::string_view koukou) {
    // As the game writes it: one digit (the desks ask thousands of times a
    // simulated second).
    if (koukou.size() == 1 && koukou[0] >= '0' && koukou[0] <= '9') {
        int k = koukou[0] - '0';
        return k < state::kSchoolCount ? k : kDefaultSchool;
    }
    if (base::trimBlanks(koukou).empty()) return std::nullopt;
    int k = base::readWholeNumber(koukou);
    return k >= 0 && k < state::kSchoolCount ? k : kDefaultSchool;
}

std::optional<int> ChosenSchool(const state::Student& student) { return ChosenSchool(student.Koukou); }

int SchoolIndexOf(const state::Student& student) { return ChosenSchool(student).value_or(kDefaultSchool); }

void Main04SelectSinro() {
    state::GameState& g = state::state();
    state::GameView& view = state::view();
    view.WriteStatusLeft(1);
    view.WriteKochoMessage("今日はみんなの進路を決めるんじゃ");
    view.Push(0);
    view.MessageClearSet();

    // The menu covers the requirements on the info panel: the principal's
    // panel shows the schools and the intelligence they ask while the
    // player chooses, and the principal comes back afterwards.
    view.WriteStatusRight(1);
    const std::vector<std::string> schools(state::SchoolNames.begin(), state::SchoolNames.end());
    for (int i = 0; i < state::kStudentCount; ++i) {
        state::Student& s = g.Students[static_cast<std::size_t>(i)];
        // The menu has no cancel button; anything but a school asks again.
        int k = -1;
        while (k < 0 || k >= state::kSchoolCount) k = view.MakeSubMenu(s.Name + "の進学校は?", schools, true);
        s.Msg = SinroAnswer(g.Schools[static_cast<std::size_t>(k)].Name, s.IQ);
        ApplySinroAnswer(s, s.Msg);
        s.Koukou = std::to_string(k);
        view.WriteStudent(i, "進路");
    }
    view.WriteStatusRight(0);
}

}  // namespace pelto::rules
