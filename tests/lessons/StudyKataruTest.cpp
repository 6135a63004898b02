#include "lessons/Activities.h"

#include "LessonTest.h"

namespace pelto::lessons {
namespace {

class StudyKataruTest : public LessonTest {};

TEST_F(StudyKataruTest, TopicAndToneRules) {
    struct Case {
        const char* topic;
        const char* tone;  // "" for the topics without a tone
        const char* iq;
        const char* attitude;
        const char* motivation;
        std::vector<float> draws;  // one student's, with the pause
        const char* expected;
    };
    const std::vector<Case> cases = {
        // The future told for fun always gives A + 1 and M + 1.
        {"将来の事", "面白く", "50", "50", "60", {kMiss, kMiss, kMiss, kMiss, kMiss, kPause},
         "I 50 A 51 M 61 「」"},
        // Told seriously, nothing changes unless one of its four draws is 1.
        {"将来の事", "真面目に", "50", "50", "60", {kMiss, kMiss, kMiss, kMiss, kPause}, "I 50 A 50 M 60 「」"},
        // High school, kindly: rule 4 needs no draw; A 10 + 1 is above 10.
        {"高校の事", "優しく", "48", "10", "50",
         {kMiss, rr(0, 4, 1), kMiss, rr(0, 3, 1), rr(0, 3, 2), rr(0, 7, 7), kMiss, kMiss, kPause},
         "I 55 A 12 M 53 「いいねぇ」"},
        // ... and A 9 + 1 is not: rule 4 neither fires nor draws.
        {"高校の事", "優しく", "48", "9", "50", {kMiss, rr(0, 4, 1), kMiss, kMiss, kMiss, kPause},
         "I 48 A 10 M 51 「」"},
        // High school, seriously: rule 8 erases the phrases of rules 4, 5 and 7.
        {"高校の事", "真面目に", "40", "40", "40",
         {kMiss, kMiss, kMiss, rr(0, 3, 1), rr(0, 3, 1), kMiss, rr(0, 3, 1), rr(0, 3, 1), kPause},
         "I 39 A 39 M 39 「」"},
        // Chat: rule 2 changes IQ without a phrase.
        {"雑談", "", "50", "50", "50",
         {rr(0, 2, 1), rr(0, 2, 2), rr(0, 2, 1), rr(0, 2, 1), kMiss, kMiss, kMiss, kMiss, kMiss, kMiss,
          kPause},
         "I 52 A 51 M 51 「」"},
        // Jokes: "1 in n" draws; the last rule that fires speaks.
        {"冗談", "", "90", "50", "50",
         {kHit, rr(0, 6, 6), rr(0, 5, 5), kHit, kMiss, kHit, rr(0, 6, 0), kMiss, kMiss, kMiss,
          rr(0, 40, 1), rr(0, 8, 8), kPause},
         "I 90 A 51 M 48 「切れた!」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.topic) + " " + c.tone + " A=" + c.attitude);
        freshClass();
        setEveryone(c.iq, c.attitude, c.motivation);
        view_.answer("語る", c.topic);
        if (*c.tone) view_.answer("語る", c.tone);
        runAlike(StudyKataru, c.draws, 20, c.expected);
        EXPECT_TRUE(view_.scriptDone()) << "a topic without a tone asks no tone";
    }
}

TEST_F(StudyKataruTest, CancellingTheToneGoesBackToTheTopics) {
    setEveryone("50", "50", "50");
    view_.answer("語る", "高校の事").cancel("語る").answer("語る", "将来の事").cancel("語る").cancel("語る");
    platform::seedRandom(5);
    const float firstDraw = platform::nextRandom();
    platform::seedRandom(5);
    EXPECT_EQ(StudyKataru(), 0);
    EXPECT_TRUE(view_.scriptDone());
    EXPECT_EQ(platform::nextRandom(), firstDraw);
    EXPECT_EQ(summary(5), "I 50 A 50 M 50 「」");
    EXPECT_EQ(view_.lines("scroll: "), std::vector<std::string>{"語る(20分)"});
}

}  // namespace
}  // namespace pelto::lessons
