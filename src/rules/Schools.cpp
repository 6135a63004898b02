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

const std::vector<AnswerBand>& SinroBands(std::string_view schoolName) {
    static const std::vector<AnswerBand> none;
    for (const SchoolAnswers& row : answerTable()) {
        if (row.school == schoolName) return row.bands;
    }
    return none;
}

std::string SinroAnswer(std::string_view schoolName, Fixed IQ) {
    for (const AnswerBand& band : SinroBands(schoolName)) {
        if (IQ <= band.upTo) return band.answer;
    }
    return "";
}

const SinroEffect* SinroEffectOf(std::string_view answer) {
    for (const SinroEffect& e : kSinroEffects) {
        if (answer == e.answer) return &e;
    }
    return nullptr;
}

void ApplySinroAnswer(state::Student& s, std::string_view answer) {
    const SinroEffect* e = SinroEffectOf(answer);
    if (e == nullptr) return;
    // Attitude is drawn first, then motivation.
    const int attitude = platform::RandomRange(e->attitude.from, e->attitude.to);
    s.Attitude += e->lowers ? -attitude : attitude;
    if (e->attitudeCap != kNoCap) s.Attitude = std::min(s.Attitude, Fixed{e->attitudeCap});
    const int motivation = platform::RandomRange(e->motivation.from, e->motivation.to);
    s.Motivation += e->lowers ? -motivation : motivation;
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

    // The principal's panel shows the schools and the intelligence they ask
    // while the player chooses, and the principal comes back afterwards.
    view.WriteStatusRight(1);
    // Nothing is drawn nor shown until the player keeps his six choices:
    // the answers then come in the students' order, as if no choice had
    // been made again.
    std::vector<int> chosen(state::kStudentCount);
    do {
        for (int i = 0; i < state::kStudentCount; ++i) chosen[static_cast<std::size_t>(i)] = view.ChooseSchool(i);
    } while (!view.ConfirmSchools(chosen));
    for (int i = 0; i < state::kStudentCount; ++i) {
        state::Student& s = g.Students[static_cast<std::size_t>(i)];
        const int k = chosen[static_cast<std::size_t>(i)];
        s.Msg = SinroAnswer(g.Schools[static_cast<std::size_t>(k)].Name, s.IQ);
        ApplySinroAnswer(s, s.Msg);
        s.Koukou = std::to_string(k);
        view.WriteStudent(i, "進路");
    }
    view.WriteStatusRight(0);
}

}  // namespace pelto::rules
