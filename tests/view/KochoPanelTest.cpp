/*
 * Checks the principal's face, voice and tabbed pages. The two rule tests call the pure functions
 * that turn his mood and his words into picture cells. The others run a KochoPanel with a real
 * MessageScroller on the headless classroom, and work out what was drawn by matching the panel's
 * pixels with the source pictures. Speech is followed through the recorded sleeps and the sound
 * log. Mood, presence and school requirements are global state, so each test sets what it needs
 * before the panel draws.
 */
#include "view/KochoPanel.h"

#include "platform/Wait.h"
#include "view/StatusColors.h"
#include "support/ClassroomFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pelto::view {
namespace {

using platform::Surface;

TEST(KochoFaceRules, HeadFollowsTheMood) {
    // The cases sit on the edges of the bands: 10 still gives head 1 while 10.0001 gives 2, and 40
    // gives 2 while 40.5 gives 0. The upper edge works alike, with 99 on head 4 and 99.5 on head
    // 5. Moods below 0 or above 100 take the end heads.
    const struct {
        base::Fixed mood;
        int head;
    } cases[] = {
        {-20, 1}, {10, 1}, {base::Fixed::fromUnits(100001), 2}, {40, 2}, {base::Fixed::fromUnits(405000), 0},
        {80, 0},  {90, 3}, {95, 4},                              {99, 4}, {base::Fixed::fromUnits(995000), 5},
        {100, 5}, {130, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(kochoHeadCell(c.mood), c.head) << c.mood.toString();
}

TEST(KochoFaceRules, FaceFollowsWhatHeSays) {
    const struct {
        const char* talk;
        int eyes;
        int eyebrows;
    } cases[] = {
        {"", 0, 0},
        {"おはよう", 0, 0},
        {"君なら大丈夫じゃろう", 1, 1},
        {"大丈夫かい", 1, 4},
        {"わしはもう駄目じゃ、大丈夫かい", 1, 4},
        {"教師をなめとんのか", 5, 4},
        {"てめえふざけんなこの野郎", 1, 2},
        {"信じられん、わしはもう駄目じゃ", 3, 3},
        {"わしは満足じゃ。君のお陰じゃ", 0, 1},
        {"まずまずじゃな、教師をなめとんのか", 0, 3},
        {"宜しく頼むよ、君なら大丈夫じゃろう", 0, 0},
        {"ここまでご苦労じゃった。今日はみんなの進路を決めるんじゃ", 0, 0},
        {"今日はみんなの進路を決めるんじゃ", 0, 1},
    };
    // Phrases are recognised inside a longer line, and where two meet one decides the face.
    // "君なら大丈夫じゃろう" alone gives eyes 1 and eyebrows 1, but with "宜しく頼むよ" in the same line both are
    // 0. The order of the rules therefore matters as much as the phrases.
    for (const auto& c : cases) {
        KochoFace face = kochoFaceFor(c.talk);
        EXPECT_EQ(face.eyes, c.eyes) << c.talk;
        EXPECT_EQ(face.eyebrows, c.eyebrows) << c.talk;
    }
}

// The principal's panel on the headless classroom; the sound folder holds
// the one voice "宜しく頼むよ".
class KochoPanelTest : public ::testing::Test {
protected:
    KochoPanelTest() {
        platform::clearWaitMark();
        // The file is empty because the tests look only for its name in the log. It has to exist
        // before InitSound is given the folder.
        sounds.write("宜しく頼むよ.wav", "");
        fixture.sound.InitSound(sounds.path().string(), 30);
        // voiceFrames counts the sleeps recorded from here on.
        fixture.clock.setRecording(true);
        state::state().KochoPresent = true;
        state::state().Class.KochoMood = 50;
    }

    // The cell of a row of "PicJyuFace" (k = 0..count-1, 64 wide, h high at
    // y) whose coloured pixels the panel shows at (25, top) most faithfully.
    int shownCell(int y, int h, int count, int top) {
        // Black counts as transparent and is left out. Cells are compared by the share of matching
        // pixels, not their number, so a cell with few coloured pixels can still win. On a tie the
        // lowest k stays, since only a greater share replaces it.
        const Surface& parts = fixture.pictures["PicJyuFace"];
        const Surface& s = panel.control().surface();
        int best = -1;
        double bestShare = -1;
        for (int k = 0; k < count; ++k) {
            int coloured = 0;
            int matching = 0;
            for (int py = 0; py < h; ++py) {
                for (int px = 0; px < 64; ++px) {
                    platform::Color c = parts.pixel(64 * k + px, y + py);
                    if (c == platform::kBlack) continue;
                    ++coloured;
                    matching += s.pixel(25 + px, top + py) == c;
                }
            }
            double share = coloured ? static_cast<double>(matching) / coloured : 0;
            if (share > bestShare) {
                bestShare = share;
                best = k;
            }
        }
        return best;
    }
    int mouth() { return shownCell(96, 16, 3, 60); }
    // The waits of about 0.08 s that hold a mouth position for the voice.
    long voiceFrames() {
        const std::vector<double>& s = fixture.clock.sleeps();
        return std::count_if(s.begin(), s.end(), [](double d) { return std::abs(d - 0.08) < 0.0001; });
    }
    // Only log entries starting with "wave 4 " count, so the same file played under another number
    // would not pass as his voice.
    bool voicePlayed(const std::string& file) {
        const auto& log = fixture.sound.log();
        return std::any_of(log.begin(), log.end(), [&](const std::string& e) {
            return e.rfind("wave 4 ", 0) == 0 && e.find(file) != std::string::npos;
        });
    }

    // The order of these members matters: the panel is built from the scroller and the fixture's
    // context, and the folder, declared first, is removed last.
    testing::TempFolder sounds;
    testing::ClassroomFixture fixture;
    MessageScroller scroller{fixture.context};
    KochoPanel panel{fixture.context, scroller};
};

TEST_F(KochoPanelTest, AtRestOneFrameNothingSaid) {
    // A copy, not a reference, so that the comparison below sees whether the scroller was drawn on
    // in between.
    const Surface scrolled = scroller.control().GetMainHdc();
    state::state().Class.KochoMood = 95;
    panel.WriteKochoMessage("");
    EXPECT_TRUE(fixture.clock.sleeps().empty());
    EXPECT_TRUE(fixture.sound.log().empty());
    EXPECT_EQ(scroller.control().GetMainHdc(), scrolled);
    EXPECT_EQ(mouth(), 0);
    EXPECT_EQ(shownCell(0, 64, 6, 23), 4);
    EXPECT_EQ(shownCell(80, 16, 6, 43), 0);
}

// With his voice each of the 6 + 1 frames is held 0.08 s, and the mouth ends
// on cell 7 - 1 mod 3.
TEST_F(KochoPanelTest, SpeakingWithVoiceHoldsEachFrame) {
    // The "!" is not part of the sound file's name, yet the voice is found. It does count as a
    // character: 7 frames, with the mouth ending on 6 mod 3 = 0.
    panel.WriteKochoMessage("宜しく頼むよ!");
    EXPECT_TRUE(voicePlayed("宜しく頼むよ.wav"));
    EXPECT_EQ(voiceFrames(), 7);
    EXPECT_EQ(mouth(), 0);
    EXPECT_EQ(shownCell(0, 64, 6, 23), 0);
}

TEST_F(KochoPanelTest, WithoutVoiceNoPausesAndMouthRestsOnLengthModThree) {
    // Both lines have 5 characters and no sound file, so the mouth rests on cell 2. Counting as
    // with a voice would give 4 mod 3 = 1.
    for (const std::string talk : {"テストです", "大丈夫かい"}) {
        panel.WriteKochoMessage(talk);
        EXPECT_EQ(voiceFrames(), 0);
        EXPECT_EQ(mouth(), 5 % 3) << talk;
    }
    EXPECT_EQ(shownCell(80, 16, 6, 43), 1);  // the worried eyes of "大丈夫かい"
}

TEST_F(KochoPanelTest, SkipSpeaksTheLineButOnlyMovesTheMouthOnce) {
    const Surface scrolled = scroller.control().GetMainHdc();
    // The text has 6 characters, so neither 6 mod 3 = 0 nor 5 mod 3 = 2 would leave the mouth on
    // cell 1. That cell shows the single step taken when skipping.
    panel.WriteKochoMessage("宜しく頼むよ", true);
    EXPECT_TRUE(voicePlayed("宜しく頼むよ.wav"));
    EXPECT_NE(scroller.control().GetMainHdc(), scrolled);
    EXPECT_EQ(voiceFrames(), 0);
    EXPECT_EQ(mouth(), 1);
}

TEST_F(KochoPanelTest, AbsentPrincipalLeavesTheEmptyDesk) {
    state::state().KochoPresent = false;
    panel.WriteKochoMessage("宜しく頼むよ");
    EXPECT_EQ(voiceFrames(), 0);
    const Surface& desks = fixture.pictures["PicKocho"];
    const Surface& s = panel.control().surface();
    for (int y = 0; y < 132; y += 3) {
        for (int x = 0; x < 120; x += 3) {
            platform::Color c = desks.pixel(x, y);
            // The desk is drawn 20 pixels down a panel whose corner is at (672, 416), hence 436.
            // Where the desk picture is black the classroom must show through.
            const platform::Color beneath = fixture.context.background().pixel(672 + x, 436 + y);
            const platform::Color expected = c == platform::kBlack ? beneath : c;
            ASSERT_EQ(s.pixel(x, y + 20), expected) << x << "," << y;
        }
    }
}

TEST_F(KochoPanelTest, TabsSwitchPages) {
    state::state().Schools[2].ReqIQ = 57;
    // The tabs are 40 pixels apart along the panel, and the click lands 20 pixels into tab k. The
    // pump delivers it before the page is checked.
    auto clickTab = [&](int k) {
        fixture.window.click(672 + 40 * k + 20, 416 + 152 + 12);
        fixture.screen.pump();
    };
    clickTab(1);
    EXPECT_EQ(panel.page(), 1);
    EXPECT_TRUE(panel.tab(1).checked());
    EXPECT_FALSE(panel.tab(0).checked());
    const Surface& status = fixture.pictures["PicStatus"];
    const Surface& digits = fixture.pictures["PicDigits"];
    const Surface& s = panel.control().surface();
    // Page 1 uses the part of the picture that starts at x 120, and page 2 the part at x 0, so
    // panel pixel 10 is compared with 130 here and with 10 below.
    EXPECT_EQ(s.pixel(10, 40), status.pixel(130, 40));
    // "057" at (72, 76): the digit 5 in the second cell.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 15; ++x) ASSERT_EQ(s.pixel(87 + x, 76 + y), digits.pixel(x, 100 + y));
    }
    clickTab(2);
    EXPECT_EQ(panel.page(), 2);
    EXPECT_EQ(s.pixel(10, 40), status.pixel(10, 40));
    clickTab(0);
    EXPECT_EQ(panel.page(), 0);
    EXPECT_TRUE(panel.tab(0).checked());
    EXPECT_FALSE(panel.tab(2).checked());
    EXPECT_EQ(shownCell(0, 64, 6, 23), 0);
}

// A player reads a colour from a student panel by finding it in the legend:
// for values across every band, no swatch comes nearer to the panel's colour
// than the one beside that band's word, and that one holds it.
TEST_F(KochoPanelTest, TheLegendShowsEachWordInTheColoursThePanelsUse) {
    panel.WriteStatusRight(2);
    const Surface& s = panel.control().surface();
    auto distance = [](platform::Color a, platform::Color b) {
        return std::abs(platform::redOf(a) - platform::redOf(b)) + std::abs(platform::greenOf(a) - platform::greenOf(b)) +
               std::abs(platform::blueOf(a) - platform::blueOf(b));
    };
    const auto& rows = LegendRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const LegendRow& band = rows[row];
        // Both ends and the middle of the band are tried, since the colour may change within it.
        for (int value : {band.from, (band.from + band.upTo) / 2, band.upTo}) {
            const platform::Color shown = GetStatusColor(value, band.IQ).Col1;
            // How near the legend comes to it beside each word.
            std::vector<int> nearest;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const platform::Rect swatch = KochoPanel::legendSwatch(static_cast<int>(r));
                int d = 1 << 30;
                // A swatch holds a run of colours from left to right, so its top row is searched
                // for the nearest one.
                for (int x = swatch.left; x < swatch.right; ++x) d = std::min(d, distance(s.pixel(x, swatch.top), shown));
                nearest.push_back(d);
            }
            EXPECT_EQ(nearest[row], *std::min_element(nearest.begin(), nearest.end()))
                << "row " << row << " at " << value << " reads as another row";
            // Being the nearest row is not enough: the red, green and blue differences together
            // may come to 12 at most.
            EXPECT_LE(nearest[row], 12) << "row " << row << " at " << value;
        }
    }
}

}  // namespace
}  // namespace pelto::view
