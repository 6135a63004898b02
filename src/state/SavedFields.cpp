/*
 * Moves a suspended game's state and screen look to and from an ini file, driven by tables that
 * pair a key with a pointer to member and inclusive bounds. RecordFields walks one table for one
 * section: write turns a member into text and stores it through putValue, read fetches the text,
 * checks it and assigns it. writeSavedFields and readSavedFields run it over the game, the class,
 * the students with their faces and the schools, then handle the day records separately. Both
 * directions share the tables, so a changed key, type or bound affects files already saved. The
 * first failure ends the run with a message in problem.
 */
#include "state/SavedFields.h"

#include "base/Numbers.h"
#include "state/DayRecordKeys.h"
#include "state/FaceParts.h"
#include "state/GameReach.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <type_traits>

namespace pelto::state {
namespace {

// The full range of int, for a number that has no narrower limit. Held as 64-bit values and turned
// into the row's double bounds without loss, since a double holds any 32-bit number exactly.
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
// The values a save keeps as they were at its save point: between an
// activity's change and the next drawing they may lie a step outside the
// bounds the drawing holds them to.
constexpr std::int64_t kValue = kValueReach;
// Used with both signs: the morning and evening totals may run as far below zero as above it.
constexpr std::int64_t kTotal = kTotalReach;

using C = ClassState;
// Rows are handled from top to bottom, so of several bad keys the topmost is the one reported.
// Rows for texts and bools leave the bounds at 0 and 0, which the reader does not look at for
// those types.
constexpr auto kClassFields = std::to_array<SavedField<ClassState>>({
    {"DaysLeft", &C::DaysLeft, 0, kMostSchoolDays},
    {"Days", &C::Days, kFewestSchoolDays, kMostSchoolDays},
    {"SinroDay", &C::SinroDay, 0, kMostSchoolDays},
    {"DayMinutes", &C::DayMinutes, 1, 1440},
    {"MinutesLeft", &C::MinutesLeft, -1440, 1440},
    {"ClockHours", &C::ClockHours, -24, 24},
    {"ClockMinutes", &C::ClockMinutes, -59, 59},
    {"MorningTotal", &C::MorningTotal, -kTotal, kTotal},
    {"EveningTotal", &C::EveningTotal, -kTotal, kTotal},
    {"Score", &C::Score, kLowestScore, kScoreReach},
    {"Level", &C::Level, 0, 17},
    {"KochoMood", &C::KochoMood, kLowestKochoMood, kHighestKochoMood},
    {"Difficulty", &C::Difficulty, 0, 2},
    {"ClassName", &C::ClassName},
    {"GraduationDay", &C::GraduationDay},
});

using S = Student;
// The Face row itself moves nothing: the face's members go into the same student section through
// kFaceFields, with "Face." before their keys. Yusuri has no member behind it, yet its key must be
// present when read and hold 0, 1 or 2.
constexpr auto kStudentFields = std::to_array<SavedField<Student>>({
    {"Name", &S::Name},
    {"IQ", &S::IQ, -kValue, kValue},
    {"Attitude", &S::Attitude, -kValue, kValue},
    {"AttitudeWord", &S::AttitudeWord},
    {"Motivation", &S::Motivation, -kValue, kValue},
    {"TestScore", &S::TestScore, -5, 100},  // a class test may take 5 off a 0
    {"Koukou", &S::Koukou},
    {"Goukaku", &S::Goukaku, 0, 1},
    {"Examined", &S::Examined},
    {"Msg", &S::Msg},
    {"MsgShown", &S::MsgShown},
    {"Voice", &S::Voice, kIntMin, kIntMax},
    {"Kuse", &S::Kuse},
    {"Present", &S::Present},
    {"LateMinutes", &S::LateMinutes, 0, 60},
    {"Face", OwnList{"Face."}},
    {"Yusuri", FileOnly{"0", "the leg-shaking is the classroom's own, and the leg is down at every save point"}, 0, 2},
    {"Greeted", &S::Greeted},
    {"LastWord", &S::LastWord},
});

using F = FaceParts;
// These keys are written with a prefix, so Kami appears in the file as "Face.Kami". Renaming a row
// here makes older files fail with a missing key.
constexpr auto kFaceFields = std::to_array<SavedField<FaceParts>>({
    {"Rinkaku", &F::Rinkaku, -kFaceLimit, kFaceLimit},
    {"Kami", &F::Kami, -kFaceLimit, kFaceLimit},
    {"Mayu", &F::Mayu, -kFaceLimit, kFaceLimit},
    {"MayuPose", &F::MayuPose, 0, 9},
    {"Hana", &F::Hana, -kFaceLimit, kFaceLimit},
    {"Me", &F::Me, -kFaceLimit, kFaceLimit},
    {"MePose", &F::MePose, 0, 9},
    {"Kuchi", &F::Kuchi, -kFaceLimit, kFaceLimit},
    {"KuchiPose", &F::KuchiPose, 0, 9},
    {"HanaY", &F::HanaY, -kFaceLimit, kFaceLimit},
    {"MeY", &F::MeY, -kFaceLimit, kFaceLimit},
    {"KuchiY", &F::KuchiY, -kFaceLimit, kFaceLimit},
    {"MayuY", &F::MayuY, -kFaceLimit, kFaceLimit},
    {"KamiY", &F::KamiY, -kFaceLimit, kFaceLimit},
    {"MeX", &F::MeX, -kFaceLimit, kFaceLimit},
    {"MayuX", &F::MayuX, -kFaceLimit, kFaceLimit},
    {"Megane", &F::Megane, -kFaceLimit, kFaceLimit},
    {"MeganeY", &F::MeganeY, -kFaceLimit, kFaceLimit},
    {"Etc", &F::Etc, -kFaceLimit, kFaceLimit},
    {"EtcX", &F::EtcX, -kFaceLimit, kFaceLimit},
    {"EtcY", &F::EtcY, -kFaceLimit, kFaceLimit},
    {"FrameTime", &F::FrameTime, 0, kLipFrameSeconds},
});

using H = HighSchool;
// PerfectRate's upper bound of 2.5 shows why the bounds are doubles: a whole-number bound could
// not express it.
constexpr auto kSchoolFields = std::to_array<SavedField<HighSchool>>({
    {"Name", &H::Name},
    {"ReqIQ", &H::ReqIQ, 0, kHighestRequirement},
    {"ReqAttitude", &H::ReqAttitude, 0, kHighestRequirement},
    {"ReqMotivation", &H::ReqMotivation, 0, kHighestRequirement},
    {"PassBonus", &H::PassBonus, 0, 2000},
    {"PerfectRate", &H::PerfectRate, 0, 2.5},
});

using L = ScreenLook;
// The one row for lines stands for ScreenLook::kLines keys, so raising that constant makes the
// reader ask for keys that files saved before do not have.
constexpr auto kLookFields = std::to_array<SavedField<ScreenLook>>({
    {"InfoPage", &L::infoPage, 0, 3},
    {"KochoPage", &L::kochoPage, 0, 2},
    {"KochoSaid", &L::kochoSaid},
    {"Music", &L::music},
    {"MusicRepeats", &L::musicRepeats, 0, 1000},
    {"Line", &L::lines},
});

using G = GameState;
// The OwnList and NotSaved rows put no key in the file and ask for none. Marking a member OwnList
// is therefore not enough to keep it: writeSavedFields and readSavedFields must also handle that
// record themselves.
constexpr auto kGameFields = std::to_array<SavedField<GameState>>({
    {"Class", OwnList{"CLASS"}},
    {"Students", OwnList{"STUDENT1..6"}},
    {"Schools", OwnList{"SCHOOL1..5"}},
    {"Settings", NotSaved{"Pelto.ini keeps them"}},
    {"Records", OwnList{"DAYS, as the play history keeps them"}},
    {"KochoPresent", &G::KochoPresent},
    {"DisplaySpeed", &G::DisplaySpeed, 0, 2},
    {"ActivityMinutes", &G::ActivityMinutes, -1440, 1440},
    {"AppPath", NotSaved{"the program's folder"}},
    {"LogPath", NotSaved{"the program's folder"}},
    {"SettingsFile", NotSaved{"the program's folder"}},
    {"ClassFile", &G::ClassFile},
    {"ClassDigest", &G::ClassDigest},
});

// std::to_chars without a precision gives the shortest text that reads back as the same float, and
// does not depend on the locale, so 0.1f becomes "0.1" and never "0,1".
std::string floatText(float value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // The buffer is not null-terminated, so the text ends where to_chars stopped.
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
}

// A float with nothing before or after it.
bool readFloat(std::string_view text, float& value) {
    // from_chars skips no leading blanks and stops at the first character it cannot use. For
    // "1.5x" it reads 1.5 and stops at the x, so the comparison with the end of the text refuses
    // it.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// "STUDENT" and 0 give "STUDENT1": sections and keys count from 1.
std::string numbered(std::string_view name, std::size_t index) { return std::string(name) + std::to_string(index + 1); }

// Writes or reads the fields of one record in one section; nested lists
// carry a prefix before their keys.
template <class Record>
class RecordFields {
public:
    // The rows are only viewed and must outlive this object, which the constexpr tables do.
    // Section and prefix are copied, so a caller may pass a temporary.
    RecordFields(std::span<const SavedField<Record>> fields, std::string_view section, std::string_view prefix)
        : fields_(fields), section_(section), prefix_(prefix) {}

    // Stops at the first value that cannot be kept; rows before it are already set in file by
    // then.
    bool write(base::IniFile& file, const Record& record, std::string& problem) const {
        for (const SavedField<Record>& field : fields_) {
            const std::string key = prefix_ + std::string(field.key);
            auto put = [&](const std::string& at, const std::string& text) {
                return putValue(file, section_, at, text, problem);
            };
            // The visit picks the branch by the type of the row's pointer to member. A new type in
            // SavedField's variant needs a branch here and in readOne: without one here it would
            // reach the final return and count as written with nothing stored.
            const bool written = std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    if constexpr (std::is_same_v<M, int Record::*>) return put(key, std::to_string(record.*member));
                    if constexpr (std::is_same_v<M, bool Record::*>) return put(key, record.*member ? "1" : "0");
                    if constexpr (std::is_same_v<M, float Record::*>) return put(key, floatText(record.*member));
                    if constexpr (std::is_same_v<M, base::Fixed Record::*>) return put(key, (record.*member).toString());
                    // The quotes also keep an empty text apart from a missing key: it is stored as
                    // two quote characters, while readKey takes a wholly empty value as missing.
                    if constexpr (std::is_same_v<M, std::string Record::*>) return put(key, inQuotes(record.*member));
                    if constexpr (std::is_same_v<M, FileOnly>) return put(key, std::string(member.value));
                    if constexpr (std::is_same_v<M, ScreenLook::Lines Record::*>) {
                        // Line i goes under the key numbered i + 1, so lines[0], the newest, is
                        // "Line1". Empty lines are written too, because read asks for each of
                        // them.
                        for (std::size_t i = 0; i < ScreenLook::kLines; ++i) {
                            if (!put(numbered(key, i), inQuotes((record.*member)[i]))) return false;
                        }
                    }
                    return true;
                },
                field.member);
            if (!written) return false;
        }
        return true;
    }

    // Assigns member by member as it goes, so after a failure the record holds new values up to
    // the failing row and its former ones from there on. Keys in the file that no row names are
    // not noticed.
    bool read(const base::IniFile& file, Record& record, std::string& problem) const {
        for (const SavedField<Record>& field : fields_) {
            const std::string key = prefix_ + std::string(field.key);
            const bool read = std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    // Succeeds without looking for a key; asking for one would refuse the files
                    // that write makes, as it puts none there.
                    if constexpr (std::is_same_v<M, NotSaved> || std::is_same_v<M, OwnList>) {
                        return true;
                    } else if constexpr (std::is_same_v<M, ScreenLook::Lines Record::*>) {
                        for (std::size_t i = 0; i < ScreenLook::kLines; ++i) {
                            std::string& line = (record.*member)[i];
                            if (!readKey(file, numbered(key, i), problem,
                                         [&](const std::string& text) { return readText(text, line); })) {
                                return false;
                            }
                        }
                        return true;
                    } else {
                        return readKey(file, key, problem, [&](const std::string& text) {
                            return readOne(member, field, text, record);
                        });
                    }
                },
                field.member);
            if (!read) return false;
        }
        return true;
    }

private:
    // The value of one key, taken by `take`; false, with the problem, when
    // the key is missing or its value is not one `take` can use.
    template <class Take>
    bool readKey(const base::IniFile& file, const std::string& key, std::string& problem, Take take) const {
        // An empty result counts as a missing key. That works because write gives none of its
        // values as empty text: numbers have digits, bools are 0 or 1, and texts carry quotes.
        std::string text = file.get(section_, key);
        if (text.empty()) {
            problem = section_ + " の " + key + " がありません";
            return false;
        }
        if (!take(text)) {
            // At most 40 chars of the value are shown, so a damaged file cannot stretch the
            // message without limit.
            problem = section_ + " の " + key + " の値 " + text.substr(0, 40) + " は使えません";
            return false;
        }
        return true;
    }

    // Leaves `into` untouched when the quotes are missing.
    static bool readText(const std::string& text, std::string& into) {
        std::optional<std::string> value = outOfQuotes(text);
        if (!value) return false;
        into = std::move(*value);
        return true;
    }

    // Converts one value by the member's type and assigns it only after its checks passed, so a
    // refused value never reaches the record. With TestScore's bounds of -5 and 100, "-5" is
    // stored and "101" is refused.
    template <class M>
    static bool readOne(M member, const SavedField<Record>& field, const std::string& text, Record& record) {
        // Both ends are allowed. A float read as "nan" fails here as well, because each comparison
        // with it is false.
        auto within = [&](auto value) { return value >= field.low && value <= field.high; };
        if constexpr (std::is_same_v<M, FileOnly>) {
            // The number is checked and then dropped, as there is no member to receive it: for
            // Yusuri "2" passes and "3" makes the whole read fail.
            std::optional<std::int64_t> value = base::readExactWholeNumber(text);
            return value && within(*value);
        } else if constexpr (std::is_same_v<M, int Record::*>) {
            std::optional<std::int64_t> value = base::readExactWholeNumber(text);
            // The check is made on the 64-bit value, before the cast. For Voice, 4294967296 is
            // refused here; cast first, it would turn into 0 and pass.
            if (!value || !within(*value)) return false;
            record.*member = static_cast<int>(*value);
        } else if constexpr (std::is_same_v<M, bool Record::*>) {
            // Just the two texts that write produces are accepted; "true" or "01" is refused.
            if (text != "0" && text != "1") return false;
            record.*member = text == "1";
        } else if constexpr (std::is_same_v<M, float Record::*>) {
            float value = 0;
            if (!readFloat(text, value) || !within(value)) return false;
            record.*member = value;
        } else if constexpr (std::is_same_v<M, base::Fixed Record::*>) {
            std::optional<base::Fixed> value = base::Fixed::parse(text);
            // The double serves the bounds check alone; the Fixed value is stored as parsed, with
            // no rounding on the way.
            if (!value || !within(value->toDouble())) return false;
            record.*member = *value;
        } else if constexpr (std::is_same_v<M, std::string Record::*>) {
            return readText(text, record.*member);
        }
        return true;
    }

    std::span<const SavedField<Record>> fields_;
    // An owned copy, since numbered() builds the student and school names at run time.
    std::string section_;
    std::string prefix_;
};

// The day records so far, in the keys the play history uses for them.
constexpr const char* kDaysSection = "DAYS";
constexpr const char* kScreenSection = "SCREEN";

}  // namespace

// The spans view constexpr tables with static storage, so callers may hold on to them for as long
// as the program runs.
std::span<const SavedField<GameState>> gameFields() { return kGameFields; }
std::span<const SavedField<ClassState>> classFields() { return kClassFields; }
std::span<const SavedField<Student>> studentFields() { return kStudentFields; }
std::span<const SavedField<FaceParts>> faceFields() { return kFaceFields; }
std::span<const SavedField<HighSchool>> schoolFields() { return kSchoolFields; }
std::span<const SavedField<ScreenLook>> lookFields() { return kLookFields; }

// Quotes inside the text are not escaped. They need no escape because outOfQuotes takes off only
// the first and the last character: a"b is kept as "a"b" and comes back as a"b.
std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<std::string> outOfQuotes(const std::string& value) {
    // The length check matters for a lone quote character, which both starts and ends with a
    // quote; without it size() - 2 would wrap around.
    if (value.size() < 2 || !value.starts_with('"') || !value.ends_with('"')) return std::nullopt;
    return value.substr(1, value.size() - 2);
}

bool putValue(base::IniFile& file, std::string_view section, std::string_view key, std::string_view value,
              std::string& problem) {
    // The value is fetched again from the same IniFile, so a change made to it by storing shows
    // now, at the save, and not at the next resume. A refused set gives the same message.
    if (file.set(section, key, value) && file.get(section, key) == value) return true;
    problem = std::string(section) + " の " + std::string(key) + " は長すぎて保存できません";
    return false;
}

// Fills the IniFile but does not call its save(), so the caller still has to. After a false result
// the file object may hold part of the state.
bool writeSavedFields(base::IniFile& file, const GameState& game, std::string& problem) {
    if (!RecordFields<GameState>(kGameFields, "GAME", "").write(file, game, problem)) return false;
    if (!RecordFields<ClassState>(kClassFields, "CLASS", "").write(file, game.Class, problem)) return false;
    for (std::size_t i = 0; i < game.Students.size(); ++i) {
        std::string section = numbered("STUDENT", i);
        const Student& s = game.Students[i];
        if (!RecordFields<Student>(kStudentFields, section, "").write(file, s, problem)) return false;
        // The same section as the student's own fields; the prefix keeps the two sets of keys
        // apart.
        if (!RecordFields<FaceParts>(kFaceFields, section, "Face.").write(file, s.Face, problem)) return false;
    }
    for (std::size_t k = 0; k < game.Schools.size(); ++k) {
        std::string section = numbered("SCHOOL", k);
        if (!RecordFields<HighSchool>(kSchoolFields, section, "").write(file, game.Schools[k], problem)) return false;
    }
    // The day records bypass putValue, so they get the same check as a whole: written first, then
    // read back and compared with the originals. The order within the condition matters, as the
    // second half reads what the first has put there.
    if (!PutDayRecords(file, kDaysSection, game.Records) || GetDayRecords(file, kDaysSection).records != game.Records) {
        problem = kDaysSection;
        problem += " の記録は保存できません";
        return false;
    }
    return true;
}

// Follows the order of writeSavedFields, with the same section names and prefix; the two must
// change together. Nothing is rolled back on failure, so a caller that wants to keep its present
// state should read into a separate GameState.
bool readSavedFields(const base::IniFile& file, GameState& game, std::string& problem) {
    if (!RecordFields<GameState>(kGameFields, "GAME", "").read(file, game, problem)) return false;
    if (!RecordFields<ClassState>(kClassFields, "CLASS", "").read(file, game.Class, problem)) return false;
    for (std::size_t i = 0; i < game.Students.size(); ++i) {
        std::string section = numbered("STUDENT", i);
        Student& s = game.Students[i];
        if (!RecordFields<Student>(kStudentFields, section, "").read(file, s, problem)) return false;
        if (!RecordFields<FaceParts>(kFaceFields, section, "Face.").read(file, s.Face, problem)) return false;
    }
    for (std::size_t k = 0; k < game.Schools.size(); ++k) {
        std::string section = numbered("SCHOOL", k);
        if (!RecordFields<HighSchool>(kSchoolFields, section, "").read(file, game.Schools[k], problem)) return false;
    }
    DayRecordsRead days = GetDayRecords(file, kDaysSection);
    // An empty problem is the sign of success. Until then the records stay in `days`, so a bad day
    // section leaves game.Records as it was, though the fields above have already been replaced.
    if (!days.problem.empty()) {
        problem = std::string(kDaysSection) + " の " + days.problem;
        return false;
    }
    game.Records = std::move(days.records);
    return true;
}

bool writeScreenLook(base::IniFile& file, const ScreenLook& look, std::string& problem) {
    return RecordFields<ScreenLook>(kLookFields, kScreenSection, "").write(file, look, problem);
}

// The music check runs after the fields were assigned, so on false `look` may already hold the
// refused name; use it only when the result is true. Empty music, meaning no piece, passes.
bool readScreenLook(const base::IniFile& file, ScreenLook& look, std::string& problem) {
    if (!RecordFields<ScreenLook>(kLookFields, kScreenSection, "").read(file, look, problem)) return false;
    // The game plays its own pieces, named without a folder: a path would
    // have the resume open whatever file it names.
    if (look.music.find_first_of("/\\") != std::string::npos) {
        problem = std::string(kScreenSection) + " の Music の値 " + inQuotes(look.music).substr(0, 40) + " は使えません";
        return false;
    }
    return true;
}

}  // namespace pelto::state
