#include "Readings.h"
#include "base/FileLimits.h"
#include "VoiceLines.h"

#include "base/Ini.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace pelto::sound {
namespace {

namespace fs = std::filesystem;

Readings shippedReadings() {
    std::string error;
    std::optional<Readings> readings =
        readReadings(fs::path(PELTO_SOURCE_DIR) / "tools/sound/Readings.tsv", error);
    EXPECT_TRUE(readings) << error;
    return readings.value_or(Readings{});
}

std::vector<std::string> shippedClassNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(PELTO_SOURCE_DIR) / "data/classes")) {
        if (entry.path().extension() == ".ini") {
            names.push_back(base::IniFile(entry.path().string(), base::kClassFileLimit).get("DATA", "クラス"));
        }
    }
    return names;
}

// A line added to the game's tables without a reading would be babbled
// instead of spoken; a row whose name no line has is a misspelt name.
TEST(VoiceReadings, CoverEveryLineTheGameCanSayAndNothingElse) {
    const Readings readings = shippedReadings();
    std::vector<std::string> classNames = shippedClassNames();
    ASSERT_FALSE(classNames.empty());
    std::set<std::string> recordings;
    for (const std::string& line : studentLines()) {
        recordings.insert(recordingName(platform::studentVoiceFile(line)));
    }
    for (const std::string& line : kochoLines(classNames)) {
        recordings.insert(recordingName(platform::kochoVoiceFile(line)));
    }
    EXPECT_TRUE(recordings.count("面白い"));  // the editor's audition
    for (const std::string& name : recordings) {
        EXPECT_TRUE(readings.count(name)) << "no reading for " << name;
    }
    for (const auto& [name, reading] : readings) {
        EXPECT_TRUE(recordings.count(name)) << "nothing says " << name;
    }
    // Spot checks of what the engine cannot guess: kanji spelt out, the
    // particle は said as わ.
    EXPECT_EQ(readings.at("面白い"), "おもしろい");
    EXPECT_EQ(readings.at("おじいさんは"), "おじいさんわ");
}

// Each thing said has a file of its own, with a name every file system
// takes: two lines that said different things through one file would play
// one of them with the other's voice.
TEST(VoiceReadings, EveryRecordingHasAFileOfItsOwnThatFileSystemsTake) {
    std::map<std::string, std::string> spokenByFile;
    auto add = [&spokenByFile](const std::string& spoken) {
        std::string file = platform::voiceFileOf(spoken);
        auto [it, added] = spokenByFile.emplace(file, spoken);
        EXPECT_TRUE(added || it->second == spoken) << file << " says both " << it->second << " and " << spoken;
        EXPECT_EQ(file.find_first_of("?*:\"<>|\\/"), std::string::npos) << file;
    };
    for (const std::string& line : studentLines()) add(platform::studentSpokenText(line));
    for (const std::string& line : kochoLines(shippedClassNames())) add(platform::kochoSpokenText(line));
    EXPECT_TRUE(spokenByFile.count("嫌味か？.wav"));
}

TEST(VoiceReadings, ParseRowsAndRefuseWhatIsNotPlainKana) {
    std::string error;
    std::optional<Readings> good =
        parseReadings("# comment\n\n面白い\tおもしろい\r\nカチーン\tカチーン\n君は、\tきみわ、\n", error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(*good, (Readings{{"面白い", "おもしろい"}, {"カチーン", "カチーン"}, {"君は、", "きみわ、"}}));

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad bad[] = {
        {"はい はい\n", "line 1: expected a name"},              // no tab
        {"\tはい\n", "line 1: expected a name"},                  // no name
        {"はい\tはい\n# x\nはい\tはい\n", "line 3: \"はい\" is already read"},
        {"本\t本\n", "line 1: the reading must be kana only"},    // kanji
        {"a\t--help\n", "line 1: the reading must be kana only"}, // an option
        {"a\tはい; rm -rf ~\n", "line 1: the reading must be kana only"},
        {"a\t\n", "line 1: the reading must be kana only"},       // nothing to say
        {"a\t、。\n", "line 1: the reading must be kana only"},
        {"a\t\xE3\x81\n", "line 1: the reading must be kana only"},  // broken UTF-8
    };
    for (const Bad& row : bad) {
        error.clear();
        EXPECT_FALSE(parseReadings(row.text, error)) << row.text;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
    EXPECT_FALSE(readReadings("/nonexistent/Readings.tsv", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace pelto::sound
