/*
 * Checks how a class file is read into the game's state, written back under a prefix, filled at
 * random and looked up by key. Most tests build a file with writeClass, which lays down a valid
 * class and then applies the test's own entries, and load it with GetClassData into the global
 * state. ReadClassFile returns a class of its own instead and leaves that state alone. Since the
 * state is global, the fixture resets it before each test, and it also fixes the clock and
 * supplies a temporary folder.
 */
#include "state/ClassFile.h"
#include "base/FileLimits.h"

#include "state/GameState.h"
#include "base/Ini.h"
#include "state/RandomFaces.h"
#include "platform/Clock.h"
#include "base/Encoding.h"
#include "platform/Random.h"
#include "support/TempFolder.h"
#include "base/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pelto::state {
namespace {

using base::Fixed;

// One value of a class file, addressed by section and key. Where two entries name the same place,
// the one set later wins.
struct Entry {
    std::string section, key, value;
};

// Counts from 0, while the file's sections count from 1: student(1) is the one read from Number2.
state::Student& student(int i) { return state::state().Students[static_cast<std::size_t>(i)]; }

class ClassFileTest : public ::testing::Test {
protected:
    void SetUp() override { state::resetState(); }

    // A plain class file as the editor writes it, with some entries changed
    // or added.
    std::string writeClass(const std::vector<Entry>& changes = {}, std::string_view name = "class.ini") {
        std::string path = folder_.file(name);
        base::IniFile ini(path, base::kClassFileLimit);
        for (int i = 1; i <= state::kStudentCount; ++i) {
            std::string section = "Number" + std::to_string(i);
            // These entries are set on every call, so a test that writes the same file name again
            // in a loop gets back the valid values that its previous round had spoilt.
            for (Entry e : std::vector<Entry>{{section, "名前", "セイト" + std::to_string(i)},
                                              {section, "知能", "45"}, {section, "態度", "60"},
                                              {section, "意欲", "50.5"}, {section, "音声", "-1200"},
                                              {section, "癖", "瞬き"}, {section, "輪郭", "3"},
                                              {section, "髪", "12"}, {section, "目Y", "-1"}}) {
                ini.set(e.section, e.key, e.value);
            }
        }
        ini.set("DATA", "クラス", "さくら組");
        ini.set("DATA", "日数", "5");
        // Applied after the plain values, so a change replaces the entry it names and a key not
        // set above is added.
        for (const Entry& e : changes) ini.set(e.section, e.key, e.value);
        EXPECT_TRUE(ini.save());
        return path;
    }

    // The order of these two matters: the override is built from the clock, and as members are
    // destroyed in reverse, it is gone before the clock it refers to.
    platform::VirtualClock clock_{platform::LocalDateTime{2004, 5, 6, 7, 8, 9}};
    platform::ClockOverride useClock_{clock_};
    testing::TempFolder folder_;
};

TEST_F(ClassFileTest, ReadsTheClassAndEveryStudent) {
    // Every face key of the second student gets its own value, so a key read
    // into the wrong field shows.
    std::vector<Entry> changes = {{"DATA", "卒業日", "三月"}, {"DATA", "レベル", "2"}, {"DATA", "塾長", "47.25"}};
    int faceValue = 0;
    for (const char* key : {"輪郭", "髪", "眉", "目", "鼻", "口", "眼鏡", "etc", "髪Y", "眉X", "眉Y", "目X", "目Y",
                            "鼻Y", "口Y", "眼鏡Y", "EtcX", "ETCY"}) {
        // The values run from 1 to 18 in the order of the key list, so 輪郭 gets 1 and ETCY gets 18.
        // The expected face below counts up in the same order.
        changes.push_back({"number2", key, std::to_string(++faceValue)});  // names ignore letter case
    }
    std::string file = writeClass(changes);
    ClassLoadResult result = GetClassData(file, "");
    ASSERT_TRUE(result.ok) << result.message();
    EXPECT_EQ(result.message(), "");
    const state::ClassState& c = state::state().Class;
    EXPECT_EQ(c.ClassName, "さくら組");
    EXPECT_EQ(c.Days, 5);
    // None of the entries written gives this 120; it is the value a class has when its file says
    // nothing about it.
    EXPECT_EQ(c.DayMinutes, 120);
    EXPECT_EQ(c.Difficulty, 2);
    // A Fixed counts ten-thousandths, so 47.25 is 472500 units, and the 50.5 of 意欲 below is
    // 505000.
    EXPECT_EQ(c.KochoMood, base::Fixed::fromUnits(472500));
    EXPECT_EQ(c.GraduationDay, "三月");
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(student(i).Name, "セイト" + std::to_string(i + 1));
        EXPECT_EQ(student(i).IQ, 45);
        EXPECT_EQ(student(i).Attitude, 60);
        EXPECT_EQ(student(i).Motivation, base::Fixed::fromUnits(505000));
        EXPECT_EQ(student(i).Voice, -1200);
        EXPECT_EQ(student(i).Kuse, "瞬き");
        // The second student's face keys were replaced above, and that face is compared as a whole
        // after the loop.
        if (i == 1) continue;
        EXPECT_EQ(student(i).Face.Rinkaku, 3);
        EXPECT_EQ(student(i).Face.Kami, 12);
        EXPECT_EQ(student(i).Face.MeY, -1);
    }
    state::FaceParts expected;
    expected.Rinkaku = 1;
    expected.Kami = 2;
    expected.Mayu = 3;
    expected.Me = 4;
    expected.Hana = 5;
    expected.Kuchi = 6;
    expected.Megane = 7;
    expected.Etc = 8;
    expected.KamiY = 9;
    expected.MayuX = 10;
    expected.MayuY = 11;
    expected.MeX = 12;
    expected.MeY = 13;
    expected.HanaY = 14;
    expected.KuchiY = 15;
    expected.MeganeY = 16;
    expected.EtcX = 17;
    expected.EtcY = 18;
    EXPECT_EQ(student(1).Face, expected);
}

TEST_F(ClassFileTest, ReadsDaysAndWholeNumbersByTheGameRules) {
    // Days is kept within 1 to 7, and SinroDay is half of it rounded down: 9 becomes 7 and gives
    // 3, while abc reads as 0, becomes 1 and gives 0. The meY values show that halves round to the
    // even neighbour, 2.5 to 2 but 3.5 to 4, and that text after the number is dropped.
    struct Case { const char* days; int Days, SinroDay; const char* meY; int MeY; };
    // A class has at least one school day, whatever its 日数 says.
    for (Case c : {Case{"9", 7, 3, "2.5", 2}, {"5", 5, 2, "3.5", 4}, {"abc", 1, 0, " 7x", 7},
                   {"4", 4, 2, "abc", 0}, {"2", 2, 1, "-1.5", -2}, {"7.5", 7, 3, "", 0},
                   {"-5", 1, 0, "0", 0}, {"0", 1, 0, "0", 0}}) {
        std::string file = writeClass({{"DATA", "日数", c.days}, {"Number4", "目Y", c.meY}});
        ASSERT_TRUE(GetClassData(file, "").ok);
        EXPECT_EQ(state::state().Class.Days, c.Days) << c.days;
        EXPECT_EQ(state::state().Class.SinroDay, c.SinroDay) << c.days;
        EXPECT_EQ(student(3).Face.MeY, c.MeY) << c.meY;
    }
}

// The whole numbers of a class file are read from the front of the value
// only: a blank or "&H" ends the number (the general reading would give 12
// and 16 for the first two).
TEST_F(ClassFileTest, WholeNumberKeysReadOnlyTheLeadingNumber) {
    struct Case { const char* value; int read; };
    // Leading blanks are skipped, so \" 3x\" still reads 3, and a fraction is rounded rather than
    // cut off, so 1.7 reads 2.
    for (Case c : {Case{"1 2", 1}, {"&H10", 0}, {"1.7", 2}, {" 3x", 3}}) {
        std::string file = writeClass({{"Number2", "髪", c.value}, {"Number2", "目Y", c.value},
                                       {"Number2", "音声", c.value}, {"Number2", "合否", c.value},
                                       {"DATA", "日数", c.value}, {"DATA", "レベル", c.value}});
        ASSERT_TRUE(GetClassData(file, "").ok);
        EXPECT_EQ(student(1).Face.Kami, c.read) << c.value;
        EXPECT_EQ(student(1).Face.MeY, c.read) << c.value;
        EXPECT_EQ(student(1).Voice, c.read) << c.value;
        EXPECT_EQ(student(1).Goukaku, c.read) << c.value;
        // The lower limit of one day applies after the reading: &H10 reads as 0 in the other
        // fields but leaves Days at 1.
        EXPECT_EQ(state::state().Class.Days, std::max(c.read, 1)) << c.value;
        EXPECT_EQ(state::state().Class.Difficulty, c.read) << c.value;
    }
}

TEST_F(ClassFileTest, MissingKeysReadEmptyOrZero) {
    // Leftovers of an earlier game are planted in every student first. Without them the checks
    // below would pass on the freshly reset state even if the reading skipped the missing keys.
    for (int i = 0; i < state::kStudentCount; ++i) {
        student(i).LastWord = "前のゲームの一言";
        student(i).Koukou = "3";
        student(i).Goukaku = 1;
        student(i).Face.KuchiPose = 3;
        student(i).Face.FrameTime = 0.03f;
    }
    ASSERT_TRUE(GetClassData(writeClass(), "").ok);
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(student(i).LastWord, "");
        EXPECT_EQ(student(i).Koukou, "");
        EXPECT_EQ(student(i).Goukaku, 0);
        EXPECT_EQ(student(i).Face.Etc, 0);
        // A face fresh from the file carries no pose of an earlier speech.
        EXPECT_EQ(student(i).Face.KuchiPose, 0);
        EXPECT_EQ(student(i).Face.FrameTime, 0.0f);
    }
}

// A value that is not a number, or one beyond what a game's values can be
// (the save could not keep where such a class goes).
TEST_F(ClassFileTest, AValueThatIsNotANumberOrOutOfRangeStopsReadingAndIsReported) {
    // The failing member is the index, from 0, of the student at whom reading stops. Unlike the
    // whole-number keys, these refuse an empty text and trailing letters such as 12abc, and
    // 1000.0001 is already too large.
    struct Case { const char* section; const char* key; const char* value; int failing; };
    for (Case c : {Case{"Number3", "態度", "abc", 2}, {"Number1", "知能", "", 0}, {"Number6", "意欲", "12abc", 5},
                   {"Number4", "知能", "1.2.3", 3}, {"Number2", "知能", "1000.0001", 1},
                   {"Number5", "意欲", "-1001", 4}}) {
        // The old names mark how far the reading got: a student who still has one was not reached.
        for (int i = 0; i < state::kStudentCount; ++i) student(i).Name = "マエノ" + std::to_string(i);
        std::string file = writeClass({{c.section, c.key, c.value}, {"DATA", "クラス", "こわれ組"}});

        ClassLoadResult result = GetClassData(file, "");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.file, file);
        EXPECT_EQ(result.section, c.section);
        EXPECT_EQ(result.key, c.key);
        EXPECT_EQ(result.value, c.value);
        std::string message = result.message();
        EXPECT_NE(message.find("class.ini"), std::string::npos) << message;
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
        // For the empty value this search succeeds at once, so the section and key checks are what
        // identify that case.
        EXPECT_NE(message.find(c.value), std::string::npos) << message;

        // The class list shows the row as far as it was read.
        EXPECT_EQ(state::state().Class.ClassName, "こわれ組");
        // The failing student is included, because the name is read before the number that stops
        // the reading. With 態度 of Number3 broken, students 0 to 2 have new names and 3 to 5 keep
        // the old ones.
        for (int i = 0; i <= c.failing; ++i) EXPECT_EQ(student(i).Name, "セイト" + std::to_string(i + 1));
        for (int i = c.failing + 1; i < state::kStudentCount; ++i) {
            EXPECT_EQ(student(i).Name, "マエノ" + std::to_string(i)) << c.section;
        }
    }
}

// A text the save keeps may be as long as a save can hold and no longer: a
// class that plays must be one that can be kept.
TEST_F(ClassFileTest, ATextLongerThanASaveHoldsIsRefusedWithItsLimit) {
    // Builds a text of exactly the limit in bytes: three-byte characters while they fit, then
    // single bytes for the rest. A limit of 200 gives 66 characters, 198 bytes, and two letters.
    // This shows that the limit counts bytes and not characters.
    std::string longest;
    while (longest.size() + 3 <= kLongestClassText) longest += "漢";
    while (longest.size() < kLongestClassText) longest += "a";
    // Each entry names a different section, and the section is part of the file name, so every
    // round starts from a new file and no overlong text is carried into the next.
    for (Entry e : {Entry{"Number2", "名前", ""}, {"Number5", "最後の一言", ""}, {"DATA", "クラス", ""},
                    {"Number1", "癖", ""}, {"Number6", "高校", ""}}) {
        SCOPED_TRACE(e.key);
        e.value = longest;
        ClassLoadResult fits = GetClassData(writeClass({e}, "fits-" + e.section + ".ini"), "");
        EXPECT_TRUE(fits.ok) << fits.message();

        // One byte over the limit is enough to be refused.
        e.value = longest + "a";
        ClassLoadResult result = GetClassData(writeClass({e}, "long-" + e.section + ".ini"), "");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.section, e.section);
        EXPECT_EQ(result.key, e.key);
        const std::string message = result.message();
        EXPECT_NE(message.find(e.key), std::string::npos) << message;
        EXPECT_NE(message.find("長すぎます（半角200文字、全角66文字まで）"), std::string::npos) << message;
    }
}

TEST_F(ClassFileTest, AMissingFileIsReportedAndChangesNothing) {
    state::state().Class.ClassName = "まえ組";
    ClassLoadResult result = GetClassData(folder_.file("nothing.ini"), "");
    EXPECT_FALSE(result.ok);
    // A missing file has a flag of its own, which sets it apart from a file that exists but holds
    // a bad value.
    EXPECT_TRUE(result.fileMissing);
    EXPECT_NE(result.message().find("nothing.ini"), std::string::npos);
    EXPECT_EQ(state::state().Class.ClassName, "まえ組");
}

TEST_F(ClassFileTest, WritesEveryClassAndStudentSectionUnderThePrefix) {
    ASSERT_TRUE(GetClassData(writeClass(), "").ok);
    std::string history = folder_.file("LogData.ini");
    // The prefix is joined to the section name with nothing between them, so DATA becomes
    // 2004/05/06 07:08:09DATA. One history file can hold many classes this way, each under its own
    // prefix.
    const std::string prefix = "2004/05/06 07:08:09";
    ASSERT_TRUE(SetClassData(history, prefix));

    std::string text = base::decodeText(folder_.read("LogData.ini")).text;
    std::size_t at = 0;
    for (std::string header : {"[2004/05/06 07:08:09DATA]", "[2004/05/06 07:08:09Number1]",
                               "[2004/05/06 07:08:09Number2]", "[2004/05/06 07:08:09Number3]",
                               "[2004/05/06 07:08:09Number4]", "[2004/05/06 07:08:09Number5]",
                               "[2004/05/06 07:08:09Number6]"}) {
        // Each search starts where the last header was found, so the sections must also stand in
        // this order. Once one is missing, the searches after it fail as well.
        at = text.find(header, at);
        EXPECT_NE(at, std::string::npos) << header;
    }
    base::IniFile written(history, base::kLogDataLimit);
    EXPECT_EQ(written.get(prefix + "DATA", "保存"), "YES");
    EXPECT_EQ(written.get(prefix + "DATA", "分数"), "120");
    EXPECT_EQ(written.get(prefix + "Number6", "意欲"), "50.5");
    // The class must be found under its prefix alone; a plain DATA section would mean that the
    // prefix was lost.
    EXPECT_EQ(written.get("DATA", "クラス"), "");
}

TEST_F(ClassFileTest, AnUnwritablePrefixLeavesTheFileAsItWas) {
    std::string file = writeClass();
    std::string before = folder_.read("class.ini");
    ASSERT_TRUE(GetClassData(file, "").ok);
    base::CapturedReports reports;
    // A closing bracket ends a section header in an INI file, so this prefix could not be read
    // back as it was written. The save is refused before the file is touched, and the reason goes
    // to the reports.
    EXPECT_FALSE(SetClassData(file, "bad]prefix"));
    EXPECT_EQ(folder_.read("class.ini"), before);
    ASSERT_FALSE(reports.lines().empty());
    EXPECT_NE(reports.lines()[0].find("unusable name [bad]prefix"), std::string::npos) << reports.text();
}

// The draws of one random-class student: 知能, 態度, 意欲, 音声, then the face.
std::vector<float> studentDraws(int i, const std::vector<float>& face) {
    // Gives the middle of the slot that belongs to a value, so that rounding in float cannot tip
    // the draw into a neighbour. For 55 in 30 to 80 that is 25.5 / 51 = 0.5, and scaling 0.5 by
    // the 51 values lands on 25 above 30.
    auto drawFor = [](int value, int low, int high) {
        return (static_cast<float>(value - low) + 0.5f) / static_cast<float>(high - low + 1);
    };
    std::vector<float> draws = {drawFor(30 + i, 30, 80), drawFor(80 - i, 30, 80), drawFor(55, 30, 80),
                                drawFor(-9000 + 1000 * i, -9000, 0)};
    draws.insert(draws.end(), face.begin(), face.end());
    return draws;
}

TEST_F(ClassFileTest, RandomClassDrawsNamesValuesVoicesAndFacesInOrder) {
    // The class name ランダム is what asks for a random class. The text under 知能 would stop an
    // ordinary reading, so a successful result shows that the key is not looked at here.
    std::string file = writeClass({{"DATA", "クラス", "ランダム"}, {"Number2", "知能", "not read"}});
    std::vector<float> script;
    const std::size_t listSize = randomNameList().size();
    // The names of all six students are drawn first, before any values. The draw for k points at
    // the middle of entry k, so the names come out as the first six of the list, in order.
    for (std::size_t k = 0; k < state::kStudentCount; ++k) {
        script.push_back((static_cast<float>(k) + 0.5f) / static_cast<float>(listSize));
    }
    std::vector<state::FaceParts> faces;
    for (int i = 0; i < state::kStudentCount; ++i) {
        std::vector<float> face;
        // Multiplying by 37 and keeping the remainder by 64 spreads the draws: the first three are
        // 0, 37/64 and 10/64. Sixty-fourths are exact in float, so both runs below see the same
        // numbers.
        for (int d = 0; d < 14; ++d) face.push_back(static_cast<float>((i * 14 + d) * 37 % 64) / 64.0f);
        face[6] = face[7] = 0.5f;  // no glasses, no extra item: 14 draws a face
        {
            // The face is made once alone from its own draws to learn what to expect. The inner
            // block ends this script before the next one is set up.
            platform::ScriptedDraws expected(face);
            faces.push_back(MakeRandomFace());
        }
        std::vector<float> draws = studentDraws(i, face);
        script.insert(script.end(), draws.begin(), draws.end());
    }
    platform::ScriptedDraws draws(script);
    ClassLoadResult result = GetClassData(file, "");
    ASSERT_TRUE(result.ok) << result.message();
    // Six names and six times four values and fourteen face draws make 114. If the code drew
    // fewer, some would be left, and every later value would be shifted.
    EXPECT_EQ(draws.remaining(), 0u);
    for (int i = 0; i < state::kStudentCount; ++i) {
        EXPECT_EQ(student(i).Name, randomNameList()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(student(i).IQ, 30 + i);
        EXPECT_EQ(student(i).Attitude, 80 - i);
        EXPECT_EQ(student(i).Motivation, 55);
        EXPECT_EQ(student(i).Voice, -9000 + 1000 * i);
        EXPECT_EQ(student(i).Face, faces[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(student(i).Kuse, "瞬き");  // the habit is the file's
    }
}

TEST_F(ClassFileTest, RandomClassIsNewAtEveryReading) {
    std::string file = writeClass({{"DATA", "クラス", "ランダム"}});
    std::set<std::vector<std::string>> namings;
    for (int reading = 0; reading < 20; ++reading) {
        // Time moves on between readings but stands still within one, so the six students of a
        // class are all made at the same instant.
        clock_.advance(1.0);
        ASSERT_TRUE(GetClassData(file, "").ok);
        std::vector<std::string> names;
        std::set<std::string> distinctNames;
        std::vector<state::FaceParts> faces;
        for (int i = 0; i < state::kStudentCount; ++i) {
            const state::Student& s = student(i);
            // Kept in seat order beside the set: the same six names in other seats count as
            // another naming, while the set only shows that no name is given twice.
            names.push_back(s.Name);
            distinctNames.insert(s.Name);
            EXPECT_NE(std::find(randomNameList().begin(), randomNameList().end(), s.Name), randomNameList().end());
            for (base::Fixed value : {s.IQ, s.Attitude, s.Motivation}) {
                EXPECT_GE(value, 30);
                EXPECT_LE(value, 80);
                // The values are Fixed and could hold fractions, but a random class gets whole
                // numbers only.
                EXPECT_EQ(value, value.roundToInt());
            }
            EXPECT_GE(s.Voice, -9000);
            EXPECT_LE(s.Voice, 0);
            if (std::find(faces.begin(), faces.end(), s.Face) == faces.end()) faces.push_back(s.Face);
        }
        EXPECT_EQ(distinctNames.size(), 6u);
        // Reseeding from a clock that has not moved must not repeat a face.
        EXPECT_EQ(faces.size(), 6u);
        namings.insert(names);
    }
    // A few repeats among the 20 readings are allowed, since the names are left to chance here.
    EXPECT_GT(namings.size(), 15u);
}

TEST_F(ClassFileTest, ListsTheClassFilesOfTheClassFolderInNameOrder) {
    state::state().AppPath = folder_.path().string() + "/";
    // The folder does not exist yet, and that gives an empty list rather than an error.
    EXPECT_TRUE(listClassFiles().empty());
    std::filesystem::create_directory(folder_.path() / "Pelto-Dat");
    // Created out of order and with one extension in capitals: the list must be sorted by name,
    // must accept .INI like .ini and must leave out the text file.
    for (const char* name : {"10-last.ini", "02-second.INI", "01-first.ini", "notes.txt"}) {
        folder_.write(std::string("Pelto-Dat/") + name, "[DATA]\n");
    }
    EXPECT_EQ(listClassFiles(), (std::vector<std::string>{"01-first.ini", "02-second.INI", "10-last.ini"}));
    EXPECT_EQ(classFolder(), folder_.path() / "Pelto-Dat");
}

TEST_F(ClassFileTest, GetStudentDataAnswersTheEditorKeys) {
    ClassReading read = ReadClassFile(writeClass({{"Number2", "ETCX", "-2"}, {"Number2", "最後の一言", "またね"},
                                                  {"Number2", "高校", "3"}, {"Number2", "合否", "1"}}),
                                      "");
    ASSERT_TRUE(read.result.ok);
    const Student& s = read.data.Students[1];
    struct Case { const char* key; StudentValue value; };
    // The type of each answer counts as well as its value: texts, Fixed for 知能, 意欲 and 態度, and
    // plain integers for the voice and face. 最後の一言, 高校 and 合否 are in the file, yet they give the
    // empty value, just like the unknown key 身長.
    for (const Case& c : {Case{"名前", std::string("セイト2")}, {"癖", std::string("瞬き")},
                          {"知能", base::Fixed{45}}, {"意欲", base::Fixed::fromUnits(505000)}, {"態度", base::Fixed{60}},
                          {"音声", -1200}, {"輪郭", 3}, {"髪", 12}, {"目Y", -1},
                          {"etcx", -2}, {"ETCY", 0}, {"Etc", 0}, {"最後の一言", {}},
                          {"高校", {}}, {"合否", {}}, {"身長", {}}}) {
        EXPECT_EQ(GetStudentData(s, c.key), c.value) << c.key;
    }
    EXPECT_EQ(studentValueText(GetStudentData(s, "意欲")), "50.5");
    EXPECT_EQ(studentValueText(GetStudentData(s, "目Y")), "-1");
    EXPECT_EQ(studentValueText(GetStudentData(s, "名前")), "セイト2");
    // The empty value turns into an empty text, so a key without an answer needs no special case
    // when it is shown.
    EXPECT_EQ(studentValueText(GetStudentData(s, "高校")), "");
}

// The class list, the editor and the history read classes of their own: the
// game in progress is not touched, and a value the file does not give keeps
// what the reader started from.
TEST_F(ClassFileTest, ReadClassFileLeavesTheGameStateAlone) {
    state().Class.ClassName = "いまの組";
    state().Students[0].Name = "いまの生徒";
    state().Students[0].Msg = "はい";
    // The bad value sits in the third student, so there are students on both sides of the point
    // where reading stops.
    const std::string file = writeClass({{"Number3", "知能", "abc"}});

    ClassData onto;
    onto.Students[4].Name = "まえの生徒";
    onto.Students[0].Msg = "まえの言葉";
    // The class passed in is the starting point, and the outcome comes back in read.data beside
    // the result, even when reading fails halfway.
    ClassReading read = ReadClassFile(file, "", onto);

    EXPECT_EQ(state().Class.ClassName, "いまの組");
    EXPECT_EQ(state().Students[0].Name, "いまの生徒");
    EXPECT_FALSE(read.result.ok);
    EXPECT_EQ(read.result.key, "知能");
    EXPECT_EQ(read.data.Students[0].Name, "セイト1");
    EXPECT_EQ(read.data.Students[0].Msg, "まえの言葉");      // not a key of the file
    EXPECT_EQ(read.data.Students[4].Name, "まえの生徒");     // after the value that stopped reading
}

}  // namespace
}  // namespace pelto::state
