/*
 * Follows the exam from a single score to the final verdict: the score feeds the pass rules, these
 * set Goukaku, the reaction and the bonuses read it, and the ending turns the class score into a
 * level. Most randomness is replaced by scripted draws, where kYes makes a chance hold and kNo
 * makes it miss. Since the draws are taken in a fixed order, several tests also check how many
 * were used. A change that adds, drops or reorders a draw therefore breaks them even if the result
 * stays right.
 */
#include "rules/ExamDay.h"

#include "OutcomeFixture.h"

#include <optional>

namespace pelto::rules::testing {
namespace {

using base::Fixed;

// A draw after the expected ones: taking it shows a draw too many.
constexpr float kSpare = 0.5f;

using KoukouTestTest = OutcomeFixture;

// As an amount of luck kYes is the low end, 0, and kNo the high end, 10. With all values at 0 the
// sum is −5 + 0, limited to 0, or −5 + 10 = 5.
TEST_F(KoukouTestTest, ScoresIntelligenceAgainstTheSchoolPlusLuck) {
    // x = IQ ÷ ReqIQ × 100 + round(M) \ 10 + round(A) \ 10 − 5, rounded half
    // to even, plus R(0, 10), limited to 0..100.
    struct Case { const char* iq; const char* motivation; const char* attitude; int reqIQ; float luck; int score; };
    for (Case c : {Case{"0", "0", "0", 90, kYes, 0}, {"0", "0", "0", 90, kNo, 5},
                   {"100", "55", "49", 90, kYes, 100},   // 115.11 + 0, limited
                   {"63", "55", "49", 90, kYes, 74},     // 70 + 5 + 4 − 5
                   {"63", "55", "49", 90, kNo, 84},
                   {"0", "99.5", "0", 90, kYes, 5},      // 99.5 rounds to 100 → 10
                   {"0", "98.5", "0", 90, kYes, 4},      // 98.5 rounds to 98 → 9
                   {"0", "0", "19.9", 90, kYes, 0},      // 20 → 2, 2 − 5 limited to 0
                   {"9", "0", "0", 72, kYes, 8},         // 12.5 − 5 = 7.5 → 8
                   {"9", "10", "0", 72, kYes, 8},        // 8.5 → 8
                   {"2000", "150", "200", 90, kNo, 100}}) {
        SetUp();
        state::state().Schools[1].ReqIQ = c.reqIQ;
        student(3).IQ = fixed(c.iq);
        student(3).Motivation = fixed(c.motivation);
        student(3).Attitude = fixed(c.attitude);
        platform::ScriptedDraws luck({c.luck, kSpare});
        EXPECT_EQ(KoukouTest(1, 3), c.score) << "IQ " << c.iq << " M " << c.motivation << " A " << c.attitude;
        // One draw for each score, also when the limit makes the luck irrelevant.
        EXPECT_EQ(luck.used(), 1u);
    }
}

TEST_F(KoukouTestTest, SchoolWithoutRequirementDoesNotDivideByZero) {
    // With no requirement the IQ part counts as 0, so only motivation, attitude and the fixed −5
    // remain.
    state::state().Schools[2].ReqIQ = 0;
    platform::ScriptedDraws luck({kYes});
    EXPECT_EQ(KoukouTest(2, 0), 5);  // 50 \ 10 + 50 \ 10 − 5
}

using PassRulesTest = OutcomeFixture;

// Rows come in pairs or threes around a bound. The school's demands must be exceeded, not just
// met: school 2 asks 65, so 66 passes and 65 fails. The exam score counts from its bound on: 98 is
// enough for rule 1 and 91 for rule 2. Rule 8 passes at school 4 on its chance alone.
TEST_F(PassRulesTest, EachRuleNeedsItsChanceAndItsValues) {
    // Difficulty 0: "今一高校" (1) asks 40 attitude and 70 motivation,
    // "月並高校" (2) 65 and 65.
    struct Case { int rule; int k; const char* iq; const char* attitude; const char* motivation; int s; int passed; };
    for (Case c : {Case{1, 2, "50", "66", "66", 98, 1}, {1, 2, "50", "66", "66", 97, 0},
                   {1, 2, "50", "65", "66", 98, 0}, {1, 2, "50", "66", "65", 98, 0},
                   {2, 2, "50", "66", "66", 91, 1}, {2, 2, "50", "66", "66", 90, 0},
                   {3, 1, "90.0001", "121", "121", 0, 1}, {3, 1, "90", "121", "121", 0, 0},
                   {3, 1, "91", "120", "121", 0, 0},
                   {4, 0, "0", "0", "140.0001", 0, 1}, {4, 0, "0", "0", "140", 0, 0},
                   {5, 0, "0", "111", "0", 0, 1}, {5, 0, "0", "110", "0", 0, 0},
                   {6, 0, "0", "161", "0", 0, 1}, {6, 0, "0", "160", "0", 0, 0},
                   {7, 0, "0", "0", "181", 0, 1}, {7, 0, "0", "0", "180", 0, 0},
                   {8, 4, "0", "0", "0", 0, 1},
                   {9, 2, "41", "21", "41", 0, 1}, {9, 2, "41", "20", "41", 0, 0},
                   {9, 2, "40", "21", "41", 0, 0},
                   {0, 4, "500", "200", "200", 100, 0}}) {  // no chance holds
        SetUp();
        student(0).IQ = fixed(c.iq);
        student(0).Attitude = fixed(c.attitude);
        student(0).Motivation = fixed(c.motivation);
        // The n-th draw belongs to rule n, so turning a single one to kYes isolates that rule;
        // rule 0 leaves the nine at kNo.
        std::vector<float> chances(9, kNo);
        if (c.rule > 0) chances[static_cast<std::size_t>(c.rule - 1)] = kYes;
        chances.push_back(kSpare);
        platform::ScriptedDraws draws(chances);
        ExamPassRules(c.k, 0, c.s);
        EXPECT_EQ(student(0).Goukaku, c.passed) << "rule " << c.rule << " school " << c.k << " I " << c.iq
                                                << " A " << c.attitude << " M " << c.motivation << " s " << c.s;
        // Nine draws even when an early rule has already passed the student: the rules don't stop
        // at the first success, and stopping there would shift the draws of whatever follows.
        EXPECT_EQ(draws.used(), 9u) << "rule " << c.rule;
    }
}

// The rules set a pass but don't clear one, so whoever needs a fresh exam has to reset Goukaku
// first.
TEST_F(PassRulesTest, NoRuleTakesAPassAway) {
    student(0).Goukaku = 1;
    platform::ScriptedDraws draws(std::vector<float>(9, kNo));
    ExamPassRules(4, 0, 0);
    EXPECT_EQ(student(0).Goukaku, 1);
}

// The estimate's chance and the drawn exam are the same rules: for students
// near each school's bounds the share of 20,000 drawn exams that pass lies
// within four standard errors of the chance.
TEST_F(PassRulesTest, PassChanceIsTheShareOfDrawnExamsThatPass) {
    struct Case { int k; const char* iq; const char* attitude; const char* motivation; };
    for (Case c : {Case{2, "100", "66", "66"}, {2, "95", "66", "66"}, {4, "150", "121", "131"},
                   {3, "140", "125", "128"}, {1, "10", "20", "141"}, {0, "0", "0", "0"}}) {
        SetUp();
        student(0).IQ = fixed(c.iq);
        student(0).Attitude = fixed(c.attitude);
        student(0).Motivation = fixed(c.motivation);
        // The exact chance for the same student and school that the loop then examines with draws
        // that aren't scripted.
        const double chance = PassChance(c.k, student(0), state::state().Schools[static_cast<std::size_t>(c.k)]);
        constexpr int kExams = 20000;
        int passed = 0;
        for (int n = 0; n < kExams; ++n) {
            // Without this reset the first pass would stick and every later exam would count as
            // passed.
            student(0).Goukaku = 0;
            ExamPassRules(c.k, 0, KoukouTest(c.k, 0));
            passed += student(0).Goukaku;
        }
        // At a chance of 0.5 the standard error is √(0.25 / 20000) ≈ 0.0035, which allows a
        // distance of about 0.016. The added 0.002 leaves some room where the chance is 0 or 1 and
        // the error vanishes.
        double error = std::sqrt(chance * (1 - chance) / kExams);
        EXPECT_NEAR(static_cast<double>(passed) / kExams, chance, 4 * error + 0.002)
            << "school " << c.k << " I " << c.iq << " A " << c.attitude << " M " << c.motivation;
    }
}

using ExamReactionTest = OutcomeFixture;

// The final Msg is missing from the shown balloons because the reaction leaves it for its caller
// to draw. Students of either result may first claim the opposite and then take it back with
// "って言いたかった". The attitudes 79 and 80, and 129 and 130, lie on both sides of a change in how a
// pass is told.
TEST_F(ExamReactionTest, StudentsTakeTheirResults) {
    // shown: the balloons drawn during the reaction; last: the final Msg.
    struct Case {
        int passed; int attitude; int s; std::vector<float> draws;
        std::vector<std::string> shown; std::string last;
    };
    const std::vector<Case> cases = {
        {0, 50, 50, {kNo, kNo, kNo, kNo, kNo, kNo}, {}, "落ちた"},
        {0, 50, 80, {kYes, kNo, kNo, kNo, kNo, kYes}, {}, "くそったれ！"},
        {0, 140, 50, {kNo, kNo, kYes, kYes}, {"受かりました"}, "って言いたかった"},
        {0, 130, 50, {kNo, kYes, kYes, kYes, kYes}, {"受かった"}, "って言いたかった"},
        {0, 131, 69, {kNo, kYes, kNo, kYes, kYes, kYes, kYes}, {"うううか"}, "受かるわけねぇだろ"},
        {0, 100, 50, {kNo, kYes, kYes, kNo, kYes, kYes}, {"合格だ"}, "って言いたかった"},
        {0, 100, 70, {kNo, kNo, kNo, kNo, kNo, kYes}, {}, "落ちた"},
        {1, 50, 90, {kYes, kYes, kYes, kYes}, {"畜生"}, "って言いたかった"},
        {1, 79, 90, {kNo, kNo, kNo, kYes, kYes}, {"受かったと思います?"}, "受かった"},
        {1, 79, 90, {kNo, kNo, kNo, kNo, kYes, kYes}, {"うううか"}, "受かりました"},
        {1, 80, 90, {kYes, kYes, kYes, kYes, kYes}, {}, "受かった"},
        {1, 129, 90, {kYes, kYes, kYes, kYes, kYes}, {}, "合格だ"},
        {1, 130, 90, {kYes, kYes, kYes, kYes, kYes}, {}, "受かりました"},
    };
    for (const Case& c : cases) {
        SetUp();
        student(2).Goukaku = c.passed;
        student(2).Attitude = c.attitude;
        std::vector<float> script = c.draws;
        script.push_back(kSpare);
        platform::ScriptedDraws draws(script);
        ExamReaction(2, c.s);
        std::string label = (c.passed ? "passed" : "failed") + std::string(" A ") + std::to_string(c.attitude);
        EXPECT_EQ(view_.lines("student 2 : "), c.shown) << label;
        EXPECT_EQ(student(2).Msg, c.last) << label;
        // The draws used must match the row's script exactly, which pins the path taken through
        // the reaction as well as its words.
        EXPECT_EQ(draws.used(), c.draws.size()) << label;
    }
}

class ExamDayTest : public OutcomeFixture {
protected:
    // Enough identical draws for a whole exam day.
    static std::vector<float> every(float draw) { return std::vector<float>(2000, draw); }
};

// With each chance holding, all students pass, so the sum shows the bonus of each of the five
// schools.
TEST_F(ExamDayTest, LuckPassesEveryoneAndEachPassAddsItsBonus) {
    const char* schools[] = {"0", "1", "2", "3", "4", ""};
    for (int i = 0; i < state::kStudentCount; ++i) student(i).Koukou = schools[i];
    state::state().Class.Score = 100;
    platform::ScriptedDraws draws(every(kYes));

    Main04DatLastShiken();

    // Starting from 100, schools 0 to 4 add 500, 800, 1000, 1500 and 2000. The last 500 is school
    // 0 again, for the student who had none: 6400 in all.
    EXPECT_EQ(state::state().Class.Score, Fixed{100 + 500 + 800 + 1000 + 1500 + 2000 + 500});
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(student(i).Goukaku, 1);
        EXPECT_TRUE(student(i).Examined);
        EXPECT_TRUE(student(i).Present);
        EXPECT_EQ(student(i).Msg, "");
    }
    // The student without a school sat the default one, and shows it.
    EXPECT_EQ(student(5).Koukou, "0");
    std::vector<std::string> scroll = view_.lines("scroll: ");
    EXPECT_EQ(scroll.at(0), "いよいよ試験日です");
    EXPECT_EQ(scroll.at(4), "（生徒0が帰って来た）");
    EXPECT_EQ(scroll.at(5), "お前は極悪高校だったな！");
    EXPECT_EQ(scroll.back(), "お前は極悪高校だったな！");
    // The balloon is cleared, the reaction draws its first line, the day draws the Msg left
    // behind, and the balloon is cleared again.
    EXPECT_EQ(view_.lines("student 0 : "), (std::vector<std::string>{"", "畜生", "って言いたかった", ""}));
    EXPECT_EQ(view_.lines("music "), std::vector<std::string>{"Mid-Bgm.mid"});
    EXPECT_EQ(view_.lines("left "), (std::vector<std::string>{"3", "0"}));
    // The board keeps the latest bonus, in seven full-width digits, not the total.
    EXPECT_EQ(view_.boardText(), "合格ボーナス００００５００点");
}

// No rule holds here, so what remains is what the class file brought in. A result of 1 survives
// and earns its bonus, while the 2 is turned into 0 before the student reacts.
TEST_F(ExamDayTest, WithoutLuckOnlyAPassFromTheClassFileStands) {
    for (int i = 0; i < state::kStudentCount; ++i) student(i).Koukou = "3";
    student(1).Goukaku = 1;  // the class file says he passed
    student(2).Goukaku = 2;  // not a result: counts as not passed
    platform::ScriptedDraws draws(every(kNo));

    Main04DatLastShiken();

    // A single bonus for school 3.
    EXPECT_EQ(state::state().Class.Score, Fixed{1500});
    EXPECT_EQ(student(1).Goukaku, 1);
    EXPECT_EQ(student(2).Goukaku, 0);
    // Entry 0 is the cleared balloon, so the spoken result is entry 1.
    EXPECT_EQ(view_.lines("student 1 : ").at(1), "受かりました");
    EXPECT_EQ(view_.lines("student 2 : ").at(1), "落ちた");
    EXPECT_EQ(view_.lines("stop music").size(), 1u);
}

// Levels and verdicts change at different scores, so both are checked. From 2000 to 2001 the
// verdict changes but the level stays 2; from 10000 to 10001 the level goes from 8 to 9 under the
// same verdict. Negative scores fall into level 1.
TEST(LevelOf, ScoreBoundsAreWholePoints) {
    struct Case { int score; int level; std::string verdict; };
    for (Case c : {Case{-200, 1, "てめえふざけんなこの野郎"}, {1000, 1, "てめえふざけんなこの野郎"},
                   {1001, 2, "やっちゃったねぇ"}, {2000, 2, "やっちゃったねぇ"}, {2001, 2, "教師をなめとんのか"},
                   {3001, 3, "君は駄目じゃ"}, {6000, 4, "なんじゃこの結果は"}, {6001, 5, "おいおい頼むよ!"},
                   {10000, 8, "まーいーんでないかい"}, {10001, 9, "まーいーんでないかい"},
                   {13001, 12, "儂は満足じゃ!"}, {22000, 15, "信じられん!!"}, {22001, 16, "信じられん!!"},
                   {25000, 16, "信じられん!!"}, {25001, 17, "塾長にならんか!"}}) {
        LevelVerdict v = LevelOf(c.score);
        EXPECT_EQ(v.level, c.level) << c.score;
        EXPECT_EQ(v.verdict, c.verdict) << c.score;
    }
}

// Levels from 15 up share one text. The texts differ in length, four lines at level 10 and two at
// 15, which matters for the ending's timing.
TEST(EvaluationLines, TopLevelsShareTheLast) {
    EXPECT_EQ(EvaluationLines(1).front(), "高望みはやめましょう");
    EXPECT_EQ(EvaluationLines(10).size(), 4u);
    EXPECT_EQ(EvaluationLines(10).back(), "再度チャレンジするのだ！");
    EXPECT_EQ(EvaluationLines(14).back(), "あと１回やればプロですよ。");
    EXPECT_EQ(EvaluationLines(15), (std::vector<std::string>{"もう充分に教師です。", "素質は凄くあります。"}));
    EXPECT_EQ(EvaluationLines(17), EvaluationLines(15));
}

class EndingTest : public OutcomeFixture {
protected:
    // Gives every student the same school and result, overwriting what an earlier call set, so a
    // loop can use it without a new SetUp.
    void allAt(const char* school, int goukaku) {
        for (int i = 0; i < state::kStudentCount; ++i) {
            student(i).Koukou = school;
            student(i).Goukaku = goukaku;
        }
    }
    // The scroller lines after "貴方の教師のセンスは・・・。".
    std::vector<std::string> evaluation() const {
        std::vector<std::string> scroll = view_.lines("scroll: ");
        auto at = std::find(scroll.begin(), scroll.end(), "貴方の教師のセンスは・・・。");
        // Starts after the heading. A missing heading gives an empty list, which then fails the
        // comparison instead of reading past the end.
        return at == scroll.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, scroll.end());
    }
};

// Spread over the six students this is 100, 400, 800, 1500 and 3000 each, for schools 0 to 4.
TEST_F(EndingTest, PerfectBonusPerSchool) {
    const int bonus[] = {600, 2400, 4800, 9000, 18000};
    for (int k = 0; k < state::kSchoolCount; ++k) {
        allAt(std::to_string(k).c_str(), 1);
        EXPECT_EQ(PerfectBonus(), bonus[k]) << "school " << k;
    }
}

// The bonus has to be added before the level is taken: 5000 + 18000 = 23000 gives level 16, while
// 5000 alone would stay at 4 or below.
TEST_F(EndingTest, AllSixPassingEarnsThePerfectBonus) {
    allAt("4", 1);
    state::state().Class.Score = 5000;
    Main05Ending();

    EXPECT_EQ(state::state().Class.Score, Fixed{23000});
    EXPECT_EQ(state::state().Class.Level, 16);
    EXPECT_EQ(view_.lines("kocho: "), (std::vector<std::string>{"パーフェクトじゃ", "信じられん!!"}));
    EXPECT_EQ(view_.boardText(), "パーフェクト００１８０００点");
    // Level 16 uses the shared top text, asked for here as level 15.
    EXPECT_EQ(evaluation(), EvaluationLines(15));
    EXPECT_EQ(waitsOf(1.0), 1 + 5);  // before the bonus, then the evaluation's five
}

// One failure is enough to lose the perfect bonus: the score stays at 11500, the headmaster says
// only his verdict, and the wait before the bonus falls away.
TEST_F(EndingTest, EvaluationAlwaysTakesFiveLinesTime) {
    allAt("2", 1);
    student(4).Goukaku = 0;
    state::state().Class.Score = 11500;
    Main05Ending();

    EXPECT_EQ(state::state().Class.Score, Fixed{11500});
    EXPECT_EQ(state::state().Class.Level, 10);
    EXPECT_EQ(view_.lines("kocho: "), std::vector<std::string>{"君のお陰じゃ!"});
    EXPECT_EQ(evaluation(), EvaluationLines(10));
    // Level 10 has four lines and the top text two, yet both endings spend five waits on them, so
    // the evaluation lasts equally long.
    EXPECT_EQ(waitsOf(1.0), 5);
    EXPECT_EQ(view_.lines("hide score board, keep panel").size(), 1u);
}

}  // namespace
}  // namespace pelto::rules::testing
