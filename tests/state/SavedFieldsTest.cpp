#include "state/SavedFields.h"
#include "base/FileLimits.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace pelto::state {
namespace {

// Counts a record's members the way aggregate initialisation sees them: the
// most initialisers the record takes, each of which converts to anything.
struct AnyMember {
    template <class T>
    operator T() const;  // never called, only looked at
};

template <class Record, class... Taken>
constexpr std::size_t memberCount() {
    if constexpr (requires { Record{Taken{}..., AnyMember{}}; }) {
        return memberCount<Record, Taken..., AnyMember>();
    } else {
        return sizeof...(Taken);
    }
}

// The rows that stand for a member: all but the keys the file keeps for none.
template <class Record>
std::size_t memberRows(std::span<const SavedField<Record>> fields) {
    return static_cast<std::size_t>(std::ranges::count_if(
        fields, [](const SavedField<Record>& row) { return !std::holds_alternative<FileOnly>(row.member); }));
}

// A member added to a record without a row in its list is never saved and
// comes back from a resume as it was at program start: this fails first.
TEST(SavedFields, EveryRecordHasARowForEachOfItsMembers) {
    EXPECT_EQ(memberCount<GameState>(), memberRows(gameFields())) << "GameState and gameFields()";
    EXPECT_EQ(memberCount<ClassState>(), memberRows(classFields())) << "ClassState and classFields()";
    EXPECT_EQ(memberCount<Student>(), memberRows(studentFields())) << "Student and studentFields()";
    EXPECT_EQ(memberCount<FaceParts>(), memberRows(faceFields())) << "FaceParts and faceFields()";
    EXPECT_EQ(memberCount<HighSchool>(), memberRows(schoolFields())) << "HighSchool and schoolFields()";
    EXPECT_EQ(memberCount<ScreenLook>(), memberRows(lookFields())) << "ScreenLook and lookFields()";
}

// Gives every kept member of a record a value of its own row (within the
// row's bounds), or checks that each still holds it: two rows naming the
// same member leave the earlier one's value overwritten.
template <class Record>
class RowValues {
public:
    explicit RowValues(std::span<const SavedField<Record>> fields) : fields_(fields) {}

    void fill(Record& record, int salt) const {
        for (std::size_t i = 0; i < fields_.size(); ++i) visitRow(i, record, salt, true);
    }
    void expectIn(Record& record, int salt, const std::string& where) const {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            SCOPED_TRACE(where + " " + std::string(fields_[i].key));
            visitRow(i, record, salt, false);
        }
    }

private:
    void visitRow(std::size_t i, Record& record, int salt, bool set) const {
        const SavedField<Record>& row = fields_[i];
        const std::size_t pick = i * 7 + static_cast<std::size_t>(salt);
        const auto low = static_cast<std::int64_t>(row.low);
        const auto span = static_cast<std::int64_t>(row.high) - low + 1;
        const std::int64_t whole = low + static_cast<std::int64_t>(pick) % span;
        // Fractions step through the bounds in quarters.
        const float fraction = static_cast<float>(row.low + (row.high - row.low) * static_cast<double>(pick % 5) / 4);
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                auto check = [&](auto& field, auto value) {
                    if (set) field = value;
                    else EXPECT_EQ(field, value);
                };
                if constexpr (std::is_same_v<M, int Record::*>) check(record.*member, static_cast<int>(whole));
                if constexpr (std::is_same_v<M, bool Record::*>) check(record.*member, (i + static_cast<std::size_t>(salt)) % 2 == 1);
                if constexpr (std::is_same_v<M, float Record::*>) check(record.*member, fraction);
                if constexpr (std::is_same_v<M, base::Fixed Record::*>) check(record.*member, base::Fixed::fromUnits(whole * 3 + 1));
                if constexpr (std::is_same_v<M, std::string Record::*>) {
                    check(record.*member, " 「" + std::string(row.key) + std::to_string(salt) + "」 ");
                }
                if constexpr (std::is_same_v<M, ScreenLook::Lines Record::*>) {
                    for (std::size_t k = 0; k < ScreenLook::kLines; ++k) {
                        check((record.*member)[k], std::string(row.key) + std::to_string(k) + " 「" + std::to_string(salt) + "」");
                    }
                }
            },
            row.member);
    }

    std::span<const SavedField<Record>> fields_;
};

void fillGame(GameState& g) {
    RowValues<GameState>(gameFields()).fill(g, 0);
    RowValues<ClassState>(classFields()).fill(g.Class, 1);
    for (int i = 0; i < kStudentCount; ++i) {
        RowValues<Student>(studentFields()).fill(g.Students[static_cast<std::size_t>(i)], 2 + i);
        RowValues<FaceParts>(faceFields()).fill(g.Students[static_cast<std::size_t>(i)].Face, 10 + i);
    }
    for (int k = 0; k < kSchoolCount; ++k) {
        RowValues<HighSchool>(schoolFields()).fill(g.Schools[static_cast<std::size_t>(k)], 20 + k);
    }
    // Two days of records, every value different.
    for (int d = 0; d < 2; ++d) {
        DayRecord day{d + 1, 100 * d - 40, {}};
        for (int i = 0; i < kStudentCount; ++i) {
            day.Students[static_cast<std::size_t>(i)] = {base::Fixed(60 + 10 * i + d), base::Fixed(90 + i + d), base::Fixed(70 - i - d),
                                                         i != 2, i == 4 ? 15 : 0, base::Fixed(d == 1 ? 120 : 0)};
        }
        g.Records.Days.push_back(day);
    }
}

void expectGame(GameState& g) {
    RowValues<GameState>(gameFields()).expectIn(g, 0, "GAME");
    RowValues<ClassState>(classFields()).expectIn(g.Class, 1, "CLASS");
    for (int i = 0; i < kStudentCount; ++i) {
        std::string where = "STUDENT" + std::to_string(i + 1);
        RowValues<Student>(studentFields()).expectIn(g.Students[static_cast<std::size_t>(i)], 2 + i, where);
        RowValues<FaceParts>(faceFields()).expectIn(g.Students[static_cast<std::size_t>(i)].Face, 10 + i, where);
    }
    for (int k = 0; k < kSchoolCount; ++k) {
        RowValues<HighSchool>(schoolFields()).expectIn(g.Schools[static_cast<std::size_t>(k)], 20 + k,
                                                       "SCHOOL" + std::to_string(k + 1));
    }
}

// Every kept member, each with a value of its own, goes through the file
// and comes back; the members not kept keep what the program has.
TEST(SavedFields, EveryKeptMemberComesBackThroughTheFile) {
    testing::TempFolder folder;
    GameState saved;
    fillGame(saved);
    expectGame(saved);  // no two rows share a member
    ScreenLook look;
    const RowValues<ScreenLook> lookValues(lookFields());
    lookValues.fill(look, 30);
    lookValues.expectIn(look, 30, "SCREEN");
    {
        base::IniFile file(folder.file("save.ini"), base::kSaveLimit);
        std::string problem;
        ASSERT_TRUE(writeSavedFields(file, saved, problem)) << problem;
        // A key kept for no member is still written, as the files of older
        // games have it.
        EXPECT_EQ(file.get("STUDENT1", "Yusuri"), "0");
        ASSERT_TRUE(writeScreenLook(file, look, problem)) << problem;
        ASSERT_TRUE(file.save());
    }
    GameState read;
    read.AppPath = "/the/program/";
    std::string problem;
    const base::IniFile file(folder.file("save.ini"), base::kSaveLimit);
    ASSERT_TRUE(readSavedFields(file, read, problem)) << problem;
    expectGame(read);
    ScreenLook readLook;
    ASSERT_TRUE(readScreenLook(file, readLook, problem)) << problem;
    lookValues.expectIn(readLook, 30, "SCREEN");
    EXPECT_EQ(read.Records, saved.Records);
    EXPECT_EQ(read.AppPath, "/the/program/");
}

// The save file is written over the last one: a new game's first save must
// not come back with the records of the game saved before it.
TEST(SavedFields, ASaveWithoutDayRecordsLeavesNoneOfTheLastSavesRecords) {
    testing::TempFolder folder;
    GameState older;
    fillGame(older);
    GameState newer = older;
    newer.Records = {};
    std::string problem;
    for (const GameState* game : {&older, &newer}) {
        base::IniFile file(folder.file("save.ini"), base::kSaveLimit);
        ASSERT_TRUE(writeSavedFields(file, *game, problem)) << problem;
        ASSERT_TRUE(file.save());
    }
    GameState read = older;
    ASSERT_TRUE(readSavedFields(base::IniFile(folder.file("save.ini"), base::kSaveLimit), read, problem)) << problem;
    EXPECT_TRUE(read.Records.Days.empty());
}

// A text the file would give back cut is refused when it is written, not
// found out when a resumed game plays with it.
TEST(SavedFields, ATextTooLongToComeBackIsNotWritten) {
    testing::TempFolder folder;
    GameState g;
    g.Students[4].Msg = std::string(300, 'a');
    base::IniFile file(folder.file("save.ini"), base::kSaveLimit);
    std::string problem;
    EXPECT_FALSE(writeSavedFields(file, g, problem));
    EXPECT_EQ(problem, "STUDENT5 の Msg は長すぎて保存できません");
}

}  // namespace
}  // namespace pelto::state
