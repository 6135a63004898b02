/*
 * These tests pin the career choice from the table of school requirements to the students' spoken
 * answers. SinroAnswer turns a school name and an IQ into a phrase, ApplySinroAnswer turns that
 * phrase into random moves of attitude and motivation, and Main04SelectSinro runs both for the
 * whole class after asking each student's school. The table and the students live in the global
 * state::state(), so the tests reset or refill it before they call the rules. Menus are answered
 * from a script and random numbers come from ScriptedDraws, which also shows how many were taken.
 */
#include "rules/Schools.h"

#include "OutcomeFixture.h"

#include <algorithm>

namespace pelto::rules::testing {
namespace {

using base::Fixed;

// IQ requirements rise by 2 per difficulty, for instance 110, 112, 114 for the third school. The
// other two stop at a ceiling: the last two schools ask attitude 120 at every difficulty, and the
// fourth school's motivation goes 128, 130, 130 rather than on to 132.
TEST(SchoolTable, FollowsTheDifficulty) {
    struct Case { int d; int iq[5]; int attitude[5]; int motivation[5]; };
    for (Case c : {Case{0, {70, 90, 110, 130, 150}, {40, 40, 65, 120, 120}, {39, 70, 65, 128, 130}},
                   Case{1, {72, 92, 112, 132, 152}, {42, 42, 67, 120, 120}, {41, 72, 67, 130, 130}},
                   Case{2, {74, 94, 114, 134, 154}, {44, 44, 69, 120, 120}, {43, 74, 69, 130, 130}}}) {
        // Each difficulty builds its table on a fresh state, so no value left by the previous case
        // can make a check pass.
        state::resetState();
        MakeSchoolTable(c.d);
        for (int i = 0; i < state::kSchoolCount; ++i) {
            const state::HighSchool& h = state::state().Schools[static_cast<std::size_t>(i)];
            EXPECT_EQ(h.Name, state::SchoolNames[static_cast<std::size_t>(i)]);
            EXPECT_EQ(h.ReqIQ, Fixed{c.iq[i]}) << "d " << c.d << " school " << i;
            EXPECT_EQ(h.ReqAttitude, Fixed{c.attitude[i]}) << "d " << c.d << " school " << i;
            EXPECT_EQ(h.ReqMotivation, Fixed{c.motivation[i]}) << "d " << c.d << " school " << i;
        }
    }
    // The state still holds the table of the last case, difficulty 2, so the bonuses are checked
    // for that difficulty.
    const state::HighSchool& top = state::state().Schools[4];
    EXPECT_EQ(top.PassBonus, 2000);
    EXPECT_EQ(top.PerfectRate, 2.5f);
    EXPECT_EQ(state::state().Schools[0].PassBonus, 500);
}

// A bound belongs to the band below it: at 極悪高校 an IQ of 40 still gives やってやる, and 40.0001 gives
// ふざけんな. IQs are written as text so that such small steps reach the fixed-point type as decimals.
// 一流高校 gives one answer at 0 and at 500, and a name that is not in the table gives an empty
// answer.
TEST(SinroAnswer, BandsIncludeTheirUpperBound) {
    struct Case { const char* school; const char* iq; const char* answer; };
    for (Case c : {Case{"極悪高校", "0", "わかりました"}, {"極悪高校", "20", "わかりました"},
                   {"極悪高校", "20.5", "楽勝だ"}, {"極悪高校", "40", "やってやる"},
                   {"極悪高校", "40.0001", "ふざけんな"},
                   {"今一高校", "20", "ふざけんな"}, {"今一高校", "30", "自信がない"},
                   {"今一高校", "60", "いいねぇ"}, {"今一高校", "60.5", "やってやる"},
                   {"今一高校", "70", "やってやる"}, {"今一高校", "70.0001", "ふざけんな"},
                   {"月並高校", "40", "ふざけんな"}, {"月並高校", "75", "いいねぇ"},
                   {"月並高校", "75.0001", "楽勝だ"}, {"月並高校", "90.0001", "ふざけんな"},
                   {"名門高校", "60", "ふざけんな"}, {"名門高校", "99", "楽勝だ"},
                   {"名門高校", "99.0001", "やってやる"}, {"名門高校", "110.0001", "ふざけんな"},
                   {"一流高校", "0", "やってやる"}, {"一流高校", "500", "やってやる"},
                   {"塾", "50", ""}}) {
        EXPECT_EQ(SinroAnswer(c.school, fixed(c.iq)), c.answer) << c.school << " IQ " << c.iq;
    }
}

TEST(SinroAnswer, MovesAttitudeAndMotivation) {
    // kYes draws the low end of a range, kNo the high end.
    struct Case { const char* answer; float draw; int attitude; int attitudeAfter; int motivationAfter; };
    // やってやる has a ceiling of 110 for attitude. The high draw adds 25, so 50 becomes 75, but 100
    // stops at 110 instead of 125, and a student already at 150 is brought down to 110. Motivation
    // still gets its full 10 or 3 in these cases.
    for (Case c : {Case{"ふざけんな", kNo, 50, 40, 42}, {"ふざけんな", kYes, 50, 49, 49},
                   {"自信がない", kNo, 50, 48, 48}, {"うーむ", kYes, 50, 51, 50},
                   {"いいねぇ", kNo, 50, 53, 52}, {"楽勝だ", kYes, 50, 52, 51},
                   {"やってやる", kNo, 50, 75, 60}, {"やってやる", kNo, 100, 110, 60},
                   {"やってやる", kYes, 150, 110, 53}, {"", kNo, 50, 50, 50}}) {
        state::Student s;
        s.Attitude = c.attitude;
        s.Motivation = 50;
        // One draw goes to attitude and one to motivation. The third value is a spare: it keeps
        // the script from running out, and the count below shows that it was left alone.
        platform::ScriptedDraws draws({c.draw, c.draw, 0.5f});
        ApplySinroAnswer(s, c.answer);
        // An empty answer must take no draw at all, or every later draw of the game would shift.
        EXPECT_EQ(draws.used(), std::string(c.answer).empty() ? 0u : 2u) << c.answer;
        EXPECT_EQ(s.Attitude, Fixed{c.attitudeAfter}) << c.answer << " at " << c.attitude;
        EXPECT_EQ(s.Motivation, Fixed{c.motivationAfter}) << c.answer << " at " << c.attitude;
    }
}

// One reading of Koukou for the exam, the desk and the final page: blank is
// no school yet, a whole number names one, anything else the default school.
TEST(ChosenSchool, ReadsKoukouAsAWholeNumber) {
    // The two readers differ only on blank text, where ChosenSchool reports nothing and
    // SchoolIndexOf falls back to kDefaultSchool. Being a whole number is not enough: "5" and "-1"
    // lie outside 0 to 4 and give the default in both.
    struct Case { const char* koukou; std::optional<int> chosen; int examined; };
    for (Case c : {Case{"3", 3, 3}, {"4", 4, 4}, {"02", 2, 2}, {"+2", 2, 2}, {" 3", 3, 3}, {"", std::nullopt, kDefaultSchool},
                   {" ", std::nullopt, kDefaultSchool}, {"x", kDefaultSchool, kDefaultSchool}, {"5", kDefaultSchool, kDefaultSchool},
                   {"-1", kDefaultSchool, kDefaultSchool}, {"名門", kDefaultSchool, kDefaultSchool}}) {
        state::Student s;
        s.Koukou = c.koukou;
        EXPECT_EQ(ChosenSchool(s), c.chosen) << '"' << c.koukou << '"';
        EXPECT_EQ(SchoolIndexOf(s), c.examined) << '"' << c.koukou << '"';
    }
}

using SelectSinroTest = OutcomeFixture;

// All students have IQ 65, so the school alone decides the answer: above 40 at 極悪高校 gives ふざけんな,
// while the same 65 at 今一高校 lies between 60 and 70 and gives やってやる.
TEST_F(SelectSinroTest, EachStudentAnswersTheSchoolChosenForHim) {
    const char* chosen[] = {"極悪高校", "今一高校", "月並高校", "名門高校", "一流高校", "一流高校"};
    for (int i = 0; i < state::kStudentCount; ++i) view_.answer("生徒" + std::to_string(i) + "の進学校は?", chosen[i]);
    view_.answer("この進路でよいか", "はい");
    setStudents(65, 50, 50);
    // Two draws for each of the six students make 12; the value pushed after them must stay
    // unused.
    std::vector<float> script(12, kYes);
    script.push_back(0.5f);
    platform::ScriptedDraws draws(script);

    Main04SelectSinro();

    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(view_.lines("kocho: "), std::vector<std::string>{"今日はみんなの進路を決めるんじゃ"});
    EXPECT_EQ(view_.lines("left "), std::vector<std::string>{"1"});
    EXPECT_EQ(view_.lines("push "), std::vector<std::string>{"0 押して下さい"});
    const char* answers[] = {"ふざけんな", "やってやる", "わかりました", "自信がない", "やってやる", "やってやる"};
    for (int i = 0; i < state::kStudentCount; ++i) {
        // Koukou holds the school's index as text. The last two students both picked 一流高校, so
        // student 5 stores "4" as well.
        EXPECT_EQ(student(i).Koukou, std::to_string(i == 5 ? 4 : i));
        EXPECT_EQ(view_.lines("student " + std::to_string(i) + " 進路: "), std::vector<std::string>{answers[i]});
    }
    EXPECT_EQ(student(0).Attitude, Fixed{49});  // ふざけんな: − 1
    EXPECT_EQ(student(4).Attitude, Fixed{53});  // やってやる: + 3
    EXPECT_EQ(draws.used(), 12u);

    // The schools' page is up on the principal's panel for the whole choice
    // (the menu covers the info panel's table), the principal back after.
    const std::vector<std::string>& log = view_.log();
    // Gives the position of the first matching log line, or log.size() when there is none. A
    // "right 0" that came too early would therefore fail the order check, and the last check below
    // rules out one that never came.
    auto at = [&](const std::string& line) { return std::ranges::find(log, line) - log.begin(); };
    EXPECT_LT(at("right 1"), at("menu 生徒0の進学校は?: 極悪高校"));
    EXPECT_GT(at("right 0"), at("student 5 進路: やってやる"));
    EXPECT_LT(at("right 0"), static_cast<long>(log.size()));
}

// やり直す forgets the six picks: nobody has answered nor been drawn yet,
// and the answers, their draws and the schools kept are those of the
// second round alone.
TEST_F(SelectSinroTest, ChoosingAgainLeavesNoTraceOfTheFirstRound) {
    // Both rounds ask under the same titles, so the scripted answers are used in the order they
    // were added. At IQ 65 the first picks would give ふざけんな and the second わかりました, which tells the
    // rounds apart.
    for (int i = 0; i < state::kStudentCount; ++i) view_.answer("生徒" + std::to_string(i) + "の進学校は?", "極悪高校");
    view_.answer("この進路でよいか", "やり直す");
    for (int i = 0; i < state::kStudentCount; ++i) view_.answer("生徒" + std::to_string(i) + "の進学校は?", "月並高校");
    view_.answer("この進路でよいか", "はい");
    setStudents(65, 50, 50);
    // Exactly enough draws for one round: if the discarded round drew too, 24 would be needed.
    platform::ScriptedDraws draws(std::vector<float>(12, kYes));

    Main04SelectSinro();

    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(draws.used(), 12u);
    const std::vector<std::string>& log = view_.log();
    auto kept = std::ranges::find(log, "menu この進路でよいか: はい");
    // Counts answers shown before the confirming はい. If that line were missing, the range would
    // run to the end of the log and the count would no longer be 0.
    EXPECT_EQ(std::count_if(log.begin(), kept, [](const std::string& l) { return l.find(" 進路: ") != std::string::npos; }), 0);
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(student(i).Koukou, "2");
        EXPECT_EQ(view_.lines("student " + std::to_string(i) + " 進路: "), std::vector<std::string>{"わかりました"});
    }
}

// The bands the guide and the career page show are the ones the answers
// follow: every bound answers its own band, one above it the next.
TEST(SinroBands, AreTheBandsTheAnswersFollow) {
    for (const std::string& school : state::SchoolNames) {
        const std::vector<AnswerBand>& bands = SinroBands(school);
        // Stops here on an empty list, because back() below needs at least one band.
        ASSERT_FALSE(bands.empty()) << school;
        // The last band is open-ended, so no IQ can fall past the list.
        EXPECT_EQ(bands.back().upTo, Fixed::max()) << school;
        // The last band has no successor, and adding 1 to Fixed::max() would leave the range, so
        // the loop ends one band early. Stepping by 1 also asks that the following band be wide
        // enough to contain that value.
        for (std::size_t b = 0; b + 1 < bands.size(); ++b) {
            EXPECT_EQ(SinroAnswer(school, bands[b].upTo), bands[b].answer) << school;
            EXPECT_EQ(SinroAnswer(school, bands[b].upTo + 1), bands[b + 1].answer) << school;
        }
    }
    EXPECT_TRUE(SinroBands("東大").empty());
}

}  // namespace
}  // namespace pelto::rules::testing
