#include "core/calendar/DateTime.h"

#include <cstdio>

namespace seldora {

namespace {

// Floor division and remainder, so that negative carries move to the earlier unit.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t FloorMod(std::int64_t a, std::int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 0000-03-01 in the proleptic Gregorian calendar; the March origin puts the leap day last.
std::int64_t DaysFromMarchEpoch(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}

const std::int64_t kEpoch1901 = DaysFromMarchEpoch(1901, 1, 1);

} // namespace

std::int64_t DayNumber(int year, int month, int day) {
    // Month overflow moves whole years first so that the month formula sees 1..12.
    const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    const std::int64_t y = year + FloorDiv(m0, 12);
    const std::int64_t m = FloorMod(m0, 12) + 1;
    return DaysFromMarchEpoch(y, m, 1) + (day - 1) - kEpoch1901;
}

DateTime DateOfDayNumber(std::int64_t days) {
    const std::int64_t z = days + kEpoch1901;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime result;
    result.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    result.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    result.year = static_cast<int>(yoe + era * 400 + (result.month <= 2));
    return result;
}

bool IsRealDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    const DateTime back = DateOfDayNumber(DayNumber(year, month, day));
    return back.year == year && back.month == month && back.day == day;
}

bool IsRealMoment(const DateTime& v) {
    return IsRealDate(v.year, v.month, v.day) && v.hour >= 0 && v.hour < 24 && v.minute >= 0 && v.minute < 60 &&
           v.second >= 0 && v.second < 60;
}

DateTime Normalized(const DateTime& v) {
    if (v.month >= 1 && v.month <= 12 && v.day >= 1 && v.day <= 28 && v.hour >= 0 && v.hour < 24 && v.minute >= 0 &&
        v.minute < 60 && v.second >= 0 && v.second < 60)
        return v; // the common case needs no day arithmetic
    std::int64_t seconds = static_cast<std::int64_t>(v.hour) * 3600 + static_cast<std::int64_t>(v.minute) * 60 + v.second;
    const std::int64_t days = DayNumber(v.year, v.month, v.day) + FloorDiv(seconds, 86400);
    seconds = FloorMod(seconds, 86400);
    DateTime result = DateOfDayNumber(days);
    result.hour = static_cast<int>(seconds / 3600);
    result.minute = static_cast<int>(seconds / 60 % 60);
    result.second = static_cast<int>(seconds % 60);
    return result;
}

DateTime AddHours(const DateTime& value, int hours) {
    DateTime shifted = Normalized(value);
    shifted.hour += hours;
    return Normalized(shifted);
}

std::int64_t SecondsOf(const DateTime& v) {
    return DayNumber(v.year, v.month, v.day) * 86400 + static_cast<std::int64_t>(v.hour) * 3600 +
           static_cast<std::int64_t>(v.minute) * 60 + v.second;
}

DateTime DateTimeOfSeconds(std::int64_t seconds) {
    DateTime result = DateOfDayNumber(FloorDiv(seconds, 86400));
    const std::int64_t rest = FloorMod(seconds, 86400);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

std::string ToText(const DateTime& v) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", v.year, v.month, v.day, v.hour, v.minute, v.second);
    return text;
}

} // namespace seldora
