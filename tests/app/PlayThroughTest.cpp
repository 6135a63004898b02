#include "ProgramFixture.h"
#include "ScreenPlayer.h"

#include "app/Program.h"
#include "state/GameState.h"
#include "base/Numbers.h"
#include "rules/PlayHistory.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace pelto::shots {
namespace {

std::vector<std::vector<platform::Color>> desksAndPanels(view::MainWindow& main) {
    std::vector<std::vector<platform::Color>> pictures;
    for (int i = 0; i < view::StudentDesks::kCount; ++i) {
        pictures.push_back(main.desks().desk(i).surface().pixels());
        pictures.push_back(main.desks().panel(i).surface().pixels());
    }
    return pictures;
}

// What the screens showed at the moments the test looks at.
struct Seen {
    std::string className;
    long score = -1;
    int level = 0;
    std::vector<std::string> historyRows;
    // The six desks and panels as the first start screen showed them, and
    // whether the start screen after the game showed them alike.
    std::vector<std::vector<platform::Color>> emptyDesks;
    bool startScreenBack = false;
    bool desksEmpty = false;
    bool principalPresent = false;
    std::string startMenuFirst;
    std::array<int, state::kStudentCount> voices{};
};

// The scripted player answers with clicks on the buttons where they are
// drawn and with Space.
class PlayThroughTest : public ProgramFixture {
protected:
    ScreenPlayer player{window, clock, program, standardScript()};
};

// A whole game of the first shipped class to the final screen, its
// "閉じる", the history and Escape on the start screen.
TEST_F(PlayThroughTest, WholeGameWithTheMouseIsRecordedAndTheStartScreenComesBack) {
    Seen seen;
    player.BeforeAnswer = [&](Waiting waiting) {
        const state::GameState& g = state::state();
        if (waiting == Waiting::FinalScreen) {
            seen.className = g.Class.ClassName;
            seen.score = g.Class.Score.roundToInt();
            seen.level = g.Class.Level;
            for (int i = 0; i < state::kStudentCount; ++i) {
                seen.voices[static_cast<std::size_t>(i)] = g.Students[static_cast<std::size_t>(i)].Voice;
            }
        }
        if (waiting == Waiting::HistoryScreen) {
            widgets::UCProp& grid = main.history().grid();
            for (int row = 1; row <= grid.ListCount(); ++row) seen.historyRows.push_back(grid.GetList(row));
        }
        if (waiting == Waiting::StartScreen && !player.finalScreenSeen()) seen.emptyDesks = desksAndPanels(main);
        if (waiting == Waiting::StartScreen && player.finalScreenSeen()) {
            seen.startScreenBack = shownOnScreen(main.classList());
            seen.desksEmpty = desksAndPanels(main) == seen.emptyDesks;
            seen.principalPresent = g.KochoPresent;
            widgets::UcButton* start = main.subMenu().choice(0);
            seen.startMenuFirst = start != nullptr && shownOnScreen(*start) ? start->caption() : "";
        }
        return false;
    };

    EXPECT_EQ(program.run(), 0);
    ASSERT_TRUE(player.quit()) << "the game did not come back to the start screen";
    EXPECT_TRUE(player.finalScreenSeen());

    // The one recorded line: this game's score, level, class and date.
    std::vector<std::string> lines = rules::ReadLogList(folder.logList().string());
    ASSERT_EQ(lines.size(), 1u);
    rules::LogEntry entry = rules::SplitLogLine(lines[0]);
    EXPECT_EQ(entry.className, "ひだまり組");
    EXPECT_EQ(entry.className, seen.className);
    EXPECT_GE(seen.level, 1);
    EXPECT_LE(seen.level, 17);
    EXPECT_EQ(entry.level, base::zeroPadded(seen.level, 2));
    EXPECT_EQ(entry.score, base::zeroPadded(seen.score, 7));
    EXPECT_TRUE(entry.stamp.starts_with("2005/02/03 ")) << entry.stamp;

    // The history opened from the start menu ranks it.
    ASSERT_EQ(seen.historyRows.size(), 2u);
    EXPECT_EQ(seen.historyRows[1], "1|" + entry.className + "|" + entry.stamp + "|" + entry.score + "|" + entry.level +
                                      "|初級");

    // Back on the start screen: the class list, six empty desks, the
    // principal in the room, the start menu.
    EXPECT_TRUE(seen.startScreenBack);
    EXPECT_TRUE(seen.desksEmpty);
    EXPECT_TRUE(seen.principalPresent);
    EXPECT_EQ(seen.startMenuFirst, "開　　始");

    // What the player heard: the morning bell, the typing ticks, the
    // principal's and the students' voices (each at the student's pitch),
    // the three pieces of music, and the music stopped by "閉じる".
    auto heard = [this](const std::string& part) {
        return std::any_of(sound.log().begin(), sound.log().end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    for (const char* part : {"SE-Kane.wav", "wave 2 ", "SE-LUPIN.wav", "wave 4 ", "Mid-Dayend.ogg", "Mid-Bgm.ogg",
                             "Mid-Aoge.ogg", "stop music"}) {
        EXPECT_TRUE(heard(part)) << part;
    }
    for (int i = 0; i < state::kStudentCount; ++i) {
        bool spoke = std::any_of(sound.log().begin(), sound.log().end(), [&](const std::string& line) {
            return line.starts_with("wave " + std::to_string(i + 5) + " ") &&
                   line.ends_with(std::string(" ").append(std::to_string(seen.voices[static_cast<std::size_t>(i)])));
        });
        EXPECT_TRUE(spoke) << "student " << i << " at pitch " << seen.voices[static_cast<std::size_t>(i)];
    }
}

// Escape in the middle of a game, whatever waits: the program ends in order
// at once (run() returns 0) and nothing is recorded.
class EscapeDuringGameTest : public PlayThroughTest, public ::testing::WithParamInterface<Waiting> {};

TEST_P(EscapeDuringGameTest, EndsTheProgramWithoutRecording) {
    bool pressed = false;
    player.BeforeAnswer = [&](Waiting waiting) {
        // A push prompt first comes on the career morning, the others during
        // the first day's activities.
        bool inGame = waiting == Waiting::PushPrompt || player.activitiesToday() > 0;
        if (waiting != GetParam() || !inGame) return false;
        window.keyDown(platform::Key::Escape);
        pressed = true;
        return true;
    };
    EXPECT_EQ(program.run(), 0);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(player.quit());
    EXPECT_FALSE(std::filesystem::exists(folder.logList()));
}

INSTANTIATE_TEST_SUITE_P(Waits, EscapeDuringGameTest,
                         ::testing::Values(Waiting::DayMenu, Waiting::SubMenu, Waiting::StudentChoice,
                                           Waiting::PushPrompt),
                         [](const ::testing::TestParamInfo<Waiting>& info) {
                             switch (info.param) {
                                 case Waiting::DayMenu: return "DayMenu";
                                 case Waiting::SubMenu: return "SubMenu";
                                 case Waiting::StudentChoice: return "StudentChoice";
                                 default: return "PushPrompt";
                             }
                         });

}  // namespace
}  // namespace pelto::shots
