#include "teacher/VisibleClassroom.h"

#include "base/Numbers.h"
#include "lessons/Reactions.h"
#include "rules/Schools.h"

namespace pelto::teacher {

namespace {

using state::attitudeWord;
using state::iqWord;
using state::statusColour;

// Readings never need values beyond this: attitude stops at 200, and an
// intelligence this high reads "最良" in white like any other above 120.
constexpr int kHighestRead = 400;

}  // namespace

std::string VisibleStudent::balloon() const { return said.empty() ? "" : lessons::PhraseVariant(said, saidAttitude); }

void DrawnDesk::take(const state::Student& s, const state::ClassState& c, const std::string& wkType) {
    IQ = s.IQ;
    Attitude = s.Attitude;
    Motivation = s.Motivation;
    present = s.Present;
    name = s.Name;
    msg = s.Msg;
    difficulty = c.Difficulty;
    lastDay = c.DaysLeft == 1;
    koukou = s.Koukou;
    lateMinutes = s.LateMinutes;
    testScore = s.TestScore;
    // The modes' words have no letters to fold: a plain comparison is the
    // game's own.
    if (wkType.empty()) row = c.SinroDay >= c.DaysLeft ? Row::School : Row::None;
    else if (wkType == "進路") row = Row::School;
    else if (wkType == "登校") row = Row::Late;
    else if (wkType == "テスト") row = Row::Test;
    else row = Row::None;
}

void showStudent(const DrawnDesk& d, VisibleStudent& v) {
    // Assigned field by field: the texts keep their buffers from one
    // question to the next.
    v.present = d.present;
    v.name = d.name;
    v.nameColour = statusColour(d.Motivation.roundToInt(), true);
    int iq = d.IQ.roundToInt();
    int attitude = d.Attitude.roundToInt();
    // The harder the class, the less the teacher is told; the last day
    // before the exam shows everything.
    v.iqColour.reset();
    v.attitudeColour.reset();
    if (d.difficulty == 0 || d.lastDay) {
        v.iq = std::to_string(iq);
        v.iqColour = statusColour(iq, true);
    } else if (d.difficulty == 1) {
        v.iq = iqWord(iq);
        v.iqColour = statusColour(iq, true);
    } else {
        v.iq = "---";
    }
    if (d.difficulty < 2 || d.lastDay) {
        v.attitude = attitudeWord(attitude);
        v.attitudeColour = statusColour(attitude, false);
    } else {
        v.attitude = "---";
    }
    v.fourthRow.clear();
    v.said.clear();
    v.saidAttitude = d.Attitude;
    if (!d.present) return;
    v.said = d.msg;
    switch (d.row) {
    case DrawnDesk::Row::None: break;
    case DrawnDesk::Row::School:
        if (std::optional<int> school = rules::ChosenSchool(d.koukou)) v.fourthRow = state::SchoolNames[static_cast<std::size_t>(*school)];
        break;
    case DrawnDesk::Row::Late:
        if (d.lateMinutes > 0) v.fourthRow = "遅刻:" + base::zeroPadded(d.lateMinutes, 2) + "分";
        break;
    case DrawnDesk::Row::Test: v.fourthRow = "得点:" + base::zeroPadded(d.testScore, 3); break;
    }
}

VisibleStudent showStudent(const state::Student& s, const state::ClassState& c, const std::string& wkType) {
    DrawnDesk d;
    d.take(s, c, wkType);
    VisibleStudent v;
    showStudent(d, v);
    return v;
}

VisibleSchool showSchool(const state::HighSchool& school) {
    return {school.Name, school.ReqIQ.roundToInt(), school.ReqAttitude.roundToInt(), school.ReqMotivation.roundToInt()};
}

ValueRange valuesReadAs(const std::string& word, StatusColour colour, bool iqGradient) {
    ValueRange range{kHighestRead + 1, -1};
    for (int v = 0; v <= kHighestRead; ++v) {
        if (statusColour(v, iqGradient) != colour) continue;
        if (!word.empty() && word != (iqGradient ? iqWord(v) : attitudeWord(v))) continue;
        if (v < range.low) range.low = v;
        range.high = v;
    }
    return range;
}

}  // namespace pelto::teacher
