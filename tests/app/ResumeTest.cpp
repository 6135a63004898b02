#include "ProgramFolder.h"
#include "base/FileLimits.h"
#include "ProgramFixture.h"
#include "ScreenPlayer.h"

#include "app/Program.h"
#include "state/GameState.h"
#include "rules/PlayHistory.h"
#include "platform/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Ini.h"
#include "state/FolderNames.h"
#include "platform/screen/Input.h"
#include "platform/screen/headless/HeadlessSound.h"
#include "platform/screen/headless/HeadlessWindow.h"
#include "view/MainWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace pelto::shots {
namespace {

namespace fs = std::filesystem;

struct Place {
    int day;
    int activitiesDone;
};

// What the history keeps of a game, with the time of recording taken out:
// its line in the list and its whole state in the data file.
std::string recordedGame(const ProgramFolder& folder) {
    std::vector<std::string> lines = rules::ReadLogList(folder.logList().string());
    if (lines.size() != 1) return "recorded games: " + std::to_string(lines.size());
    rules::LogEntry entry = rules::SplitLogLine(lines[0]);
    std::string data =
        base::decodeText(base::readFileBytes(folder.path() / "Pelto-Log" / "LogData.ini", base::kLogDataLimit).value_or("")).text;
    std::string record = entry.score + "," + entry.level + "," + entry.className + "\n";
    std::istringstream in(data);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("卒業日=")) continue;
        for (std::size_t at = line.find(entry.stamp); at != std::string::npos; at = line.find(entry.stamp)) {
            line.replace(at, entry.stamp.size(), "STAMP");
        }
        record += line + "\n";
    }
    return record;
}

// One start of the real program on the folder, at the same moment of the
// same day each time (so it seeds itself alike): it plays the standard
// script, presses Escape at the day menu of `quitAt` if given, and meets a
// game resumed at `resumedAt` if given.
class ProgramRun {
public:
    ProgramRun(const ProgramFolder& folder, std::optional<Place> quitAt, std::optional<Place> resumedAt) {
        platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
        clock.setRecording(false);
        platform::ClockOverride useClock{clock};
        platform::HeadlessWindow window;
        platform::HeadlessSound sound;
        app::Program program(window, window, &sound, folder.programFolder());
        PlayScript script = standardScript();
        script.openHistoryAfterGame = false;
        ScreenPlayer player(window, clock, program, script);
        if (resumedAt) player.resumesAt(resumedAt->day, resumedAt->activitiesDone);
        player.BeforeAnswer = [&](Waiting waiting) {
            view::MainWindow& main = program.mainWindow();
            if (waiting == Waiting::SubMenu && main.subMenu().choice(0) != nullptr &&
                main.subMenu().choice(0)->caption() == "続きから") {
                offered = true;
                offerFrame = window.frame();
            }
            if (offered && waiting == Waiting::DayMenu && !resumedFrame) resumedFrame = window.frame();
            if (!quitAt || waiting != Waiting::DayMenu || player.schoolDay() != quitAt->day ||
                player.activitiesToday() != quitAt->activitiesDone) {
                return false;
            }
            score = state::state().Class.Score.roundToInt();
            window.keyDown(platform::Key::Escape);
            return true;
        };
        exitCode = program.run();
        finished = player.quit();
    }

    int exitCode = -1;
    bool finished = false;
    bool offered = false;
    long score = -1;
    // The window as the offer asked, and at the resumed game's first day menu.
    std::optional<platform::Surface> offerFrame;
    std::optional<platform::Surface> resumedFrame;
};

// The texts of the first class made as long as the class editor lets a
// player type them (20 characters), some in characters CP932 has no room
// for, so that the save is written in UTF-8, where they take the most bytes.
void giveTheLongestTexts(const ProgramFolder& folder) {
    const fs::path classes = folder.path() / state::kClassFolderName;
    base::IniFile ini((classes / base::listFiles(classes, "*.ini").at(0)).string(), base::kClassFileLimit);
    auto repeated = [](std::string_view piece) {
        std::string text;
        for (int i = 0; i < 20; ++i) text += piece;
        return text;
    };
    ASSERT_TRUE(ini.set("DATA", "クラス", repeated("\xF0\x9F\x8C\xB8")));  // 🌸
    for (int i = 1; i <= state::kStudentCount; ++i) {
        const std::string section = "Number" + std::to_string(i);
        ASSERT_TRUE(ini.set(section, "名前", repeated(i % 2 ? "\xF0\x9F\x90\xA2" : "長")));  // 🐢
        ASSERT_TRUE(ini.set(section, "最後の一言", repeated("\xF0\x9F\x91\x8B")));  // 👋
    }
    ASSERT_TRUE(ini.save());
}

// A whole game played on, and the same game left with Escape in the middle
// of its third day and resumed by the next start of the program: the
// history records the same game.
void playLeftAndResumed(const ProgramFolder& straight, const ProgramFolder& broken) {
    ProgramRun whole(straight, std::nullopt, std::nullopt);
    ASSERT_TRUE(whole.finished);
    EXPECT_FALSE(fs::exists(straight.path() / "Pelto-Save.ini")) << "a finished game keeps no save";

    const Place middle{3, 2};
    ProgramRun first(broken, middle, std::nullopt);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_FALSE(first.finished);
    ASSERT_TRUE(fs::exists(broken.path() / "Pelto-Save.ini")) << "Escape keeps the game";
    EXPECT_FALSE(fs::exists(broken.logList()));

    ProgramRun second(broken, std::nullopt, middle);
    EXPECT_TRUE(second.offered);
    ASSERT_TRUE(second.finished);
    EXPECT_FALSE(fs::exists(broken.path() / "Pelto-Save.ini"));
    EXPECT_EQ(recordedGame(broken), recordedGame(straight));
}

// So with the shipped class, and with the longest texts a player can give
// a class.
TEST(ResumeTest, AGameLeftWithEscapeAndResumedIsRecordedAsIfNeverLeft) {
    for (const bool longest : {false, true}) {
        SCOPED_TRACE(longest ? "the longest texts" : "the shipped class");
        ProgramFolder straight{PELTO_APP_DIR};
        ProgramFolder broken{PELTO_APP_DIR};
        if (longest) {
            giveTheLongestTexts(straight);
            giveTheLongestTexts(broken);
        }
        playLeftAndResumed(straight, broken);
    }
}

// The offer of a game left off shows the class and day it offers: the
// student panels and the day status are those the resumed game shows, not
// empty desks of a class not yet chosen.
TEST(ResumeTest, TheOfferShowsThePanelsAndTheDayOfTheGameItResumes) {
    ProgramFolder folder{PELTO_APP_DIR};
    const Place left{2, 1};
    ProgramRun(folder, left, std::nullopt);
    const ProgramRun again(folder, left, left);
    ASSERT_TRUE(again.offerFrame && again.resumedFrame);
    const std::vector<platform::Rect> shown = {
        platform::rectAt(24, 236, 760, 112),  // the six student panels
        platform::rectAt(440, 360, 352, 48),  // the day status
    };
    for (const platform::Rect& area : shown) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                ASSERT_EQ(again.offerFrame->pixel(x, y), again.resumedFrame->pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// The start screen of one start of the program on the folder, reached by
// starting afresh where a game left off is offered. The program starts on
// a state as a new process has it, not the one an earlier run left.
platform::Surface startScreen(const ProgramFolder& folder) {
    state::resetState();
    platform::VirtualClock clock{platform::LocalDateTime{2005, 2, 3, 10, 0, 0}};
    platform::ClockOverride useClock{clock};
    platform::HeadlessWindow window;
    app::Program program(window, window, nullptr, folder.programFolder());
    ScreenPlayer player(window, clock, program, standardScript());
    platform::Surface shown;
    player.BeforeAnswer = [&](Waiting waiting) {
        const widgets::UcButton* first = program.mainWindow().subMenu().choice(0);
        if (waiting == Waiting::SubMenu && first && first->caption() == "続きから") {
            window.keyDown('2');  // 新しく始める
        } else if (waiting == Waiting::SubMenu && first && first->caption() == "消して始める") {
            window.keyDown('1');
        } else if (waiting == Waiting::StartScreen) {
            shown = window.frame();
            window.keyDown(platform::Key::Escape);
        } else {
            return false;
        }
        return true;
    };
    program.run();
    return shown;
}

// Started afresh instead, the program forgets the class the offer showed:
// the start screen's day status is that of a program that never had a save.
TEST(ResumeTest, StartingAfreshFromTheOfferShowsTheStartScreenOfNoGame) {
    ProgramFolder fresh{PELTO_APP_DIR};
    ProgramFolder left{PELTO_APP_DIR};
    ProgramRun(left, Place{2, 1}, std::nullopt);
    ASSERT_TRUE(fs::exists(left.path() / "Pelto-Save.ini"));
    const platform::Surface never = startScreen(fresh);
    const platform::Surface afresh = startScreen(left);
    EXPECT_FALSE(fs::exists(left.path() / "Pelto-Save.ini"));
    const platform::Rect dayStatus = platform::rectAt(440, 360, 352, 48);
    ASSERT_EQ(afresh.width(), never.width());
    for (int y = dayStatus.top; y < dayStatus.bottom; ++y) {
        for (int x = dayStatus.left; x < dayStatus.right; ++x) {
            ASSERT_EQ(afresh.pixel(x, y), never.pixel(x, y)) << x << "," << y;
        }
    }
}

// The save keeps the music that plays: a piece that played to its end is
// not started again by a resumed game, and one that still played is.
class MusicOnResumeTest : public ProgramFixture {};

TEST_F(MusicOnResumeTest, AResumedGamePlaysOnlyTheMusicThatStillPlayed) {
    main.PlayMusic("Mid-Dayend.mid", 0);
    const state::ScreenLook playing = main.Look();
    EXPECT_EQ(playing.music, "Mid-Dayend.mid");
    sound.finishMusic();
    const state::ScreenLook ended = main.Look();
    EXPECT_EQ(ended.music, "");

    main.PlayMusic("Mid-Bgm.mid", 0);  // whatever plays when the game resumes
    main.ShowLook(ended);
    EXPECT_FALSE(sound.MusicPlaying());
    main.ShowLook(playing);
    EXPECT_TRUE(sound.MusicPlaying());
    EXPECT_NE(sound.log().back().find("Mid-Dayend.ogg"), std::string::npos);
}

}  // namespace
}  // namespace pelto::shots
