#include "core/calendar/CalendarRange.h"

#include "core/calendar/ChineseCalendar.h"
#include "core/calendar/SolarTermTable.h"

#include <cstdio>

namespace seldora {

namespace {

bool Converts(std::int64_t day) { return SolarToLunar(DateOfDayNumber(day)).has_value(); }

// The converted days form one run around a day inside it: bisect for each end.
DateRange FindLunarRange() {
    const std::int64_t inside = DayNumber(2000, 1, 1);
    std::int64_t lowOut = DayNumber(1600, 1, 1), lowIn = inside;
    while (lowIn - lowOut > 1) {
        const std::int64_t mid = lowOut + (lowIn - lowOut) / 2;
        (Converts(mid) ? lowIn : lowOut) = mid;
    }
    std::int64_t highIn = inside, highOut = DayNumber(2400, 1, 1);
    while (highOut - highIn > 1) {
        const std::int64_t mid = highIn + (highOut - highIn) / 2;
        (Converts(mid) ? highIn : highOut) = mid;
    }
    return {DateOfDayNumber(lowIn), DateOfDayNumber(highIn)};
}

std::string DateText(const DateTime& v) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", v.year, v.month, v.day);
    return text;
}

} // namespace

DateRange LunarRange() {
    static const DateRange range = FindLunarRange();
    return range;
}

std::string LunarMomentProblem(const DateTime& when) {
    if (!IsRealDate(when.year, when.month, when.day)) return "日期不存在：" + DateText(when);
    if (!IsRealMoment(when)) return "时间应在 00:00:00 到 23:59:59 之间：" + ToText(when);
    if (!SolarToLunar(when)) {
        const DateRange range = LunarRange();
        return "日期超出农历换算的范围（" + DateText(range.first) + " 至 " + DateText(range.last) +
               "）：" + DateText(when);
    }
    return {};
}

std::string SolarTermYearProblem(int year) {
    if (SolarTermRecordOf(year, 1)) return {};
    return "节气表只有 " + std::to_string(kSolarTermFirstYear) + " 至 " + std::to_string(kSolarTermLastYear) +
           " 年：" + std::to_string(year);
}

} // namespace seldora
