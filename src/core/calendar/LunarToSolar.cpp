#include "core/calendar/LunarToSolar.h"

#include "core/calendar/LunarYearTable.h"

namespace seldora {

namespace {
// 1901-02-19, lunar 1901-1-1, is day 49 after 1901-01-01.
constexpr std::int64_t kFirstLunarDay = 49;
} // namespace

std::optional<DateTime> LunarToSolar(const LunarDate& date) {
    const int monthDays = LunarMonthDays(date.year, date.month, date.leap);
    if (monthDays == 0 || date.day < 1 || date.day > monthDays) return std::nullopt;
    std::int64_t days = kFirstLunarDay;
    for (int y = kLunarFirstYear; y < date.year; ++y) days += LunarYearDays(y);
    const int leapMonth = LeapMonthOf(date.year);
    for (int m = 1; m < date.month; ++m) {
        days += LunarMonthDays(date.year, m, false);
        if (m == leapMonth) days += LunarMonthDays(date.year, m, true);
    }
    // The leap month follows the ordinary month it repeats.
    if (date.leap) days += LunarMonthDays(date.year, date.month, false);
    days += date.day - 1;
    const DateTime result = DateOfDayNumber(days);
    // The lunar table runs a little past the range SolarToLunar answers for; stay inside that range.
    if (SolarToLunar(result) != std::optional<LunarDate>(date)) return std::nullopt;
    return result;
}

} // namespace seldora
