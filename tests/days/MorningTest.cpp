#include "days/Morning.h"

#include "DayFixture.h"

namespace pelto::days {
namespace {

class MorningTest : public DayFixture {};

TEST_F(MorningTest, NobodyMissesTheFirstThreeDays) {
    // Students who never come by chance are brought in at the bell on the
    // first day, at five past on the second and at ten past on the third.
    struct Case { int day; int steps; int late; int minutesLeft; std::size_t ticks; };
    for (Case c : {Case{1, 3, 0, 120, 0}, {2, 4, 5, 115, 1}, {3, 5, 10, 110, 2}}) {
        SetUp();
        setStudents(40, 50, 50);
        setDay(5, c.day);
        std::vector<float> draws;
        for (int i = 0; i < c.steps; ++i) {
            append(draws, morningStep(std::nullopt, std::vector<bool>(6, false)));
        }
        platform::ScriptedDraws script(draws);

        EXPECT_EQ(Main02Morning(), DayEnd::Played) << "day " << c.day;
        EXPECT_EQ(script.remaining(), 0u) << "day " << c.day;
        for (int i = 0; i < state::kStudentCount; ++i) {
            EXPECT_TRUE(student(i).Present);
            EXPECT_EQ(student(i).LateMinutes, c.late) << "day " << c.day;
            EXPECT_EQ(student(i).Msg, "おはようございます");
        }
        EXPECT_EQ(state::state().Class.MinutesLeft, c.minutesLeft) << "day " << c.day;
        EXPECT_EQ(view_.lines("wave 1 ").size(), 1u) << "the bell rings once, day " << c.day;
        EXPECT_EQ(view_.lines("wave 2 SE-SWITCH.wav").size(), c.ticks) << "day " << c.day;
    }
}

TEST_F(MorningTest, LateStudentCountsTheMinutesAfterTheBell) {
    setStudents(40, 50, 50);
    setDay(5, 4);
    std::vector<float> draws = morningStep(true, {true, true, true, true, true, false});
    for (int i = 0; i < 4; ++i) append(draws, morningStep(std::nullopt, {false}));  // t = -5, 0, 5, 10
    append(draws, morningStep(std::nullopt, {true}));                              // t = 15
    platform::ScriptedDraws script(draws);

    EXPECT_EQ(Main02Morning(), DayEnd::Played);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(student(5).LateMinutes, 15);
    EXPECT_EQ(student(0).LateMinutes, 0);
    EXPECT_EQ(student(5).Msg, "おっす");
    EXPECT_EQ(state::state().Class.MinutesLeft, 105);
    EXPECT_EQ(view_.lines("kocho: おはよう").size(), 1u);
    EXPECT_EQ(view_.lines("wave "), (std::vector<std::string>{
        "1 SE-Kane.wav 0", "2 SE-SWITCH.wav 0", "2 SE-SWITCH.wav 0", "2 SE-SWITCH.wav 0"}));
    // 80 ms a step before the bell, 10 ms more for every minute after it.
    std::vector<double> expected = {0.08, 0.08, 0.13, 0.18, 0.23};
    ASSERT_EQ(clock_.sleeps().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(clock_.sleeps()[i], expected[i], 1e-4);
}

TEST_F(MorningTest, SulkyStudentNeverComesBeforeTheBell) {
    setStudents(40, 50, 50);
    student(0).Attitude = 10;
    student(0).Motivation = 15;  // Attitude + Motivation 25
    setDay(5, 4);
    // The arrival chance is drawn and passes on every step, but only counts
    // from the bell on.
    std::vector<float> draws = morningStep(true, {true, true, true, true, true, true});
    append(draws, morningStep(std::nullopt, {true}));
    append(draws, morningStep(std::nullopt, {true}));
    platform::ScriptedDraws script(draws);

    EXPECT_EQ(Main02Morning(), DayEnd::Played);
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(student(0).Msg, "ふんっ");
    EXPECT_EQ(student(0).LateMinutes, 0);
    EXPECT_EQ(state::state().Class.MinutesLeft, 120);
    EXPECT_EQ(view_.lines("student 0 登校: ふんっ").size(), 1u);
}

TEST_F(MorningTest, PrincipalsChanceFollowsHisMood) {
    struct Case { const char* mood; float draw; bool arrives; };
    for (Case c : {Case{"20", 0.39f, true}, {"30", 0.41f, false}, {"30.0001", 0.41f, true},
                   {"40", 0.61f, false}, {"40.0001", 0.61f, true}, {"50", 0.81f, false},
                   {"50.0001", 0.81f, true}, {"70", 0.905f, false}, {"70.0001", 0.905f, true},
                   {"101", 0.985f, true}, {"101", 0.995f, false}}) {
        SetUp();
        setStudents(40, 50, 50);
        setDay(5, 4);
        state::state().Class.KochoMood = *base::Fixed::parse(c.mood);
        std::vector<float> draws = {c.draw};
        append(draws, morningStep(std::nullopt, std::vector<bool>(6, true)));
        draws.push_back(kYes);  // the next step, if there is one
        platform::ScriptedDraws script(draws);

        EXPECT_EQ(Main02Morning(), DayEnd::Played);
        // Everyone else was in on the first step, so the morning ended there
        // exactly when the principal came at once.
        EXPECT_EQ(clock_.sleeps().size(), c.arrives ? 0u : 1u) << "mood " << c.mood << " draw " << c.draw;
        EXPECT_EQ(view_.lines("wave 1 SE-Kane.wav").size(), 1u) << "the bell rings once";
    }
}

TEST_F(MorningTest, MorningFailsOnlyWhenTheRoomIsNotFullAfterAnHour) {
    // The principal comes on step `principalStep` (1..14) or never (0);
    // student 5 comes on the first step or never.
    struct Case { int principalStep; bool studentComes; DayEnd result; };
    for (Case c : {Case{0, true, DayEnd::ClassNeverGathered}, {14, true, DayEnd::Played},
                   {1, false, DayEnd::ClassNeverGathered}}) {
        SetUp();
        setStudents(40, 50, 50);
        setDay(5, 4);
        state::state().Class.KochoMood = 20;
        std::vector<bool> arrivals = {true, true, true, true, true, c.studentComes};
        std::vector<float> draws = morningStep(c.principalStep == 1, arrivals);
        for (int s = 2; s <= 14; ++s) {
            if (c.principalStep != 1) draws.push_back(s == c.principalStep ? kYes : kNo);
            if (!c.studentComes) append(draws, morningStep(std::nullopt, {false}));
        }
        platform::ScriptedDraws script(draws);

        EXPECT_EQ(Main02Morning(), c.result) << "principal on step " << c.principalStep;
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(state::state().KochoPresent, c.principalStep != 0);
        EXPECT_EQ(state::state().Class.MinutesLeft, 120 - 55);
        // The last step began 55 minutes after the bell.
        EXPECT_EQ(student(5).LateMinutes, c.studentComes ? 0 : 55);
    }
}

TEST_F(MorningTest, WaitingStudentsStudyByTheirMotivation) {
    // Five study chances, each drawn whatever the motivation; a passing one
    // adds up to 1, 2, 3, 4 or 5 to IQ when motivation is above 50, 80, 90,
    // 100 or 150. The gains here are drawn at their largest.
    struct Case { int motivation; int gain; };
    for (Case c : {Case{50, 0}, {51, 1}, {81, 3}, {100, 6}, {101, 10}, {151, 15}}) {
        SetUp();
        setStudents(40, 50, c.motivation);
        setDay(5, 4);
        std::vector<float> draws = {kYes};
        for (int i = 0; i < state::kStudentCount; ++i) {
            for (int above : {50, 80, 90, 100, 150}) {
                draws.push_back(kYes);
                if (c.motivation > above) draws.push_back(kNo);
            }
            draws.push_back(kYes);
        }
        platform::ScriptedDraws script(draws);

        EXPECT_EQ(Main02Morning(), DayEnd::Played);
        EXPECT_EQ(script.remaining(), 0u) << "motivation " << c.motivation;
        for (int i = 0; i < state::kStudentCount; ++i) EXPECT_EQ(student(i).IQ, base::Fixed{40 + c.gain});
    }
}

TEST(MorningTables, StudentArrivalBands) {
    struct Case { const char* v; int percent; bool afterBell; std::string greeting; };
    for (Case c : {Case{"20", 15, false, "・・・"}, {"20.0001", 20, true, "ふんっ"}, {"30", 20, true, "ふんっ"},
                   {"30.0001", 25, false, "おっす"}, {"60.0001", 45, false, "おっす"},
                   {"100.0001", 80, false, "おっす"}, {"150", 80, false, "おっす"},
                   {"150.0001", 98, false, "おはようございます"}, {"280", 98, false, "おはようございます"},
                   {"280.0001", 40, false, "おはようございます"}, {"320.0001", 30, false, "おはようございます"}}) {
        Arrival a = StudentArrival(*base::Fixed::parse(c.v));
        EXPECT_EQ(a.percent, c.percent) << c.v;
        EXPECT_EQ(a.onlyAfterBell, c.afterBell) << c.v;
        EXPECT_EQ(a.greeting, c.greeting) << c.v;
    }
}

}  // namespace
}  // namespace pelto::days
