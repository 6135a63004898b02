// A save killed at any moment (power cut, the game killed from the task list)
// must leave every file of the game either as it was or as it was meant to
// be, never cut short or half of each. A child process saves over and over
// and is killed with SIGKILL after the parent has looked at the folder a
// random number of times, so the kills land all over the save.
//
// The play history's list is only ever added to: for it, "old or new" means
// the list holds whole lines only, each one of a game whose data can be read
// back, and the newest line is either there whole or not at all.
#include "base/FileLimits.h"
#include "state/GameState.h"
#include "base/Ini.h"
#include "state/Settings.h"
#include "state/ClassFile.h"
#include "rules/PlayHistory.h"
#include "platform/Clock.h"
#include "base/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <algorithm>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace pelto::state {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 100;  // per kind of file (half for the history)
constexpr int kMaxPolls = 400;

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }

    // Starts `saveOnce` over and over in a child, lets it finish no save or
    // one, then looks at `file` between 0 and kMaxPolls times, kills
    // the child and waits for it. Returns whether this kill left the
    // temporary file of an unfinished save behind.
    bool killWhileSaving(const std::function<void(int)>& saveOnce, const fs::path& file) {
        int saved[2];
        if (pipe(saved) != 0) ADD_FAILURE() << "no pipe";
        pid_t child = fork();
        if (child == 0) {
            close(saved[0]);
            for (int round = 0; round < 1000; ++round) {
                saveOnce(round);
                (void)!write(saved[1], "s", 1);
            }
            _exit(0);
        }
        close(saved[1]);
        if (child < 0) ADD_FAILURE() << "fork failed";
        char done;
        for (int n = std::uniform_int_distribution<int>(0, 1)(random_); n > 0 && read(saved[0], &done, 1) == 1;) --n;
        close(saved[0]);
        int polls = std::uniform_int_distribution<int>(0, kMaxPolls)(random_);
        for (int i = 0; i < polls; ++i) (void)base::readFileBytes(file, base::kClassFileLimit);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The next save tidies away what earlier kills left, so a kill
        // mid-save shows as a temporary name not seen before.
        std::set<std::string> unfinished = temporaryFiles(file.parent_path());
        bool killedMidSave = std::any_of(unfinished.begin(), unfinished.end(),
                                         [&](const std::string& name) { return !unfinished_.contains(name); });
        unfinished_ = unfinished;
        return killedMidSave;
    }

    static std::set<std::string> temporaryFiles(const fs::path& folder) {
        std::set<std::string> names;
        std::error_code noFolderYet;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, noFolderYet)) {
            if (entry.path().filename().string().starts_with(".")) names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::string bytesOf(const fs::path& file) { return base::readFileBytes(file, base::kClassFileLimit).value_or("<missing>"); }

    testing::TempFolder folder_;
    std::minstd_rand random_{20240601};
    std::set<std::string> unfinished_;  // temporary files killed saves left, as last seen
};

TEST_F(SaveCrashTest, SettingsAreOldOrNew) {
    state().SettingsFile = folder_.file("Pelto.ini");
    auto setVersion = [](int round) {
        Settings& s = state().Settings;
        s.FullScreen = round % 2 == 1;
        s.Wait = round % 2 == 1 ? std::string(300, '9') : "1";
        s.Version = std::string(round % 2 == 1 ? "二" : "1");
    };
    std::set<std::string> versions;
    for (int round : {0, 1}) {
        setVersion(round);
        ASSERT_TRUE(SaveSettings());
        versions.insert(bytesOf(state().SettingsFile));
    }
    int midSave = 0;
    for (int run = 0; run < kRuns; ++run) {
        midSave += killWhileSaving([&](int round) { setVersion(round); SaveSettings(); }, state().SettingsFile);
        ASSERT_EQ(versions.count(bytesOf(state().SettingsFile)), 1u) << "run " << run;
    }
    // The game goes on saving over whatever the killed save left, and the
    // save tidies the killed ones' temporary files away.
    setVersion(0);
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(base::ReadIni(state().SettingsFile, base::kSettingsLimit, "SYSTEM", "WAIT"), "1");
    EXPECT_TRUE(temporaryFiles(folder_.path()).empty());
    RecordProperty("KilledMidSave", midSave);
}

TEST_F(SaveCrashTest, AClassIsOldOrNew) {
    const std::string file = folder_.file("20-test.ini");
    auto setVersion = [](int round) {
        ClassState& c = state().Class;
        c.ClassName = round % 2 == 1 ? "ふたば組" : "わかば組";
        c.Days = 5 + round % 2;
        for (int i = 0; i < kStudentCount; ++i) {
            Student& s = state().Students[static_cast<std::size_t>(i)];
            s.Name = (round % 2 == 1 ? "ハナコ" : "タロウ") + std::to_string(i);
            s.IQ = 40 + i + round % 2;
        }
    };
    std::set<std::string> versions;
    for (int round : {0, 1}) {
        setVersion(round);
        ASSERT_TRUE(state::SetClassData(file, ""));
        versions.insert(bytesOf(file));
    }
    int midSave = 0;
    for (int run = 0; run < kRuns; ++run) {
        midSave += killWhileSaving([&](int round) { setVersion(round); state::SetClassData(file, ""); }, file);
        ASSERT_EQ(versions.count(bytesOf(file)), 1u) << "run " << run;
    }
    // What a killed save left is never taken for a class.
    state().AppPath = folder_.path().string() + "/";
    EXPECT_EQ(base::listFiles(folder_.path(), "*.ini"), std::vector<std::string>{"20-test.ini"});
    EXPECT_TRUE(state::GetClassData(file, "").ok);
    RecordProperty("KilledMidSave", midSave);
}

TEST_F(SaveCrashTest, ThePlayHistoryKeepsWholeLinesOfGamesWithData) {
    state().LogPath = folder_.file("Pelto-Log") + "/";
    state().Class.ClassName = "さくら組";
    state().Class.Days = 5;
    int midSave = 0;
    std::size_t games = 0;
    for (int run = 0; run < kRuns / 2; ++run) {
        // Each child records at most two games, each a second after the last.
        midSave += killWhileSaving(
            [&](int round) {
                if (round >= 2) _exit(0);
                static platform::VirtualClock clock(platform::LocalDateTime{2004, 5, 6, 7, 8, 9});
                static platform::ClockOverride useClock(clock);
                clock.advance(1);
                state().Class.Score = run * 10 + round;
                rules::SaveLog();
            },
            rules::LogListFile());
        const std::string list = bytesOf(rules::LogListFile());
        if (list == "<missing>") continue;
        ASSERT_TRUE(list.ends_with("\r\n")) << "run " << run;
        std::vector<std::string> lines = rules::ReadLogList(rules::LogListFile());
        ASSERT_GE(lines.size(), games) << "a recorded game was lost in run " << run;
        games = lines.size();
        base::IniFile data(rules::LogDataFile(), base::kLogDataLimit);
        for (const std::string& line : lines) {
            rules::LogEntry entry = rules::SplitLogLine(line);
            ASSERT_EQ(entry.className, "さくら組") << line;
            ASSERT_EQ(entry.score.size(), 7u) << line;
            ASSERT_EQ(data.get(entry.stamp + "DATA", "クラス"), "さくら組") << line;
        }
    }
    EXPECT_GT(games, 0u);
    RecordProperty("KilledMidSave", midSave);
}

}  // namespace
}  // namespace pelto::state
