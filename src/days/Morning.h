#pragma once

#include "base/Fixed.h"
#include "days/DayCycle.h"

namespace pelto::days {

// One morning: the principal and the students come in, in 5-minute steps
// from ten minutes before the bell. A student who comes after the bell is
// late by the minutes since it (LateMinutes), and each step after the bell
// costs the day five minutes. Played, or ClassNeverGathered when the class
// was still not all there an hour after the first step.
DayEnd Main02Morning();

// The rule tables of the morning, one row per line as the game states them.

// The principal's arrival chance per morning step, in percent.
int KochoArrivalChance(base::Fixed kochoMood);

struct Arrival {
    int percent;        // chance per morning step
    bool onlyAfterBell; // the student never comes before the bell
    const char* greeting;
};
// A student's arrival chance and greeting by Attitude + Motivation.
Arrival StudentArrival(base::Fixed attitudePlusMotivation);

}  // namespace pelto::days
