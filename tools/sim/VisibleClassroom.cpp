/*
 * Turns a student's and a school's internal values into the rounded numbers, words and colours a
 * player gets to see. showStudent fills the panel first, hiding figures by difficulty, and adds
 * speech and the mode's extra row only for a student who is present. The speech comes from the
 * caller's Balloons, whose cache carries over from one call to the next.
 */
#include "VisibleClassroom.h"

#include "core/Numbers.h"
#include "lessons/Reactions.h"
#include "outcome/Schools.h"
#include "platform/Text.h"

namespace pelto::sim {

namespace {

// Enough for every phrase at every attitude a few thousand games meet.
constexpr std::size_t kMostVariantsKept = 100'000;

}  // namespace

std::size_t Balloons::Hash::operator()(const Said& s) const {
    return std::hash<std::string>()(s.phrase) ^ (std::hash<std::int64_t>()(s.attitude) * 31);
}

// The key holds the attitude's exact units, so nearly equal attitudes get separate entries. A
// returned reference lasts only until a later miss finds the cache full and clears it, so copy the
// text to keep it.
const std::string& Balloons::text(const std::string& phrase, core::Fixed attitude) {
    Said said{phrase, attitude.units()};
    auto found = variants_.find(said);
    if (found != variants_.end()) return found->second;
    if (variants_.size() >= kMostVariantsKept) variants_.clear();
    return variants_.emplace(std::move(said), lessons::PhraseVariant(phrase, attitude)).first->second;
}

VisibleStudent showStudent(const core::Student& s, const core::ClassState& c, const std::string& wkType,
                           Balloons& balloons) {
    VisibleStudent v;
    v.present = s.Present;
    v.name = s.Name;
    v.nameColour = statusColour(s.Motivation.roundToInt(), true);
    int iq = s.IQ.roundToInt();
    int attitude = s.Attitude.roundToInt();
    // The harder the class, the less the teacher is told; the last day
    // before the exam shows everything.
    bool lastDay = c.DaysLeft == 1;
    if (c.Difficulty == 0 || lastDay) {
        v.iq = std::to_string(iq);
        v.iqColour = statusColour(iq, true);
    } else if (c.Difficulty == 1) {
        v.iq = iqWord(iq);
        v.iqColour = statusColour(iq, true);
    } else {
        // iqColour stays empty here, so the colour cannot give away the hidden figure.
        v.iq = "---";
    }
    if (c.Difficulty < 2 || lastDay) {
        v.attitude = attitudeWord(attitude);
        v.attitudeColour = statusColour(attitude, false);
    } else {
        v.attitude = "---";
    }
    if (!s.Present) return v;
    v.balloon = s.Msg.empty() ? "" : balloons.text(s.Msg, s.Attitude);
    std::optional<int> school = outcome::ChosenSchool(s);
    std::string schoolName = school ? core::SchoolNames[static_cast<std::size_t>(*school)] : "";
    if (wkType.empty()) {
        // With SinroDay 3 the school shows while DaysLeft is 3 or less; without a chosen school
        // the row stays empty.
        if (c.SinroDay >= c.DaysLeft) v.fourthRow = schoolName;
    } else if (platform::equalsIgnoreCase(wkType, "登校")) {
        if (s.LateMinutes > 0) v.fourthRow = "遅刻:" + core::zeroPadded(s.LateMinutes, 2) + "分";
    } else if (platform::equalsIgnoreCase(wkType, "進路")) {
        v.fourthRow = schoolName;
    } else if (platform::equalsIgnoreCase(wkType, "テスト")) {
        v.fourthRow = "得点:" + core::zeroPadded(s.TestScore, 3);
    }
    return v;
}

VisibleSchool showSchool(const core::HighSchool& school) {
    return {school.Name, school.ReqIQ.roundToInt(), school.ReqAttitude.roundToInt(), school.ReqMotivation.roundToInt()};
}

}  // namespace pelto::sim
