#include "state/ClassFile.h"

#include "state/GameState.h"
#include "base/FileLimits.h"
#include "base/Ini.h"
#include "base/Numbers.h"
#include "state/FaceKeys.h"
#include "state/FolderNames.h"
#include "state/GameReach.h"
#include "state/RandomFaces.h"
#include "base/Files.h"
#include "platform/Random.h"
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace pelto::state {
namespace {

using base::Fixed;
using base::equalsIgnoreCase;

constexpr std::string_view kRandomClassName = "ランダム";

struct AbilityKey {
    std::string_view key;
    base::Fixed Student::*field;
};

// The three values every lesson works on, in the order they are read.
constexpr std::array<AbilityKey, 3> kAbilityKeys = {{
    {"知能", &Student::IQ},
    {"態度", &Student::Attitude},
    {"意欲", &Student::Motivation},
}};

// A prefix marks a game of the history's data file, which holds many classes.
const base::ReadLimit& fileLimit(const std::string& prefix) {
    return prefix.empty() ? base::kClassFileLimit : base::kLogDataLimit;
}

std::string studentSection(const std::string& prefix, int index) {
    return prefix + "Number" + std::to_string(index + 1);
}

// The text of a key the save keeps; false, the result naming it, when it is
// longer than a save can hold.
bool readText(const base::IniFile& ini, const std::string& section, std::string_view key, std::string& into,
              ClassLoadResult& result) {
    into = ini.get(section, key);
    if (into.size() <= kLongestClassText) return true;
    result.ok = false;
    result.section = section;
    result.key = key;
    result.value = into;
    result.fault = ClassLoadResult::Fault::TooLong;
    return false;
}

// Reads one student; on a value that is not a number, or a text too long,
// the result names it and the rest of the student is left as it was.
bool readStudent(const base::IniFile& ini, const std::string& section, bool random,
                 const std::string& randomName, Student& s, ClassLoadResult& result) {
    if (random) {
        s.Name = randomName;
    } else if (!readText(ini, section, "名前", s.Name, result)) {
        return false;
    }
    for (const AbilityKey& ability : kAbilityKeys) {
        if (random) {
            // The file's values are thrown away, so they need not be numbers.
            s.*ability.field = platform::RandomRange(30, 80);
            continue;
        }
        std::string text = ini.get(section, ability.key);
        std::optional<base::Fixed> value = base::Fixed::parse(text);
        if (!value || *value < -kClassValueLimit || *value > kClassValueLimit) {
            result.ok = false;
            result.section = section;
            result.key = ability.key;
            result.value = text;
            if (value) result.fault = ClassLoadResult::Fault::OutOfRange;
            return false;
        }
        s.*ability.field = *value;
    }
    if (!readText(ini, section, "癖", s.Kuse, result)) return false;
    // A loaded face is the file's face: no pose or frame time of an earlier
    // speech survives.
    s.Face = state::FaceParts{};
    // A shared file may hold any number: part types and offsets are kept
    // within a range no picture or face position comes near, so drawing a
    // face never computes a cell or a position that overflows.
    for (const FaceKey& face : kFaceKeys) {
        s.Face.*face.field = limitedFaceValue(base::readLeadingWholeNumber(ini.get(section, face.key)));
    }
    s.Voice = base::readLeadingWholeNumber(ini.get(section, "音声"));
    if (random) {
        s.Voice = platform::RandomRange(-9000, 0);
        reseedRandomFromClock();
        s.Face = MakeRandomFace();
    }
    if (!readText(ini, section, "最後の一言", s.LastWord, result)) return false;
    if (!readText(ini, section, "高校", s.Koukou, result)) return false;
    s.Goukaku = base::readLeadingWholeNumber(ini.get(section, "合否"));
    return true;
}

}  // namespace

std::filesystem::path classFolder() { return std::filesystem::path(state::state().AppPath) / kClassFolderName; }

std::vector<std::string> listClassFiles() { return base::listFiles(classFolder(), "*.ini"); }

std::string ClassLoadResult::message() const {
    if (ok) return {};
    std::string name = std::filesystem::path(file).filename().string();
    if (fileMissing) return "クラスファイル「" + name + "」が見つかりません。";
    if (unread == base::Unread::TooLarge) return "クラスファイル「" + name + "」は大きすぎて読めません。";
    if (unread == base::Unread::NotRegularFile) return "クラスファイル「" + name + "」は普通のファイルではないので読めません。";
    if (unread) return "クラスファイル「" + name + "」が読めません。";
    const std::string where = "クラスファイル「" + name + "」は使えません：[" + section + "]の「" + key + "」";
    switch (fault) {
        case Fault::TooLong:
            return where + "が長すぎます（半角" + std::to_string(kLongestClassText) + "文字、全角" +
                   std::to_string(kLongestClassText / 3) + "文字まで）。";
        case Fault::OutOfRange:
            return where + "の値「" + value + "」は" + std::to_string(-kClassValueLimit) + "から" +
                   std::to_string(kClassValueLimit) + "までにしてください。";
        case Fault::NotANumber:
            break;
    }
    return where + "の" + (value.empty() ? "値が空です" : "値「" + value + "」が数値ではありません") + "。";
}

ClassReading ReadClassFile(const std::string& file, const std::string& prefix, ClassData onto) {
    ClassReading reading{std::move(onto), {}};
    ClassLoadResult& result = reading.result;
    result.file = file;
    if (!base::FileExists(file)) {
        result.ok = false;
        result.fileMissing = true;
        return reading;
    }
    base::IniFile ini(file, fileLimit(prefix));
    if (ini.unread()) {
        result.ok = false;
        result.unread = ini.unread();
        return reading;
    }
    state::ClassState& c = reading.data.Class;
    const std::string data = prefix + "DATA";
    if (!readText(ini, data, "クラス", c.ClassName, result)) return reading;
    // At least one school day: a class of no days or fewer (a missing or
    // negative 日数) would go straight to the exams with nobody's school chosen.
    c.Days = std::clamp(base::readLeadingWholeNumber(ini.get(data, "日数")), 1, kMostSchoolDays);
    c.SinroDay = static_cast<int>(std::floor(c.Days / 2.0));
    c.DayMinutes = kDayMinutes;
    c.Difficulty = base::readLeadingWholeNumber(ini.get(data, "レベル"));
    c.KochoMood = base::Fixed::fromDouble(base::readNumber(ini.get(data, "塾長")));
    if (!readText(ini, data, "卒業日", c.GraduationDay, result)) return reading;

    bool random = equalsIgnoreCase(c.ClassName, kRandomClassName);
    std::array<std::string, state::kStudentCount> names;
    if (random) names = PickRandomNames();
    for (int i = 0; i < state::kStudentCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        if (!readStudent(ini, studentSection(prefix, i), random, names[index], reading.data.Students[index], result)) {
            break;
        }
    }
    return reading;
}

ClassLoadResult GetClassData(const std::string& file, const std::string& prefix) {
    state::GameState& st = state::state();
    ClassReading reading = ReadClassFile(file, prefix, gameClass());
    st.Class = std::move(reading.data.Class);
    st.Students = std::move(reading.data.Students);
    return reading.result;
}

ClassData gameClass() { return {state::state().Class, state::state().Students}; }

bool SetClassData(const std::string& file, const std::string& prefix) {
    base::IniFile ini(file, fileLimit(prefix));
    return PutClassData(ini, prefix, gameClass()) && ini.save();
}

bool PutClassData(base::IniFile& ini, const std::string& prefix, const ClassData& classData) {
    const state::ClassState& c = classData.Class;
    // A name the file cannot hold (a prefix with "]") would leave a half
    // written record, so after the first refused entry nothing more is set
    // and nothing is saved.
    bool allSet = true;
    auto put = [&](const std::string& section, std::string_view key, const std::string& value) {
        allSet = allSet && ini.set(section, key, value);
    };
    const std::string data = prefix + "DATA";
    put(data, "クラス", c.ClassName);
    put(data, "日数", std::to_string(c.Days));
    put(data, "進路", std::to_string(c.SinroDay));
    put(data, "分数", std::to_string(c.DayMinutes));
    put(data, "レベル", std::to_string(c.Difficulty));
    put(data, "塾長", c.KochoMood.toString());
    put(data, "保存", "YES");
    put(data, "スコア", c.Score.toString());
    put(data, "朝の状態", c.MorningTotal.toString());
    put(data, "卒業日", c.GraduationDay);
    for (int i = 0; i < state::kStudentCount; ++i) {
        const Student& s = classData.Students[static_cast<std::size_t>(i)];
        const std::string section = studentSection(prefix, i);
        put(section, "名前", s.Name);
        for (const AbilityKey& ability : kAbilityKeys) put(section, ability.key, (s.*ability.field).toString());
        put(section, "癖", s.Kuse);
        for (const FaceKey& face : kFaceKeys) put(section, face.key, std::to_string(s.Face.*face.field));
        put(section, "音声", std::to_string(s.Voice));
        put(section, "最後の一言", s.LastWord);
        put(section, "高校", s.Koukou);
        put(section, "合否", std::to_string(s.Goukaku));
    }
    return allSet;
}

StudentValue GetStudentData(const Student& s, std::string_view key) {
    if (equalsIgnoreCase(key, "名前")) return s.Name;
    if (equalsIgnoreCase(key, "癖")) return s.Kuse;
    if (equalsIgnoreCase(key, "音声")) return s.Voice;
    for (const AbilityKey& ability : kAbilityKeys) {
        if (equalsIgnoreCase(key, ability.key)) return s.*ability.field;
    }
    for (const FaceKey& face : kFaceKeys) {
        if (equalsIgnoreCase(key, face.key)) return s.Face.*face.field;
    }
    return {};
}

base::Fixed* abilityValue(state::Student& student, std::string_view key) {
    for (const AbilityKey& ability : kAbilityKeys) {
        if (equalsIgnoreCase(key, ability.key)) return &(student.*ability.field);
    }
    return nullptr;
}

int limitedFaceValue(double number) {
    return std::clamp(base::roundHalfEven(number), -kFaceLimit, kFaceLimit);
}

const FaceKey* faceKey(std::string_view key) {
    for (const FaceKey& entry : kFaceKeys) {
        if (equalsIgnoreCase(key, entry.key)) return &entry;
    }
    return nullptr;
}

int* faceValue(state::FaceParts& face, std::string_view key) {
    const FaceKey* entry = faceKey(key);
    return entry != nullptr ? &(face.*entry->field) : nullptr;
}

std::string studentValueText(const StudentValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* fixed = std::get_if<base::Fixed>(&value)) return fixed->toString();
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    return {};
}

}  // namespace pelto::state
