#include "rules/ExamDay.h"

#include "state/GameState.h"
#include "state/Pacing.h"
#include "state/GameView.h"
#include "rules/Schools.h"
#include "rules/Scoring.h"
#include "platform/Random.h"
#include "platform/Wait.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pelto::rules {
namespace {

using base::Fixed;
using platform::Chance;

state::Student& student(int f) { return state::state().Students.at(static_cast<std::size_t>(f)); }

// "A, then B": the student says A, and after a moment B.
void sayThen(int f, const char* first, const char* then) {
    student(f).Msg = first;
    state::view().WriteStudent(f, "");
    platform::Pause(1);
    student(f).Msg = then;
}

// A failed student swears, and a cheeky one pretends for a moment that he
// passed.
void failedReaction(int f, int s) {
    state::Student& st = student(f);
    st.Msg = "落ちた";
    if (Chance(30)) st.Msg = "くそったれ！";
    if (Chance(30)) st.Msg = "畜生！";
    const bool cursed = st.Msg == "畜生！";
    if (Chance(30) && st.Attitude > 130) {
        sayThen(f, "受かりました", "って言いたかった");
    } else if (Chance(30) && st.Attitude < 131 && cursed) {
        sayThen(f, "受かった", "って言いたかった");
    } else if (Chance(30) && st.Attitude < 101 && cursed) {
        sayThen(f, "合格だ", "って言いたかった");
    } else if (Chance(50) && s < 70) {
        sayThen(f, "うううか", "受かるわけねぇだろ");
    }
}

// A passed student is pleased, the rougher ones in their own way.
void passedReaction(int f) {
    state::Student& st = student(f);
    st.Msg = "受かりました";
    if (Chance(30) && st.Attitude < 130) st.Msg = "合格だ";
    if (Chance(30) && st.Attitude < 100) st.Msg = "受かった";
    if (Chance(50) && st.Attitude < 80) {
        sayThen(f, "畜生", "って言いたかった");
    } else if (Chance(50) && st.Attitude < 80) {
        sayThen(f, "受かったと思います?", "受かった");
    } else if (Chance(50) && st.Attitude < 80) {
        sayThen(f, "うううか", "受かりました");
    }
}

void examOneStudent(int i) {
    state::GameState& g = state::state();
    state::GameView& view = state::view();
    state::Student& st = student(i);
    // A student who never chose a school sits the default one, and his desk
    // and the records show that school.
    const int k = SchoolIndexOf(st);
    st.Koukou = std::to_string(k);
    const state::HighSchool& school = g.Schools[static_cast<std::size_t>(k)];

    state::StandardPause();
    st.Present = true;
    view.WriteMessageScroll("（" + st.Name + "が帰って来た）");
    platform::WaitMilliseconds(300);
    view.WriteStudent(i, "");

    view.WriteMessageScroll("お前は" + school.Name + "だったな！");
    view.Push(1);

    const int s = KoukouTest(k, i);
    // Only 1 means passed; any other value a class file gave means not (yet),
    // so the perfect bonus, which adds up the six results, is never paid
    // with a student failed (a deliberate departure: the value the file gave
    // is not kept as it stands).
    if (st.Goukaku != 1) st.Goukaku = 0;
    ExamPassRules(k, i, s);

    ExamReaction(i, s);
    view.WriteStudent(i, "");
    if (Chance(50)) platform::Pause(0.25f);
    if (Chance(50)) platform::Pause(0.25f);

    st.Msg.clear();
    view.HideScoreBoard(false);
    st.Examined = true;
    view.Push(1);
    view.WriteStudent(i, "");
    if (st.Goukaku == 1) ScorePlus(school.PassBonus, "合格");
}

// The exam score before luck: intelligence against what the school asks,
// a little for motivation and attitude.
int examBase(const state::Student& st, const state::HighSchool& school) {
    // A real division; a table not built yet (no requirement) counts nothing
    // for intelligence rather than dividing by zero.
    double x = school.ReqIQ > 0 ? st.IQ.toDouble() / school.ReqIQ.toDouble() * 100.0 : 0.0;
    x += st.Motivation.roundToInt() / 10 + st.Attitude.roundToInt() / 10 - 5;
    // Far outside 0..100 the score is decided anyway; the limit keeps the
    // rounding inside the range of whole numbers.
    x = std::clamp(x, -1000.0, 1000.0);
    return base::roundHalfEven(x);
}

// Whether student st meets pass rule `rule` at school k with exam score s.
bool holds(const PassRule& rule, int k, const state::Student& st, const state::HighSchool& h, int s) {
    const auto above = [k](Fixed value, const std::optional<PassBound>& bound) {
        return !bound || value > bound->base + bound->perSchool * k;
    };
    return (!rule.scoreAbove || s > *rule.scoreAbove) &&
           (!rule.meetsSchool || (st.Attitude > h.ReqAttitude && st.Motivation > h.ReqMotivation)) &&
           above(st.IQ, rule.iq) && above(st.Attitude, rule.attitude) && above(st.Motivation, rule.motivation);
}

// The final level by score: the first row whose bound the score does not
// pass. Level 2 has two rows with different verdicts.
struct LevelRow {
    int upTo;
    int level;
    const char* verdict;
};

constexpr LevelRow kLevels[] = {
    {1000, 1, "てめえふざけんなこの野郎"},
    {2000, 2, "やっちゃったねぇ"},
    {3000, 2, "教師をなめとんのか"},
    {4000, 3, "君は駄目じゃ"},
    {6000, 4, "なんじゃこの結果は"},
    {7000, 5, "おいおい頼むよ!"},
    {8000, 6, "まずまずじゃな"},
    {9000, 7, "まずまずじゃな!"},
    {10000, 8, "まーいーんでないかい"},
    {11000, 9, "まーいーんでないかい"},
    {12000, 10, "君のお陰じゃ!"},
    {13000, 11, "君のお陰じゃ!!!"},
    {16000, 12, "儂は満足じゃ!"},
    {18000, 13, "儂は満足じゃ!!!"},
    {20000, 14, "信じられん!"},
    {22000, 15, "信じられん!!"},
    {25000, 16, "信じられん!!"},
};
constexpr LevelVerdict kTopLevel = {17, "塾長にならんか!"};

// The evaluation always takes five lines' time, however many it shows.
constexpr std::size_t kEvaluationWaits = 5;

}  // namespace

int KoukouTest(int k, int f) {
    const int s = examBase(student(f), state::state().Schools.at(static_cast<std::size_t>(k))) + platform::RandomRange(0, kExamLuck);
    return std::clamp(s, 0, kExamTop);
}

void ExamReaction(int f, int s) {
    if (student(f).Goukaku == 1) {
        passedReaction(f);
    } else {
        failedReaction(f, s);
    }
}

void ExamPassRules(int k, int f, int s) {
    state::Student& st = student(f);
    bool passed = false;
    const state::HighSchool& school = state::state().Schools.at(static_cast<std::size_t>(k));
    for (const PassRule& rule : kPassRules) {
        // Every rule's chance is drawn, in order, whatever came before.
        if (Chance(rule.percent) && holds(rule, k, st, school, s)) passed = true;
    }
    if (passed) st.Goukaku = 1;
}

double PassChance(int k, const state::Student& st, const state::HighSchool& school) {
    const int base = examBase(st, school);
    double chance = 0;
    for (int luck = 0; luck <= kExamLuck; ++luck) {
        double failing = 1;
        for (const PassRule& rule : kPassRules) {
            if (holds(rule, k, st, school, std::clamp(base + luck, 0, kExamTop))) failing *= 1 - rule.percent / 100.0;
        }
        chance += (1 - failing) / (kExamLuck + 1);
    }
    return chance;
}

void Main04DatLastShiken() {
    state::GameView& view = state::view();
    view.WriteScore();
    view.WriteStatusLeft(3);

    view.WriteMessageScroll("いよいよ試験日です");
    view.WriteKochoMessage("ここまでご苦労じゃった");
    view.Push(1);
    view.WriteMessageScroll("「いえ、結果がでてからですよ。」");
    platform::WaitMilliseconds(200);
    view.WriteKochoMessage("君なら大丈夫じゃろう");
    view.Push(1);
    view.WriteMessageScroll("「はははは・・・・。」");
    platform::WaitMilliseconds(200);
    view.WriteKochoMessage("そろそろ連絡が入るじゃろう");
    view.WriteMessageScroll("「はい」");
    view.Push(1);

    ScorePlus(0, "合格");
    platform::WaitMilliseconds(250);
    view.PlayMusic("Mid-Bgm.mid");

    for (int i = 0; i < state::kStudentCount; ++i) examOneStudent(i);

    view.StopMusic();
    view.WriteStatusLeft(0);
}

Fixed PerfectBonusOf(const state::HighSchool& h) {
    // The rate is a single-precision value; it counts with the decimals it
    // shows (1.2, not 1.2000000477).
    return Fixed{h.PassBonus} * Fixed::fromFloat(h.PerfectRate) - h.PassBonus;
}

int PerfectBonus() {
    const state::GameState& g = state::state();
    Fixed bonus;
    for (const state::Student& st : g.Students) {
        bonus += PerfectBonusOf(g.Schools[static_cast<std::size_t>(SchoolIndexOf(st))]);
    }
    return bonus.roundToInt();
}

LevelVerdict LevelOf(Fixed score) {
    for (const LevelRow& row : kLevels) {
        if (score <= row.upTo) return {row.level, row.verdict};
    }
    return kTopLevel;
}

const std::vector<std::string>& EvaluationLines(int level) {
    static const std::vector<std::vector<std::string>> lines = {
        {"高望みはやめましょう", "あなたはまだわかってません。", "経験が大切です。"},
        {"生徒のことをよく知りましょう", "もう一度挑戦してみましょう"},
        {"まだまだです。あせらずじっくりと", "よく考え、もう一度やりましょう。"},
        {"まあまあです", "「教わる」という事も", "考えましょう。"},
        {"素質はあります。", "「教師」というものが", "あなたはわかっているようです。"},
        {"「教師」というものが", "あなたはわかっているようです。"},
        {"「教育」というものが", "あなたはわかっているようです。", "頑張ってね"},
        {"「塾」というものが", "あなたはわかっているようです。"},
        {"このゲームが", "あなたはわかっているようです。"},
        {"教師になれるといいですね。", "才能はあります。", "もうちょっとです。", "再度チャレンジするのだ！"},
        {"教師になれるかな。", "チャンスはあります。", "もう少しです。"},
        {"教師になれるかも。", "可能性はあります。", "頑張れ！"},
        {"教師になれそうです。", "本当です。"},
        {"教師になれます。才能があります。", "あと１回やればプロですよ。"},
        {"もう充分に教師です。", "素質は凄くあります。"},
    };
    std::size_t row = static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(lines.size())) - 1);
    return lines[row];
}

void Main05Ending() {
    state::GameState& g = state::state();
    state::GameView& view = state::view();

    const bool perfect = std::all_of(g.Students.begin(), g.Students.end(),
                                     [](const state::Student& st) { return st.Goukaku == 1; });
    if (perfect) {
        view.WriteKochoMessage("パーフェクトじゃ");
        view.Push(1);
        view.WriteMessageScroll("パーフェクトボーナス");
        platform::WaitSeconds(1);
        ScorePlus(PerfectBonus(), "パーフェクト");
        view.Push(1);
    }
    view.WriteMessageScroll("すべての結果がでました");
    view.Push(1);
    view.HideScoreBoard(false);

    const LevelVerdict result = LevelOf(g.Class.Score);
    g.Class.Level = result.level;
    view.WriteKochoMessage(result.verdict);
    view.Push(1);

    view.WriteMessageScroll("はい。");
    view.Push(1);
    view.WriteMessageScroll("ゲームはここで終了です。");
    view.WriteMessageScroll("貴方の教師のセンスは・・・。");
    platform::WaitMilliseconds(100);
    const std::vector<std::string>& lines = EvaluationLines(result.level);
    for (std::size_t n = 0; n < kEvaluationWaits; ++n) {
        if (n < lines.size()) view.WriteMessageScroll(lines[n]);
        platform::WaitSeconds(1);
    }
    view.MessageClearSet();
}

}  // namespace pelto::rules
