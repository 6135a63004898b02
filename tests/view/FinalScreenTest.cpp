#include "view/FinalScreen.h"

#include "view/CardFace.h"

#include "rules/PlayHistory.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"
#include "view/CardFace.h"
#include "view/HistoryScreen.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelto::view {
namespace {

using platform::Surface;

class FinalScreenTest : public ::testing::Test {
protected:
    FinalScreenTest() {
        for (int i = 0; i < state::kStudentCount; ++i) {
            state::Student& s = state::state().Students[static_cast<std::size_t>(i)];
            s.Name = "生徒" + std::to_string(i);
            s.IQ = 80;
            s.Attitude = 90;
            s.Motivation = 70;
            s.Koukou = "2";
            s.LastWord = "くやしい";
        }
        final.Closed = [this](bool afterGame) { closedWith = afterGame; };
    }

    // Share of the stamp's own (non-black) pixels found unchanged on the card
    // of student i.
    double stampShare(int i) {
        const Surface& stamp = fixture.pictures["PicStamp"];
        const Surface& page = final.control().surface();
        // Cards stand two to a row, 408 pixels apart and 176 down. Student 3 gives x0 = 408 + 160
        // = 568 and y0 = 176 + 39 = 215; the 120 steps over the face box, which starts at 40.
        const int x0 = (i % 2) * 408 + 40 + 120;
        const int y0 = (i / 2) * 176 + 39;
        int inked = 0;
        int found = 0;
        for (int y = 0; y < stamp.height(); ++y) {
            for (int x = 0; x < stamp.width(); ++x) {
                if (stamp.pixel(x, y) == platform::kBlack) continue;
                ++inked;
                if (page.pixel(x0 + x, y0 + y) == stamp.pixel(x, y)) ++found;
            }
        }
        // A stamp without coloured pixels counts as not found, which also avoids dividing by zero.
        return inked == 0 ? 0.0 : static_cast<double>(found) / inked;
    }

    testing::ClassroomFixture fixture;
    FinalScreen final{fixture.context};
    std::optional<bool> closedWith;
};

TEST_F(FinalScreenTest, OnlyPassedStudentsGetTheStampOverAFace) {
    state::state().Students[2].Goukaku = 0;
    state::state().Students[3].Goukaku = 1;
    final.Main07Final(state::finishedGame(), true);

    ASSERT_GT(fixture.pictures["PicStamp"].width(), 0);
    EXPECT_LT(stampShare(2), 0.5);
    EXPECT_DOUBLE_EQ(stampShare(3), 1.0);

    // The face box of the card is no longer the empty frame of the page.
    const Surface& blank = fixture.pictures["Evaluation"];
    const Surface& page = final.control().surface();
    int changed = 0;
    for (int y = 39 + 176; y < 39 + 176 + 112; ++y) {
        for (int x = 40; x < 160; ++x) changed += page.pixel(x, y) != blank.pixel(x, y);
    }
    EXPECT_GT(changed, 120 * 112 / 2);
}

// A card's face is posed for its last word as the card shows it (line break
// and punctuation too), and only that pose is drawn: neither the face at rest
// that a recorded game reads nor the face the last balloon left shows.
TEST_F(FinalScreenTest, TheCardFaceIsTheFaceOfItsLastWord) {
    state::Student s = state::state().Students[0];
    s.Face = state::FaceParts{.Rinkaku = 3, .Kami = 5, .Mayu = 2, .Hana = 1, .Me = 4, .Kuchi = 6};
    const Surface angry = CardFacePicture(fixture.pictures, s, "むかつく");
    ASSERT_FALSE(angry == CardFacePicture(fixture.pictures, s, "まいっか"));
    EXPECT_TRUE(CardFacePicture(fixture.pictures, s, "なめんじゃねぇ;馬鹿野郎!!") == angry);
    s.Face.MePose = 3;
    s.Face.MayuPose = 3;
    s.Face.KuchiPose = 2;
    EXPECT_TRUE(CardFacePicture(fixture.pictures, s, "むかつく") == angry);
}

TEST_F(FinalScreenTest, LastWordIsShownOnOneOrTwoLines) {
    struct Case {
        const char* stored;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ふざけんじゃねぇ;へぼ先公", {"ふざけんじゃねぇ", "へぼ先公!!"}},
        {"なめんじゃねぇ;馬鹿野郎", {"なめんじゃねぇ", "馬鹿野郎!!"}},
        {"こんな学校行きたくなかった", {"こんな学校", "行きたくなかった"}},
        {"ありがとうございました", {"ありがとうございました"}},
        {"くや;しい", {"くやしい"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(LastWordLines(c.stored), c.lines) << c.stored;
}

TEST_F(FinalScreenTest, CloseButtonFitsHowTheScreenWasOpened) {
    for (bool afterGame : {true, false}) {
        SCOPED_TRACE(afterGame);
        closedWith.reset();
        const std::size_t logged = fixture.sound.log().size();
        final.Main07Final(state::finishedGame(), afterGame);
        ASSERT_TRUE(final.control().visible());
        EXPECT_EQ(final.closeButton(1).visible(), afterGame);
        EXPECT_EQ(final.closeButton(0).visible(), !afterGame);

        fixture.window.click(600, 568);
        fixture.screen.pump();

        EXPECT_EQ(closedWith, afterGame);
        EXPECT_FALSE(final.control().visible());
        ASSERT_EQ(fixture.sound.log().size(), logged + 1);
        EXPECT_EQ(fixture.sound.log().back(), "stop music");
    }
}

// "成績の推移" lies where the certificate draws nothing, turns to the charts
// and, as "卒業証書", back to the same certificate.
TEST_F(FinalScreenTest, PageButtonTurnsToTheChartsAndBack) {
    final.Main07Final(state::finishedGame(), true);
    const Surface certificate = final.control().surface();
    const Surface& paper = fixture.pictures["Evaluation"];
    const platform::Rect place = final.pageButton().bounds();
    for (int y = place.top; y < place.bottom; ++y) {
        for (int x = place.left; x < place.right; ++x) ASSERT_EQ(certificate.pixel(x, y), paper.pixel(x, y));
    }
    EXPECT_EQ(final.pageButton().caption(), "成績の推移");

    fixture.window.click(place.left + place.width() / 2, place.top + place.height() / 2);
    fixture.screen.pump();
    EXPECT_TRUE(final.showsProgress());
    EXPECT_EQ(final.pageButton().caption(), "卒業証書");
    EXPECT_NE(final.control().surface(), certificate);
    EXPECT_TRUE(final.closeButton(1).visible()) << "closing works from the charts too";

    fixture.window.click(place.left + place.width() / 2, place.top + place.height() / 2);
    fixture.screen.pump();
    EXPECT_FALSE(final.showsProgress());
    EXPECT_EQ(final.control().surface(), certificate);
}

// Whatever the records hold (知能 far beyond 999, attitude 0, a day that
// lost 500 points), every line, dot and bar stays inside its chart: the
// paper between the charts is untouched.
TEST_F(FinalScreenTest, ChartsKeepExtremeValuesInsideTheirFrames) {
    state::DayRecords& records = state::state().Records;
    for (int d : {1, 2, 3, 0}) {
        state::DayRecord day;
        day.Day = d;
        day.ScoreGain = d == 2 ? -500 : 20 * d;
        for (state::StudentDay& s : day.Students) {
            s.IQ = d == 3 ? 5000 : 999;
            s.Attitude = 0;
            s.Motivation = 150;
            s.ReqIQ = 20000;
            s.Present = d != 2;
            s.LateMinutes = d == 1 ? 55 : 0;
        }
        records.Days.push_back(day);
    }
    final.Main07Final(state::finishedGame(), true);
    final.turnPage();
    const Surface& page = final.control().surface();
    const Surface& paper = fixture.pictures["Evaluation"];
    auto untouched = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (page.pixel(x, y) != paper.pixel(20, y)) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(untouched(269, 36, 277, 424)) << "between the first and second column";
    EXPECT_TRUE(untouched(523, 36, 531, 424)) << "between the second and third column";
    EXPECT_TRUE(untouched(24, 227, 776, 233)) << "between the rows";
    EXPECT_TRUE(untouched(24, 423, 776, 429)) << "above the day scores";
    EXPECT_TRUE(untouched(17, 36, 23, 548)) << "left of everything";
}

TEST_F(FinalScreenTest, AGameWithoutRecordsSaysSoOnItsChartPage) {
    state::state().Records = {};
    final.Main07Final(state::finishedGame(), false);
    final.turnPage();
    EXPECT_TRUE(final.showsProgress());
    // The note's board lies in the middle of the page.
    EXPECT_EQ(final.control().surface().pixel(400, 255), 0x004000u);
}

// The ranking opens a recorded game: the final screen shows what was
// recorded, in front of the ranking, with the close button that goes back to
// it.
TEST_F(FinalScreenTest, ShowsARecordedGameFromTheRanking) {
    testing::TempFolder folder;
    state::state().LogPath = folder.path().string() + "/";
    state::state().Class.ClassName = "さくら組";
    state::state().Class.Score = 4321;
    state::state().Class.Level = 7;
    state::state().Students[1].LastWord = "なめんじゃねぇ;馬鹿野郎";
    state::state().Students[1].Goukaku = 1;
    ASSERT_NE(rules::SaveLog(), "");
    state::resetState();
    state::state().LogPath = folder.path().string() + "/";

    HistoryScreen history{fixture.pictures["picBtnLR"]};
    fixture.screen.root().addChild(history);
    history.ShowFinalScreen = [this](const state::FinishedGame& game) { final.Main07Final(game, false); };
    ASSERT_TRUE(history.LoadLogList());
    history.openRecordedGame(2);

    EXPECT_TRUE(final.control().visible());
    EXPECT_EQ(fixture.screen.root().children().back(), &final.control());
    EXPECT_TRUE(final.closeButton(0).visible());
    EXPECT_FALSE(final.closeButton(1).visible());
    EXPECT_DOUBLE_EQ(stampShare(1), 1.0);
    // The level on the page is the recorded one; the game in the state is
    // not touched.
    EXPECT_EQ(state::state().Class.Level, 0);
    EXPECT_EQ(state::state().Students[1].LastWord, "");

    fixture.window.click(600, 568);
    fixture.screen.pump();
    EXPECT_EQ(closedWith, false);
    EXPECT_TRUE(history.visible());
}

}  // namespace
}  // namespace pelto::view

