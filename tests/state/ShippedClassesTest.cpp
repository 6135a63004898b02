/*
 * Checks each class file shipped in the source tree in three ways: the layout of its raw text, the
 * values it loads with, and whether it comes back unchanged from a history file. The last two go
 * through the global game state: GetClassData fills it from a file, and SetClassData writes it out
 * under a prefix. The history test therefore resets the state before each load and keeps copies of
 * what it wrote. The position of a file in the sorted-out list serves as its row, both for the
 * built-in check and for the history prefixes.
 */
#include "state/ClassFile.h"
#include "base/FileLimits.h"

#include "state/GameState.h"
#include "platform/Clock.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace pelto::state {
namespace {

using base::Fixed;

const std::filesystem::path kShippedFolder = std::filesystem::path(PELTO_SOURCE_DIR) / "data" / "classes";

// The seven built-in classes come first in the class list, then the three the
// player may edit.
constexpr std::size_t kBuiltInClasses = 7;
// The number of ini files in the folder must equal this, so adding or removing a shipped class
// means changing it here.
constexpr std::size_t kShippedClasses = 10;

// The keys of a student section in the order the class editor writes them,
// then the last words, which the editor keeps as the file has them.
const std::vector<std::string> kStudentKeys = {
    "名前", "知能", "態度", "意欲", "音声", "癖", "輪郭", "髪", "眉", "目", "鼻", "口", "眼鏡",
    "ETC", "髪Y", "眉X", "眉Y", "目X", "目Y", "鼻Y", "口Y", "眼鏡Y", "ETCX", "ETCY", "最後の一言"};

std::vector<std::string> shippedFiles() { return base::listFiles(kShippedFolder, "*.ini"); }

std::string shippedPath(const std::string& name) { return (kShippedFolder / name).string(); }

class ShippedClassesTest : public ::testing::Test {
protected:
    void SetUp() override { state::resetState(); }

    platform::VirtualClock clock_{platform::LocalDateTime{2004, 5, 6, 7, 8, 9}};
    // Refers to `clock_` and so must stay declared after it: members are built in this order and
    // destroyed in reverse, which keeps the clock alive for as long as the override.
    platform::ClockOverride useClock_{clock_};
};

TEST_F(ShippedClassesTest, EveryClassIsWrittenAsTheEditorWritesIt) {
    // Stops the test when files are missing. With an empty folder the loop below would check
    // nothing and pass.
    ASSERT_EQ(shippedFiles().size(), kShippedClasses) << kShippedFolder;
    for (const std::string& name : shippedFiles()) {
        std::optional<std::string> bytes = base::readFileBytes(shippedPath(name), base::kClassFileLimit);
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(base::utf8ToCp932(*bytes).has_value()) << name << " holds a character CP932 lacks";
        // Both lists grow together at each section header, so keys[i] holds the keys found under
        // sections[i].
        std::vector<std::string> sections;
        std::vector<std::vector<std::string>> keys;
        std::istringstream lines(*bytes);
        // Splitting at the newline leaves a carriage return on the line, so a file with CRLF line
        // ends would fail the comparison of section names.
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with('[')) {
                sections.push_back(line);
                keys.emplace_back();
            } else if (!line.empty() && !keys.empty()) {
                // Takes the text before the first equals sign, so 知能=100 gives 知能. A line without
                // one is kept whole, which makes a stray line or a comment inside a section show
                // up as an unexpected key. Lines before the first section are passed over.
                keys.back().push_back(line.substr(0, line.find('=')));
            }
        }
        EXPECT_EQ(sections, (std::vector<std::string>{"[Number1]", "[Number2]", "[Number3]", "[Number4]",
                                                      "[Number5]", "[Number6]", "[DATA]"}))
            << name;
        // The indexes below need all seven sections. A wrong count has already failed the
        // comparison above, so the loop just moves on to the next file.
        if (keys.size() != 7) continue;
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(keys[i], kStudentKeys) << name << " " << sections[i];
        EXPECT_EQ(keys[6], (std::vector<std::string>{"クラス", "日数"})) << name;
    }
}

TEST_F(ShippedClassesTest, EveryClassLoadsWithPlayableValues) {
    const std::set<std::string> habits = {"なし", "睡眠不足", "貧乏ゆすり", "瞬き", "おしゃべり"};
    std::set<std::string> classNames;
    // Counts from one, so zero still means that no random class was found.
    std::size_t randomRow = 0;
    std::vector<std::string> files = shippedFiles();
    for (std::size_t row = 0; row < files.size(); ++row) {
        const std::string& name = files[row];
        state::ClassLoadResult result = state::GetClassData(shippedPath(name), "");
        ASSERT_TRUE(result.ok) << result.message();
        const state::ClassState& c = state::state().Class;
        EXPECT_GE(c.Days, 4) << name;
        EXPECT_LE(c.Days, 7) << name;
        EXPECT_EQ(c.ClassName.find('|'), std::string::npos) << name;
        // insert reports false for a name already in the set, so two files with the same class
        // name fail here.
        EXPECT_TRUE(classNames.insert(c.ClassName).second) << name << ": " << c.ClassName;
        if (c.ClassName == "ランダム") randomRow = row + 1;
        for (const state::Student& s : state::state().Students) {
            EXPECT_FALSE(s.Name.empty()) << name;
            // A student who passes with middling attitude keeps the class
            // file's last words: without them his graduation card is blank.
            EXPECT_FALSE(s.LastWord.empty()) << name << " " << s.Name;
            EXPECT_EQ(s.Name.find('|'), std::string::npos) << name;
            EXPECT_TRUE(s.IQ >= 0 && s.Attitude >= 0 && s.Attitude <= 200 && s.Motivation >= 0 &&
                        s.Motivation <= 150)
                << name << " " << s.Name;
            EXPECT_TRUE(s.Voice >= -9000 && s.Voice <= 0) << name << " " << s.Name;
            EXPECT_TRUE(habits.contains(s.Kuse)) << name << " " << s.Name << ": " << s.Kuse;
            const state::FaceParts& f = s.Face;
            for (int part : {f.Rinkaku, f.Kami, f.Mayu, f.Me, f.Hana, f.Kuchi, f.Megane, f.Etc}) {
                EXPECT_TRUE(part >= 0 && part <= 63) << name << " " << s.Name;
            }
            // These offsets may go either way, from -8 to 8. MeX and MayuX are checked apart
            // because they may not be negative.
            for (int offset : {f.KamiY, f.MayuY, f.MeY, f.HanaY, f.KuchiY, f.MeganeY, f.EtcX, f.EtcY}) {
                EXPECT_LE(std::abs(offset), 8) << name << " " << s.Name;
            }
            EXPECT_TRUE(f.MeX >= 0 && f.MeX <= 8 && f.MayuX >= 0 && f.MayuX <= 8) << name << " " << s.Name;
        }
    }
    // The lower bound fails when no file has the random class's name. The upper bound keeps it
    // among the built-in rows: as the eighth file it would give 8 and fail.
    EXPECT_GE(randomRow, 1u);
    EXPECT_LE(randomRow, kBuiltInClasses);
}

// The fields a class file keeps. In a random class names, values, voices and
// faces are drawn anew at every reading.
void expectSameClass(const state::GameState& expected, const state::GameState& actual, const std::string& what) {
    const state::ClassState& a = expected.Class;
    const state::ClassState& b = actual.Class;
    EXPECT_EQ(a.ClassName, b.ClassName) << what;
    EXPECT_EQ(a.Days, b.Days) << what;
    EXPECT_EQ(a.SinroDay, b.SinroDay) << what;
    EXPECT_EQ(a.DayMinutes, b.DayMinutes) << what;
    EXPECT_EQ(a.Difficulty, b.Difficulty) << what;
    EXPECT_EQ(a.KochoMood, b.KochoMood) << what;
    EXPECT_EQ(a.GraduationDay, b.GraduationDay) << what;
    bool random = a.ClassName == "ランダム";
    // The same index is used on both sides, so a student who comes back in another place counts as
    // a difference.
    for (std::size_t i = 0; i < expected.Students.size(); ++i) {
        const state::Student& s = expected.Students[i];
        const state::Student& t = actual.Students[i];
        EXPECT_EQ(s.Kuse, t.Kuse) << what << i;
        EXPECT_EQ(s.LastWord, t.LastWord) << what << i;
        EXPECT_EQ(s.Koukou, t.Koukou) << what << i;
        EXPECT_EQ(s.Goukaku, t.Goukaku) << what << i;
        if (random) continue;
        EXPECT_EQ(s.Name, t.Name) << what << i;
        EXPECT_EQ(s.IQ, t.IQ) << what << i;
        EXPECT_EQ(s.Attitude, t.Attitude) << what << i;
        EXPECT_EQ(s.Motivation, t.Motivation) << what << i;
        EXPECT_EQ(s.Voice, t.Voice) << what << i;
        EXPECT_EQ(s.Face, t.Face) << what << i;
    }
}

// The play history keeps many games in one file, each under its own prefix.
TEST_F(ShippedClassesTest, EveryClassSurvivesTheHistoryFormat) {
    testing::TempFolder folder;
    const std::string history = folder.file("LogData.ini");
    std::vector<state::GameState> written;
    std::vector<std::string> files = shippedFiles();
    // Starting at 10 keeps the prefixes equally long: the ten files get endings from :10 to :19,
    // and none is the beginning of another.
    auto prefixOf = [](std::size_t row) { return "2004/05/06 07:08:" + std::to_string(10 + row); };
    for (std::size_t row = 0; row < files.size(); ++row) {
        state::resetState();
        ASSERT_TRUE(state::GetClassData(shippedPath(files[row]), "").ok) << files[row];
        // A reference into the global state, so the assignments below change what SetClassData
        // writes.
        state::ClassState& c = state::state().Class;
        // Cycles through 0, 1 and 2 from file to file, so neighbouring games differ and a value
        // read from the wrong prefix shows.
        c.Difficulty = static_cast<int>(row % 3);
        c.KochoMood = base::Fixed::fromUnits(472512);
        c.GraduationDay = "2004年05月06日 07時08分09秒";
        for (std::size_t i = 0; i < state::kStudentCount; ++i) {
            state::Student& s = state::state().Students[i];
            // The index makes each student's words different, so a mix-up between students is seen
            // even in a random class, where names are not compared.
            s.LastWord = "また会おうね！" + std::to_string(i);
            s.Koukou = std::to_string(i % 5);
            s.Goukaku = static_cast<int>(i % 2);
        }
        ASSERT_TRUE(state::SetClassData(history, prefixOf(row)));
        // Keeps a copy as the expected value, since the next turn resets the global state.
        written.push_back(state::state());
    }
    // Reading starts only after all games are written, so a later write that damaged an earlier
    // game in the same file is caught.
    for (std::size_t row = 0; row < files.size(); ++row) {
        // Without this, values left in memory by the last load could pass for values read from the
        // file.
        state::resetState();
        state::ClassLoadResult result = state::GetClassData(history, prefixOf(row));
        ASSERT_TRUE(result.ok) << result.message();
        expectSameClass(written[row], state::state(), files[row] + " student ");
    }
}

}  // namespace
}  // namespace pelto::state
