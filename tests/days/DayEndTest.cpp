#include "days/DayCycle.h"

#include "DayFixture.h"

#include <algorithm>

namespace pelto::days {
namespace {

class DayEndTest : public DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        setStudents(40, 100, 60);
        setDay(5, 2);
        for (int i = 0; i < state::kStudentCount; ++i) student(i).Present = true;
        for (int k = 0; k < state::kSchoolCount; ++k) {
            state::HighSchool& school = state::state().Schools[static_cast<std::size_t>(k)];
            school.Name = state::SchoolNames[static_cast<std::size_t>(k)];
            school.ReqIQ = 100;
        }
    }

    // The draws of a day end: per student the "もう終わり？" chance and the
    // three short pauses, then per school the chance of asking more.
    static std::vector<float> draws(float sorry, std::vector<float> schools = std::vector<float>(5, kNo)) {
        std::vector<float> all;
        for (int i = 0; i < state::kStudentCount; ++i) append(all, {sorry, 0.0f, 0.0f, 0.0f});
        all.insert(all.end(), schools.begin(), schools.end());
        return all;
    }
};

TEST_F(DayEndTest, StudentsReactToHowTheDayEnded) {
    // Every line that holds applies: the losses add up, the last words win.
    struct Case {
        int attitude, motivation, minutesLeft;
        float sorry;
        int attitudeAfter;
        std::string msg;
    };
    for (Case c : {Case{100, 60, 0, kYes, 100, "さようなら"}, {29, 60, 0, kYes, 29, "くたばれ"},
                   {100, 29, -15, kNo, 94, "長いよ"}, {100, 29, -5, kNo, 97, "長いよ"},
                   {100, 39, -1, kNo, 97, "長いよ"}, {100, 49, -1, kNo, 99, "長いよ"},
                   {100, 50, -1, kNo, 100, "さようなら"}, {20, 20, -10, kNo, 14, "長いよ"},
                   {100, 91, 0, kYes, 98, "もう終わり？"}, {100, 91, 0, kNo, 100, "さようなら"},
                   {100, 90, 0, kYes, 100, "さようなら"}, {100, 91, 5, kYes, 100, "さようなら"}}) {
        SetUp();
        setStudents(40, c.attitude, c.motivation);
        state::state().Class.MinutesLeft = c.minutesLeft;
        platform::ScriptedDraws script(draws(c.sorry));

        Main02DayEnd();
        std::string label = std::to_string(c.attitude) + "/" + std::to_string(c.motivation) + " at " +
                            std::to_string(c.minutesLeft);
        EXPECT_EQ(script.remaining(), 0u) << label;
        EXPECT_EQ(student(3).Attitude, base::Fixed{c.attitudeAfter}) << label;
        EXPECT_FALSE(student(3).Present);
        EXPECT_EQ(view_.lines("student 3 : ").at(1), c.msg) << label;
    }
}

TEST_F(DayEndTest, PrincipalJudgesTheDayScore) {
    // The day score is the class total's gain rounded half to even, so
    // 80.5 counts as 80 and 250.5 as 250.
    struct Case { const char* gain; std::string line; int mood; int points; };
    for (Case c : {Case{"-12", "君は駄目じゃ", 35, 0}, {"39", "君は駄目じゃ", 35, 39},
                   {"40", "わしはもう駄目じゃ", 40, 40}, {"80.5", "わしはもう駄目じゃ", 40, 80},
                   {"81", "大丈夫かい", 45, 81}, {"121", "おいおい頼むよ", 49, 121},
                   {"150", "おいおい頼むよ", 49, 150}, {"151", "まずまずじゃな", 51, 151},
                   {"201", "君のお陰じゃ", 55, 201}, {"250.5", "君のお陰じゃ", 55, 250},
                   {"251", "信じられん", 60, 251}}) {
        SetUp();
        state::state().Class.Score = 1000;
        state::state().Class.MorningTotal = state::GetTotal() - *base::Fixed::parse(c.gain);
        platform::ScriptedDraws script(draws(kNo));

        Main02DayEnd();
        EXPECT_EQ(state::state().Class.KochoMood, base::Fixed{c.mood}) << c.gain;
        EXPECT_EQ(state::state().Class.Score, base::Fixed{1000 + c.points}) << c.gain;
        EXPECT_EQ(state::state().Class.EveningTotal, state::GetTotal());
        EXPECT_EQ(view_.lines("kocho: "), std::vector<std::string>{c.line}) << c.gain;
        // The score against his scale, and a wait for the player after it.
        const std::vector<std::string>& log = view_.log();
        auto said = std::ranges::find(log, "scroll: " + DayScoreLine(base::Fixed::parse(c.gain)->roundToInt()));
        EXPECT_NE(said, log.end()) << c.gain;
        EXPECT_NE(std::find(said, log.end(), "push 0 押して下さい"), log.end()) << c.gain;
    }
}

TEST(DayScoreLine, GivesTheSpanOfTheVerdictAndTheNextBetterOne) {
    struct Case { int score; const char* line; };
    for (Case c : {Case{-12, "本日-12点(39点以下) 次は40点"}, {39, "本日39点(39点以下) 次は40点"},
                   {40, "本日40点(40〜80点) 次は81点"}, {135, "本日135点(121〜150点) 次は151点"},
                   {250, "本日250点(201〜250点) 次は251点"}, {251, "本日251点(251点以上)"}}) {
        EXPECT_EQ(DayScoreLine(c.score), c.line);
        EXPECT_LE(state::ScrollerLines(c.line).size(), 1u) << c.line;
    }
}

TEST_F(DayEndTest, SchoolsAskForMoreEveryDay) {
    // A 30 % chance per school to raise its IQ requirement by up to
    // 2 × difficulty + 1; the raise is drawn only when the chance passes.
    struct Case { int difficulty; int raise; };
    for (Case c : {Case{0, 1}, {1, 3}, {2, 5}}) {
        SetUp();
        state::state().Class.Difficulty = c.difficulty;
        platform::ScriptedDraws script(draws(kNo, {kYes, kNo, kNo, kYes, kNo, kYes, 0.0f, kNo}));

        Main02DayEnd();
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(state::state().Schools[0].ReqIQ, base::Fixed{100 + c.raise}) << "difficulty " << c.difficulty;
        EXPECT_EQ(state::state().Schools[1].ReqIQ, base::Fixed{100});
        EXPECT_EQ(state::state().Schools[2].ReqIQ, base::Fixed{100 + c.raise});
        EXPECT_EQ(state::state().Schools[3].ReqIQ, base::Fixed{100});
        EXPECT_EQ(state::state().Schools[4].ReqIQ, base::Fixed{100});
        // The two that ask more are named with what they ask now; a raise
        // by nothing is none.
        const std::string now = std::to_string(100 + c.raise);
        EXPECT_EQ(std::ranges::count(view_.lines("scroll: "), "必要知能が上昇: 極悪" + now + " 月並" + now), 1)
            << "difficulty " << c.difficulty;
    }
}

// The progress charts' record of the day: taken after the day end's
// changes (the attitude lost, the schools' new requirements), with who had
// come that morning, how late, and the day score even when it is negative.
TEST_F(DayEndTest, RecordsHowTheClassEndedTheDay) {
    setStudents(40, 100, 29);
    state::state().Class.MinutesLeft = -10;
    state::state().Class.MorningTotal = state::GetTotal() + 30;
    student(1).LateMinutes = 15;
    student(2).Present = false;
    student(2).LateMinutes = 50;
    student(4).Koukou = "3";
    platform::ScriptedDraws script(draws(kNo, {kNo, kNo, kNo, kYes, kNo, kNo}));

    Main02DayEnd();
    ASSERT_EQ(state::state().Records.Days.size(), 1u);
    const state::DayRecord& day = state::state().Records.Days[0];
    EXPECT_EQ(day.Day, 2);
    EXPECT_EQ(day.ScoreGain, -30 - 6 * 6) << "the morning's 30 and six times 3 + 2 + 1 attitude lost at the end";
    EXPECT_EQ(day.Students[0].Attitude, base::Fixed{94});
    EXPECT_EQ(day.Students[0].IQ, base::Fixed{40});
    EXPECT_EQ(day.Students[0].Motivation, base::Fixed{29});
    EXPECT_TRUE(day.Students[1].Present);
    EXPECT_EQ(day.Students[1].LateMinutes, 15);
    EXPECT_FALSE(day.Students[2].Present);
    EXPECT_EQ(day.Students[2].LateMinutes, 0) << "no lateness for a morning he did not come";
    EXPECT_EQ(day.Students[4].ReqIQ, base::Fixed{101}) << "school 3 after its raise";
    EXPECT_EQ(day.Students[0].ReqIQ, base::Fixed{0}) << "no school chosen yet";

    state::state().Class.DaysLeft = 3;
    platform::ScriptedDraws next(draws(kNo));
    Main02DayEnd();
    ASSERT_EQ(state::state().Records.Days.size(), 2u);
    EXPECT_EQ(state::state().Records.Days[1].Day, 3);
}

}  // namespace
}  // namespace pelto::days
