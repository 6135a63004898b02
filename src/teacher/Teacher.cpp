#include "teacher/Teacher.h"

#include "base/Fixed.h"
#include "lessons/MenuWords.h"
#include "rules/ExamDay.h"
#include "rules/Schools.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace pelto::teacher {
namespace {

// Above these the break makes a student cleverer on every break; the
// margins keep a target from being missed by the spread of the draws.
constexpr double kKeenAttitude = 125;
constexpr double kMargin = 8;
// A day's minutes once the morning's late arrivals have eaten some.
constexpr int kMinutesOfADay = 115;
// The day score counts every point gained; next to the exam it is small.
constexpr double kDayScoreWeight = 0.1;
// Intelligence beyond the target still makes the exam safer.
constexpr double kExtraIQWeight = 0.3;

// A change towards a target counts in full up to the target; a loss always.
double useful(double gain, double value, double target) {
    return gain > 0 ? std::min(gain, std::max(0.0, target - value)) : gain;
}

// A move's answers: menu items, and the number of sheets as a plan gives it.
std::vector<std::string> answers(std::initializer_list<std::string_view> words) { return {words.begin(), words.end()}; }

bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What the student's answer at the career choice does to him, on average.
Values afterAnswer(Values v, const std::string& answer) {
    const rules::SinroEffect* e = rules::SinroEffectOf(answer);
    if (e == nullptr) return v;
    const double sign = e->lowers ? -1 : 1;
    double attitude = v.A + sign * (e->attitude.from + e->attitude.to) / 2.0;
    if (e->attitudeCap != rules::kNoCap) attitude = std::min(attitude, static_cast<double>(e->attitudeCap));
    return {v.I, attitude, v.M + sign * (e->motivation.from + e->motivation.to) / 2.0};
}

}  // namespace

void Teacher::newGame() {
    days_ = 0;
    beliefs_ = {};
    schools_ = {};
    schoolsChosen_ = false;
}

ValueRange Teacher::readRange(const std::string& word, StatusColour colour, bool iqGradient) {
    std::vector<Reading>& known = readings_[2 * static_cast<std::size_t>(colour) + (iqGradient ? 1 : 0)];
    for (const Reading& r : known) {
        if (r.word == word) return r.range;
    }
    known.push_back({word, valuesReadAs(word, colour, iqGradient)});
    return known.back().range;
}

void Teacher::observe(const VisibleClassroom& seen) {
    if (days_ == 0) days_ = seen.daysLeft;
    reference_ = seen.schools;
    for (std::size_t i = 0; i < beliefs_.size(); ++i) {
        const VisibleStudent& s = seen.students[i];
        Belief& b = beliefs_[i];
        ValueRange iq{0, 400}, attitude{0, 200};
        bool iqSeen = true, attitudeSeen = true;
        if (isNumber(s.iq)) iq = {std::stoi(s.iq), std::stoi(s.iq)};
        else if (s.iqColour) iq = readRange(s.iq, *s.iqColour, true);
        else iqSeen = false;
        // The classroom never lets attitude pass 200 nor motivation 150; the
        // dark red of too much attitude would stand for any value above.
        if (s.attitudeColour) attitude = readRange(s.attitude, *s.attitudeColour, false);
        else attitudeSeen = false;
        attitude.high = std::min(attitude.high, 200);
        ValueRange motivation = readRange("", s.nameColour, true);
        motivation.high = std::min(motivation.high, 150);
        auto middle = [](ValueRange r) { return (r.low + r.high) / 2.0; };
        if (!b.known) {
            // Nothing seen yet of what a "---" hides: an ordinary student.
            b.v = {iqSeen ? middle(iq) : 55.0, attitudeSeen ? middle(attitude) : 60.0, middle(motivation)};
            b.spreadI = iqSeen ? (iq.high - iq.low) / 3.5 : 25.0;
            b.known = true;
        }
        auto pull = [](double& value, ValueRange r) { value = std::clamp(value, r.low - 0.5, r.high + 0.5); };
        if (iqSeen) {
            pull(b.v.I, iq);
            b.spreadI = std::max(0.5, (iq.high - iq.low) / 3.5);
        }
        if (attitudeSeen) pull(b.v.A, attitude);
        pull(b.v.M, motivation);
    }
}

Requirement Teacher::requirement(int k, int daysLeft) const {
    const VisibleSchool& s = reference_[static_cast<std::size_t>(k)];
    // Each day end raises a school's intelligence requirement with a chance
    // of 30 % by 0..2d+1.
    double growth = 0.3 * (difficulty_ + 0.5) * daysLeft;
    return {s.reqIQ + growth, static_cast<double>(s.reqAttitude), static_cast<double>(s.reqMotivation)};
}

Teacher::Targets Teacher::targetsFor(int k, const Values& v, int daysLeft) const {
    Requirement r = requirement(k, daysLeft);
    Targets t;
    t.M = std::min(150.0, r.M + kMargin);
    t.A = std::max(r.A + kMargin, kKeenAttitude);
    // The intelligence that puts the exam's base score at 98 or more.
    double a = std::max(t.A, v.A), m = std::max(t.M, v.M);
    t.I = (103 - std::floor(m / 10) - std::floor(a / 10)) * r.IQ / 100 + 3;
    return t;
}

Teacher::Choice Teacher::bestActivity(const std::array<Values, 6>& v, const std::array<Targets, 6>& t,
                                      int minutesLeft, const std::array<bool, 6>& present) const {
    auto worth = [&](std::size_t i, const Values& gain) {
        Values after = clamped({v[i].I + gain.I, v[i].A + gain.A, v[i].M + gain.M});
        Values g{after.I - v[i].I, after.A - v[i].A, after.M - v[i].M};
        double towards = useful(g.I, v[i].I, t[i].I);
        double w = towards + useful(g.A, v[i].A, t[i].A) + useful(g.M, v[i].M, t[i].M);
        w += kExtraIQWeight * std::max(0.0, g.I - std::max(0.0, towards));
        return w + kDayScoreWeight * (g.I + g.A + g.M);
    };
    // Past the day's end the students with low motivation grumble and lose
    // attitude; the minutes beyond it cost nothing else.
    auto overrun = [&](int minutes) {
        if (minutes <= minutesLeft) return 0.0;
        double loss = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            loss += when(v[i].M < 50, 1) + when(v[i].M < 40, 2) + when(v[i].M < 30 && minutes - minutesLeft > 5, 3);
        }
        return loss;
    };
    auto perMinute = [&](double value, int minutes) {
        return (value - overrun(minutes)) / std::max(1, std::min(minutes, minutesLeft));
    };

    Choice best{Activity::ShortBreak};
    best.value = -1e9;
    for (Activity a : {Activity::MovingBook, Activity::FutureTalk, Activity::ShortBreak, Activity::LongBreak,
                       Activity::Handout}) {
        double value = 0;
        for (std::size_t i = 0; i < v.size(); ++i) value += worth(i, expectedGain(a, v[i]));
        double score = perMinute(value, minutesOf(a));
        if (score > best.value) best = {a, Interview::Listen, -1, score};
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!present[i]) continue;
        // Praise or rebuke the side the student is strong or weak in; when
        // it is unclear which, listen.
        Interview kind = Interview::Listen;
        if (v[i].A > v[i].I + 10) kind = v[i].A >= 70 || v[i].M >= 70 ? Interview::ScoldGrades : Interview::PraiseAttitude;
        else if (v[i].I > v[i].A + 10) kind = Interview::PraiseGrades;
        double score = perMinute(worth(i, expectedGain(kind, v[i])), minutesOf(Activity::Interview));
        if (score > best.value) best = {Activity::Interview, kind, static_cast<int>(i), score};
    }
    return best;
}

void Teacher::apply(const Choice& c, std::array<Values, 6>& v) const {
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (c.activity == Activity::Interview && static_cast<int>(i) != c.student) continue;
        Values g = c.activity == Activity::Interview ? expectedGain(c.kind, v[i]) : expectedGain(c.activity, v[i]);
        v[i] = clamped({v[i].I + g.I, v[i].A + g.A, v[i].M + g.M});
    }
}

TeacherMove Teacher::nextActivity(const VisibleClassroom& seen) {
    observe(seen);
    std::array<Values, 6> v;
    std::array<Targets, 6> t;
    std::array<bool, 6> present;
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = beliefs_[i].v;
        t[i] = targetsFor(schoolsChosen_ ? schools_[i] : 4, v[i], seen.daysLeft);
        present[i] = seen.students[i].present;
    }
    Choice c = bestActivity(v, t, seen.minutesLeft, present);
    apply(c, v);
    for (std::size_t i = 0; i < v.size(); ++i) beliefs_[i].v = v[i];

    TeacherMove move{commandOf(c.activity), {}, c.student};
    using namespace lessons;
    switch (c.activity) {
    case Activity::MovingBook: move.answers = answers({kReaderMenu[TeacherReads], kBookMenu[Kandou]}); break;
    case Activity::FutureTalk: move.answers = answers({kTopicMenu[Shourai], kToneMenu[Omoshiroku]}); break;
    case Activity::ShortBreak: move.answers = {breakMenu().front()}; break;
    case Activity::LongBreak: move.answers = {breakMenu().back()}; break;
    case Activity::Handout: move.answers = answers({kSubjectMenu[Ouyou], std::to_string(kMostSheets), kDensityMenu[Bisshiri]}); break;
    case Activity::Interview: move.answers = {answerOf(c.kind)}; break;
    }
    return move;
}

int Teacher::school(const VisibleClassroom& seen, int i) {
    // The six are chosen at the first question, from the classroom as it
    // then is: no student answers before the six are kept, so the later
    // questions show nothing new.
    if (!schoolsChosen_) {
        observe(seen);
        chooseSchools(seen);
    }
    std::size_t s = static_cast<std::size_t>(i);
    int k = schools_[s];
    Belief& b = beliefs_[s];
    b.v = clamped(afterAnswer(b.v, rules::SinroAnswer(reference_[static_cast<std::size_t>(k)].name,
                                                        base::Fixed::fromDouble(b.v.I))));
    return k;
}

void Teacher::chooseSchools(const VisibleClassroom& seen) {
    // Rehearse the rest of the game on the beliefs, aiming every student at
    // the top school, to see where each can get by exam day.
    std::array<Values, 6> v;
    std::array<bool, 6> present;
    present.fill(true);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = beliefs_[i].v;
    for (int day = 0; day < seen.daysLeft; ++day) {
        int minutesLeft = day == 0 ? seen.minutesLeft : kMinutesOfADay;
        while (minutesLeft > 0) {
            std::array<Targets, 6> t;
            for (std::size_t i = 0; i < v.size(); ++i) t[i] = targetsFor(4, v[i], seen.daysLeft - day);
            Choice c = bestActivity(v, t, minutesLeft, present);
            apply(c, v);
            minutesLeft -= minutesOf(c.activity);
        }
    }

    // Each student's chance at each school, allowing for how far the
    // projection may be off.
    std::array<std::array<double, 5>, 6> pass{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        double spread = std::hypot(beliefs_[i].spreadI, 2.5 * seen.daysLeft);
        for (int k = 0; k < 5; ++k) {
            Requirement r = requirement(k, seen.daysLeft);
            double p = 0;
            for (auto [offset, weight] : {std::pair{-1.2, 0.25}, {0.0, 0.5}, {1.2, 0.25}}) {
                Values at = v[i];
                at.I += offset * spread;
                at.M -= 3;
                p += weight * passChance(at, k, r);
            }
            pass[i][static_cast<std::size_t>(k)] = p;
        }
    }

    // The bonus table of the info panel: points for a pass, and the perfect
    // bonus each school adds when all six pass.
    std::array<double, 5> passBonus{}, perfectBonus{};
    for (std::size_t school = 0; school < 5; ++school) {
        const state::HighSchool row = rules::SchoolRow(static_cast<int>(school), difficulty_);
        passBonus[school] = row.PassBonus;
        perfectBonus[school] = rules::PerfectBonusOf(row).toDouble();
    }

    // The schools that bring the most points expected: each pass's bonus,
    // and the perfect bonus when all six pass. 5^6 assignments, tried
    // student by student; a branch whose best possible value cannot beat
    // the best found is left out, which changes nothing of the choice (a
    // later assignment only wins when it is better).
    std::array<double, 7> bestBonusFrom{}, bestAllFrom{};
    bestAllFrom[6] = 1;
    for (std::size_t i = 6; i-- > 0;) {
        double bonus = 0, all = 0;
        for (std::size_t school = 0; school < 5; ++school) {
            bonus = std::max(bonus, pass[i][school] * passBonus[school]);
            all = std::max(all, pass[i][school]);
        }
        bestBonusFrom[i] = bestBonusFrom[i + 1] + bonus;
        bestAllFrom[i] = bestAllFrom[i + 1] * all;
    }
    double bestValue = -1;
    std::array<int, 6> k{};
    auto tryFrom = [&](auto& self, std::size_t i, double expected, double all, double perfect) -> void {
        if (i == k.size()) {
            double value = expected + all * perfect;
            if (value > bestValue) {
                bestValue = value;
                schools_ = k;
            }
            return;
        }
        // (The margin keeps rounding from cutting a branch that ties.)
        double mostPerfect = perfect + static_cast<double>(k.size() - i) * perfectBonus[4];
        if (expected + bestBonusFrom[i] + all * bestAllFrom[i] * mostPerfect < bestValue - 1e-6) return;
        for (std::size_t school = 0; school < 5; ++school) {
            double p = pass[i][school];
            k[i] = static_cast<int>(school);
            self(self, i + 1, expected + p * passBonus[school], all * p, perfect + perfectBonus[school]);
        }
    };
    tryFrom(tryFrom, 0, 0.0, 1.0, 0.0);
    schoolsChosen_ = true;
}

}  // namespace pelto::teacher
