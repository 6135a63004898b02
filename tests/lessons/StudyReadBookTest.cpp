#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyReadBookTest : public LessonTest {};

TEST_F(StudyReadBookTest, BookRulesWhenTheTeacherOrEveryoneReads) {
    struct Case {
        const char* reader;
        const char* bookMenu;
        const char* book;
        const char* iq;
        const char* attitude;
        const char* motivation;
        std::vector<float> draws;  // one student's, with the pause
        const char* expected;
    };
    const std::vector<Case> cases = {
        // Rule 6 has no phrase: the balloon the day loop cleared stays empty.
        {"先生が読む", "何を読みますか？", "面白い本", "50", "150", "50",
         {kMiss, kMiss, kMiss, kMiss, kMiss, kHit, rr(0, 12, 12), kMiss, kPause}, "I 50 A 138 M 50 「」"},
        // Rule 1's extra 10 % is drawn only because the rule fired; every later guard
        // draws and fails; the closing rule fires.
        {"先生が読む", "何を読みますか？", "面白い本", "50", "50", "50",
         {kHit, rr(0, 5, 3), kHit, kHit, kHit, kHit, kMiss, kHit, kHit, rr(1, 2, 2), kPause},
         "I 50 A 54 M 54 「ふっ」"},
        // R(0, 2) = 1 guards: rule 4 fires after rule 3, rule 5's draw is not 1.
        {"先生が読む", "何を読みますか？", "真面目な本", "30", "30", "30",
         {kHit, kHit, kHit, rr(0, 3, 1), rr(0, 3, 2), rr(0, 2, 1), rr(0, 3, 0), rr(0, 3, 3), rr(0, 2, 0),
          kMiss, kMiss, kPause},
         "I 30 A 29 M 25 「かったりぃ」"},
        // A student no rule touches keeps the reading phrase.
        {"みんなで読む", "何を読ませますか？", "真面目な本", "50", "60", "50",
         {rr(0, 1, 0), rr(0, 1, 0), kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kPause},
         "I 50 A 60 M 50 「天は人の上に」"},
        // Rule 1 lifts A from 79 to 80: rule 2 (A < 80) fails and rule 3 (A > 79) fires.
        {"みんなで読む", "何を読ませますか？", "感動する本", "50", "79", "50",
         {kHit, kHit, rr(0, 5, 2), rr(0, 3, 0), kMiss, kHit, rr(0, 3, 3), kPause},
         "I 48 A 80 M 51 「意味ない」"},
        // The awakening of the funny book: M + R(2, 8), I + R(2, 6).
        {"みんなで読む", "何を読ませますか？", "面白い本", "50", "50", "50",
         {rr(0, 1, 1), rr(0, 1, 1), rr(0, 5, 1), rr(0, 3, 0), rr(0, 3, 1), rr(0, 3, 0), rr(0, 5, 0),
          rr(0, 3, 1), kHit, kMiss, kMiss, kMiss, kMiss, kPause},
         "I 56 A 62 M 59 「目覚めた」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reader) + " " + c.book + " I=" + c.iq);
        freshClass();
        setEveryone(c.iq, c.attitude, c.motivation);
        view_.answer("本", c.reader).answer(c.bookMenu, c.book);
        runAlike(StudyReadBook, c.draws, 20, c.expected);
    }
}

TEST_F(StudyReadBookTest, ListenersReactToTheReaderAsTheReadingLeftHim) {
    struct Case {
        const char* readerStart[3];  // I, A, M
        std::vector<float> readerDraws;
        const char* listenerStart[3];
        std::vector<float> listenerDraws;
        const char* reader;
        const char* listener;
    };
    const std::vector<Case> cases = {
        // The reader ends at I 71, A 68: rule 4 adds up to 71 / 20 = 3, rule 5 holds.
        {{"65", "60", "50"}, {rr(2, 5, 5), rr(2, 8, 8), rr(2, 8, 6)},
         {"50", "50", "60"}, {kHit, kHit, kHit, kHit, rr(0, 3, 3), kHit, rr(1, 3, 2)},
         "I 71 A 68 M 55 「おじいさんは」", "I 53 A 55 M 60 「いいねぇ」"},
        // I 99.5 rounds to 100 (k = 5); a listener as clever as the reader gets no rule 5.
        {{"91.5", "60", "50"}, {rr(2, 5, 2), rr(2, 8, 2), rr(2, 8, 8)},
         {"99.5", "50", "40"}, {kHit, kHit, kMiss, kHit, kMiss, kHit},
         "I 99.5 A 62 M 52 「おじいさんは」", "I 99.5 A 54 M 39 「そうか」"},
    };
    const int r = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        freshClass();
        clock_.clearSleeps();
        setEveryone(c.listenerStart[0], c.listenerStart[1], c.listenerStart[2]);
        setValues(r, c.readerStart[0], c.readerStart[1], c.readerStart[2]);
        std::vector<float> all = c.readerDraws;
        for (int i = 0; i < state::kStudentCount; ++i) {
            if (i != r) all.insert(all.end(), c.listenerDraws.begin(), c.listenerDraws.end());
            all.push_back(kPause);
        }
        view_.answer("本", "生徒に読ませる").choose(r, "誰に読ませますか?");
        platform::ScriptedDraws draws(all);
        EXPECT_EQ(StudyReadBook(), 20);
        EXPECT_EQ(draws.remaining(), 0u);
        EXPECT_EQ(summary(r), c.reader);
        for (int i = 0; i < state::kStudentCount; ++i) {
            if (i != r) {
                EXPECT_EQ(summary(i), c.listener) << "student " << i;
            }
        }
        ASSERT_FALSE(clock_.sleeps().empty());
        EXPECT_NEAR(clock_.sleeps().front(), 0.68, 1e-4) << "the reader starts after 680 ms";
    }
    const std::vector<std::string> readerLines = view_.lines("student 2 : ");
    EXPECT_EQ(readerLines.front(), "はい");
    EXPECT_EQ(readerLines.back(), "おじいさんは");
}

TEST_F(StudyReadBookTest, CancelsGoBackToTheReaderMenu) {
    setEveryone("50", "50", "50");
    view_.answer("本", "先生が読む").cancel("何を読みますか？");
    view_.answer("本", "生徒に読ませる").choose(-1, "誰に読ませますか?");
    view_.answer("本", "みんなで読む").cancel("何を読ませますか？");
    view_.cancel("本");
    platform::seedRandom(5);
    const float firstDraw = platform::nextRandom();
    platform::seedRandom(5);
    EXPECT_EQ(StudyReadBook(), 0);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(platform::nextRandom(), firstDraw) << "nothing was read, nothing drawn";
    EXPECT_EQ(summary(0), "I 50 A 50 M 50 「」");
}

TEST_F(StudyReadBookTest, ScrollerNamesWhoReadsWhat) {
    view_.answer("本", "先生が読む").answer("何を読みますか？", "感動する本");
    StudyReadBook();
    view_.answer("本", "みんなで読む").answer("何を読ませますか？", "面白い本");
    StudyReadBook();
    EXPECT_EQ(view_.lines("scroll: "), (std::vector<std::string>{"本を読む(20分)", "先生が感動する本を読む",
                                                                "本を読む(20分)", "みんなで面白い本を読む"}));
}

}  // namespace
}  // namespace pelto::lessons
