#pragma once
// The Gregorian date of a lunar date: the inverse of SolarToLunar.
#include "core/calendar/ChineseCalendar.h"

#include <optional>

namespace seldora {

// nullopt for a month or day the lunar year does not have (a leap month it lacks, day 30 of a short
// month) and for dates outside SolarToLunar's range.
std::optional<DateTime> LunarToSolar(const LunarDate& date);

} // namespace seldora
