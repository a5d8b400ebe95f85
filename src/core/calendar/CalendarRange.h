#pragma once
// Which input the calendar can answer: real dates and times inside the range of its tables. The range is
// read from the conversions themselves, so it follows the tables wherever they end.
#include "core/calendar/DateTime.h"

#include <string>

namespace seldora {

struct DateRange {
    DateTime first, last; // whole days, both included
};

// The days SolarToLunar (and with it GanzhiNumbers) converts.
DateRange LunarRange();

// Why a moment cannot be converted to the lunar calendar: a date that does not exist (2023-02-29), a time
// outside 00:00:00..23:59:59, or a day outside LunarRange; "" when it can.
std::string LunarMomentProblem(const DateTime& when);

// Why a year has no solar terms in the table; "" when it has.
std::string SolarTermYearProblem(int year);

} // namespace seldora
