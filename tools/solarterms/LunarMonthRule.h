#pragma once
// Numbers the lunar months between new moons: a month runs from the day of its new moon (China Standard
// Time) to the day before the next; the month holding the winter solstice is month 11; when thirteen
// months lie between two such months, the first of them without a principal term (中气) is the leap month
// and repeats the number of the month before it.
#include "SolarTermSearch.h"

#include <vector>

namespace seldora::solarterms {

// A principal term: its calendar-order number (2 大寒, 4 雨水, … 24 冬至) and moment.
struct PrincipalTerm {
    int number = 0;
    TermMoment moment;
};

struct LunarMonth {
    int year = 0;   // the Gregorian year in which the month's lunar year began
    int number = 0; // 1..12
    bool leap = false;
    TermMoment newMoon;
    long long startDay = 0; // days from 1970-01-01
    int days = 0;           // 29 or 30
    std::vector<PrincipalTerm> principalTerms;
};

// The months from the one holding the first winter solstice among `terms` to the one holding the last.
// `newMoons` must reach past that last month's end; `terms` must cover the same span in order.
// Throws std::runtime_error when the span between two solstice months is neither 12 nor 13 months or a
// thirteen-month span has no month without a principal term.
std::vector<LunarMonth> NumberLunarMonths(const std::vector<TermMoment>& newMoons,
                                          const std::vector<PrincipalTerm>& terms);

} // namespace seldora::solarterms
