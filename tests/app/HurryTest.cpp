#include "ProgramFolder.h"
#include "ScreenPlayer.h"

#include "app/Program.h"
#include "rules/PlayHistory.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "base/Encoding.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pelto::shots {
namespace {

// What one whole game left behind: its history record (the times it was
// played cut out: the prompts a hurried player never sees take no time of
// his), what was heard in order, and how long the game itself kept the
// player waiting.
struct Played {
    std::string listLine;
    std::string data;
    std::vector<std::string> sounds;
    double waitedSeconds = 0;
    int answers = 0;
};

// The text with every `part` taken out (the date stamp, the run's folder).
std::string withoutText(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// The standard game of the first class on the real program, ready to run,
// the hurry input (Ctrl) held from the first screen on, or not.
struct StandardGame {
    explicit StandardGame(bool hurried) {
        window.holdHurry(hurried);
        program.emplace(window, window, &sound, folder.programFolder());
        player.emplace(window, clock, *program, standardScript());
    }

    ProgramFolder folder{PELTO_APP_DIR};
    platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    platform::HeadlessSound sound;
    std::optional<app::Program> program;
    std::optional<ScreenPlayer> player;
};

// The standard game played to its end, the hurry input held from the first
// screen to the last, or never.
Played playWholeGame(bool hurried) {
    StandardGame game(hurried);
    const ProgramFolder& folder = game.folder;
    const platform::HeadlessSound& sound = game.sound;
    const platform::VirtualClock& clock = game.clock;
    EXPECT_EQ(game.program->run(), 0);
    EXPECT_TRUE(game.player->quit());

    Played played;
    std::vector<std::string> lines = rules::ReadLogList(folder.logList().string());
    if (lines.size() != 1) return played;
    const std::string stamp = rules::SplitLogLine(lines[0]).stamp;
    played.listLine = withoutText(lines[0], stamp);
    std::ostringstream data;
    data << std::ifstream(folder.path() / "Pelto-Log" / "LogData.ini").rdbuf();
    std::istringstream rows(base::cp932ToUtf8(withoutText(data.str(), stamp)));
    for (std::string row; std::getline(rows, row);) {
        if (!row.starts_with("卒業日=")) played.data += row + "\n";
    }
    for (const std::string& line : sound.log()) played.sounds.push_back(withoutText(line, folder.programFolder()));
    played.waitedSeconds = std::accumulate(clock.sleeps().begin(), clock.sleeps().end(), 0.0);
    played.answers = game.player->answers();
    return played;
}

// Holding Ctrl hurries through every animation, count-up and pause and
// past every "押して下さい", and changes nothing else: the same seeded game
// with the same answers ends with the same record and the same sounds.
TEST(HurryTest, AHurriedGameIsTheSameGameWithoutTheWaits) {
    const Played normal = playWholeGame(false);
    const Played hurried = playWholeGame(true);
    ASSERT_FALSE(normal.listLine.empty());
    EXPECT_EQ(hurried.listLine, normal.listLine);
    EXPECT_EQ(hurried.data, normal.data);
    EXPECT_EQ(hurried.sounds, normal.sounds);
    EXPECT_GT(normal.waitedSeconds, 60.0);
    EXPECT_EQ(hurried.waitedSeconds, 0.0);
    EXPECT_LT(hurried.answers, normal.answers) << "the prompts answer themselves";
    ::testing::Test::RecordProperty("waited_seconds", std::to_string(normal.waitedSeconds));
}

// Escape or the window's close button, pressed while the first day's score
// counts up (a wait that pumps no events), ends the program at once, in
// order, and keeps the game left off at its last save point.
TEST(HurryTest, QuittingDuringACountUpEndsItAtOnce) {
    for (const bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "the close button" : "Escape");
        StandardGame game(false);
        platform::HeadlessWindow& window = game.window;
        const platform::VirtualClock& clock = game.clock;
        // The count-up's steps are the only waits of a ten-thousandth.
        std::size_t sleepsWhenAsked = 0;
        window.setPresentHandler([&](const platform::Surface&) {
            const std::vector<double>& sleeps = clock.sleeps();
            if (sleepsWhenAsked != 0 || sleeps.empty() || sleeps.back() <= 0 || sleeps.back() > 0.0002) return;
            sleepsWhenAsked = sleeps.size();
            if (closeButton) {
                window.pressCloseButton();
            } else {
                window.keyDown(platform::Key::Escape);
            }
        });
        EXPECT_EQ(game.program->run(), 0);
        window.setPresentHandler({});
        ASSERT_NE(sleepsWhenAsked, 0u) << "no count-up ran";
        EXPECT_EQ(clock.sleeps().size(), sleepsWhenAsked) << "the game waited on after the player quit";
        EXPECT_FALSE(game.player->quit()) << "the game ran on to the start screen";
        EXPECT_TRUE(std::filesystem::exists(game.folder.path() / "Pelto-Save.ini"));
    }
}

}  // namespace
}  // namespace pelto::shots
