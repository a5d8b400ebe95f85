#pragma once
// A civil date and time of day as the user enters it (China Standard Time, no zone conversion).
#include <cstdint>
#include <string>

namespace seldora {

struct DateTime {
    int year = 0, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Days from 1901-01-01 to a date of the proleptic Gregorian calendar (1901-01-01 gives 0).
std::int64_t DayNumber(int year, int month, int day);

// The date DayNumber(...) == days.
DateTime DateOfDayNumber(std::int64_t days);

// Whether the date exists in the Gregorian calendar (2014-02-30 does not).
bool IsRealDate(int year, int month, int day);

// Whether the date exists and the time is 00:00:00 to 23:59:59.
bool IsRealMoment(const DateTime& value);

// Fields outside their ranges carried over the way a calendar clock would: 02-30 becomes 03-02 (or 03-01
// in a leap year), hour 24 the next day's 00, month 13 the next January.
DateTime Normalized(const DateTime& value);

DateTime AddHours(const DateTime& value, int hours);

// Seconds from 1901-01-01 00:00:00 to the (normalized) date-time, and back: differences of date-times and
// moments some seconds away are plain arithmetic on these.
std::int64_t SecondsOf(const DateTime& value);
DateTime DateTimeOfSeconds(std::int64_t seconds);

// "YYYY-MM-DD HH:MM:SS".
std::string ToText(const DateTime& value);

} // namespace seldora
